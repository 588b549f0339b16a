#include "Application/ObjectAction/Player/PlayerExperienceAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

void PlayerExperienceAction::start() { playerAction_ = findSibling<PlayerAction>(); }

int PlayerExperienceAction::getNextLevelExperience() const {
    if (playerAction_ == nullptr) return 200;
    return playerAction_->getPlayer()->getStatus()->getLevel() * 200 + 200;
}

bool PlayerExperienceAction::canGainExperience() const {
    if (playerAction_ == nullptr) return false;
    const int story = getHandler()->getStoryNumber();
    if (story >= 5) return true;
    return playerAction_->getPlayer()->getStatus()->getLevel() <= (story + 1) * 5;
}

void PlayerExperienceAction::addGrazeExperience() {
    if (!canGainExperience()) return;
    obj::GOCPlayerStatus& status = *playerAction_->getPlayer()->getStatus();
    status.setExperience(status.getExperience() + 1 + status.getExpUp());
    if (status.getExperience() <= getNextLevelExperience()) return;
    status.setExperience(0);
    status.setLevel(status.getLevel() + 1);
}

}  // namespace act
