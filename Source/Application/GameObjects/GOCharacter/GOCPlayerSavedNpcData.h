#pragma once
// Per stage, how far each NPC has got through its scripts.
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedCallCounts.h"

namespace obj {

class GOCPlayerSavedNpcData : public GOCPlayerSavedCallCounts {
public:
    GOCPlayerSavedNpcData() : GOCPlayerSavedCallCounts("saved NPC data") {}
};

}  // namespace obj
