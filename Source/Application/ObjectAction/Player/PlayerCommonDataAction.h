#pragma once
// What both playable characters share and a save keeps. So far only the per-stage progress
// of the event areas and the NPC talks.
#include <memory>

#include "Application/GameObjects/GOCharacter/GOCPlayerSavedEventData.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerCommonDataAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    std::shared_ptr<obj::GOCPlayerSavedEventData> getSavedEventData() const { return savedEventData_; }
    std::shared_ptr<obj::GOCPlayerSavedNpcData> getSavedNpcData() const { return savedNpcData_; }

private:
    std::shared_ptr<obj::GOCPlayerSavedEventData> savedEventData_ = std::make_shared<obj::GOCPlayerSavedEventData>();
    std::shared_ptr<obj::GOCPlayerSavedNpcData> savedNpcData_ = std::make_shared<obj::GOCPlayerSavedNpcData>();
};

}  // namespace act
