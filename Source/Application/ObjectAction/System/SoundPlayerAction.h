#pragma once
// Marks the place of the sound player in the frame; it does nothing itself.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class SoundPlayerAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
