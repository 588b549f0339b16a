/*
 * Story-5 variant that grants the same two states for longer durations.
 */
#include "Application/ObjectAction/Weapon/MiraLevel1StoryBomAction.h"

namespace act {

void MiraLevel1StoryBomAction::finishHook() {
    grant("ex_heart", 1, 120);
    grant("mira_level_1", 1, 9999);
}

}  // namespace act
