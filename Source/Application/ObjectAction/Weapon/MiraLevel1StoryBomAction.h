#pragma once
// The level-1 bomb of story 5: the same bomb with longer grants.
#include "Application/ObjectAction/Weapon/MiraLevel1BomAction.h"

namespace act {

class MiraLevel1StoryBomAction : public MiraLevel1BomAction {
public:
    using MiraLevel1BomAction::MiraLevel1BomAction;

    // ex_heart (1, 120 s) and mira_level_1 (1, 9999 s).
    void finishHook() override;
};

}  // namespace act
