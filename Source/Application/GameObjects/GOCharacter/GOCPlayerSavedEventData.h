#pragma once
// Per stage, how far each event area has got through its scripts.
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedCallCounts.h"

namespace obj {

class GOCPlayerSavedEventData : public GOCPlayerSavedCallCounts {
public:
    GOCPlayerSavedEventData() : GOCPlayerSavedCallCounts("saved event data") {}
};

}  // namespace obj
