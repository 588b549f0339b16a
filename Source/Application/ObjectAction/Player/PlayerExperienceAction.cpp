#include "Application/ObjectAction/Player/PlayerExperienceAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

void PlayerExperienceAction::start() { playerAction_ = findSibling<PlayerAction>(); }

int PlayerExperienceAction::getNextLevelExperience() const {
    return playerAction_->getPlayer()->getStatus()->getLevel() * 200 + 200;
}

bool PlayerExperienceAction::canGainExperience() const {
    const int story = getHandler()->getStoryNumber();
    if (story >= 5) return true;
    return playerAction_->getPlayer()->getStatus()->getLevel() <= 5 + 5 * (story < 0 ? 0 : story);
}

void PlayerExperienceAction::addExperience(int n) {
    if (!playerAction_ || !canGainExperience()) return;
    auto status = playerAction_->getPlayer()->getStatus();
    const int threshold = getNextLevelExperience();
    status->setExperience(status->getExperience() + n);
    if (status->getExperience() > threshold) {
        status->setExperience(status->getExperience() - threshold);
        levelUp();
    }
}

void PlayerExperienceAction::levelUp() {
    auto status = playerAction_->getPlayer()->getStatus();
    status->setLevel(status->getLevel() + 1);
    if (status->getExperience() > getNextLevelExperience()) addExperience(0);
}

}  // namespace act
