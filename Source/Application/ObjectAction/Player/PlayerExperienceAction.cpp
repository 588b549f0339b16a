/*
 * Adds experience to the current character's status and turns the excess into levels.
 * addExperience and addGrazeExperience check the story cap, compare against level * 200 + 200 and
 * call levelUp. levelUp keeps levelling while the remaining experience pays, and afterGain then
 * clears the bullets and opens the level-up display once. Every method reaches the character
 * through the PlayerAction found in start().
 */
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"

namespace act {

namespace {
// Gains starting at level 50 or above open no display.
constexpr int kLastBonusLevel = 50;
}

void PlayerExperienceAction::start() {
    player_ = findSibling<PlayerAction>();
    levelUpDisplay_ = findSibling<LevelUpDisplayAction>();
    bullets_ = findSibling<BulletAction>();
}

int PlayerExperienceAction::getNextLevelExperience() const {
    // Example: level 3 needs 800. player_ is not checked here; callers check it first.
    return player_->getPlayer()->getStatus()->getLevel() * 200 + 200;
}

bool PlayerExperienceAction::canGainExperience() const {
    const int story = getHandler()->getStoryNumber();
    if (story >= 5) return true;
    // Example: story 2 caps at 15, so level 15 still gains and level 16 does not; a negative story
    // caps at 5 like story 0.
    const int cap = story <= 0 ? 5 : 5 * (story + 1);
    return player_->getPlayer()->getStatus()->getLevel() <= cap;
}

void PlayerExperienceAction::addExperience(int n) {
    if (!player_ || !canGainExperience()) return;
    auto& status = *player_->getPlayer()->getStatus();
    // The threshold is taken at the old level before adding; only experience strictly above it
    // levels, so exactly 400 at level 1 stays 400.
    const int threshold = getNextLevelExperience();
    status.setExperience(status.getExperience() + n);
    if (status.getExperience() > threshold) {
        status.setExperience(status.getExperience() - threshold);
        levelUp();
    }
}

void PlayerExperienceAction::addGrazeExperience() {
    if (!player_ || !canGainExperience()) return;
    auto& status = *player_->getPlayer()->getStatus();
    status.setExperience(status.getExperience() + 1 + status.getExpUp());
    if (status.getExperience() > getNextLevelExperience()) {
        // A graze that crosses the threshold drops the excess instead of carrying it.
        status.setExperience(0);
        levelUp();
    }
}

// A loop rather than a recursion through addExperience(0), so that one gain
// opens the display once and a gain over several levels keeps every bonus
// pending (level - old_level) for the display to offer in turn.
void PlayerExperienceAction::levelUp() {
    if (!player_) return;
    auto& status = *player_->getPlayer()->getStatus();
    const int before = status.getLevel();
    status.setLevel(before + 1);
    // Trace: level 1 at 0 gains 1500, leaving 1100 after the first 400 and level 2; 1100 > 600
    // gives 500 and level 3; 500 is not above 800, so it stops. The story cap is checked at each
    // step.
    while (canGainExperience() && status.getExperience() > getNextLevelExperience()) {
        status.setExperience(status.getExperience() - getNextLevelExperience());
        status.setLevel(status.getLevel() + 1);
    }
    afterGain(before);
}

void PlayerExperienceAction::afterGain(int levelBefore) {
    // levelBefore is the level before the first step, and nothing happens in 2D.
    if (levelBefore >= kLastBonusLevel || getHandler()->is2DMode()) return;
    if (bullets_) bullets_->clearBullets(true);
    if (levelUpDisplay_) levelUpDisplay_->open();
}

}  // namespace act
