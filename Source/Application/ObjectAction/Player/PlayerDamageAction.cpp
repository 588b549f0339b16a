/*
 * Turns a hit into a penalty and a timed recovery: damage() takes part of the score and then extra
 * hearts or hit points, and update() moves the hit phase into the after-hit invincibility and ends
 * it. In 2D a hit also costs the boss bonus and resets the position, and hp below 0 ends the game
 * at once; in 3D the end of the hit phase decides, and plays the down motion first. Both game-over
 * paths write the status back into the play document before the game-over menu opens. start()
 * looks up every sibling used here, so it must run before the rest.
 */
#include "Application/ObjectAction/Player/PlayerDamageAction.h"

#include <algorithm>
#include <string>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Resource/ResourceList.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/PlayData.h"

namespace act {

void PlayerDamageAction::start() {
    player_ = findSibling<PlayerAction>();
    dictionary_ = findSibling<PlayerDictionaryAction>();
    motion3D_ = findSibling<Player3DMotionAction>();
    score_ = findSibling<ScoreAction>();
    bossBullet_ = findSibling<BossBulletAction>();
    gameOverMenu_ = findSibling<GameOverMenuAction>();
}

void PlayerDamageAction::damage(int amount) {
    // One hit per cycle: while any of the three flags is set the call does nothing, so the score
    // penalty cannot apply twice to one hit either.
    if (invincible_ || afterHit_ || hitPhase_) return;
    hitPhase_ = true;
    hitPhaseCounter_ = 0;
    if (score_) {
        // 35 % of the score, never of a negative one, and never more than the
        // score holds once the exp-up multiplier is applied.
        const int score = std::max(score_->getScore(), 0);
        // Example: score 1000 with multiplier 4 gives min(350, 250) = 250; a multiplier of 0 or
        // less counts as 1, giving min(350, 1000) = 350.
        const int penalty = std::min(static_cast<int>(score * 0.35), score / std::max(score_->getMultiplier(), 1));
        score_->subtract(penalty);
    }
    if (!player_) return;
    player_->setBlink(true);
    auto& status = *player_->getPlayer()->getStatus();
    // Extra hearts take the whole hit at four per point of damage, and hp, position and motion
    // stay untouched; with 8 extra hearts and amount 1 the value set is 4.
    if (status.getExHeart() > 0) {
        status.setExHeart(status.getExHeart() - amount * 4);
        if (getSoundPlayer()) getSoundPlayer()->playSe(kDamageSe);
        return;
    }
    status.setHp(status.getHp() - amount);
    if (getSoundPlayer()) getSoundPlayer()->playSe(kDamageSe);
    // In 3D the hit only plays the damage motion; a death there is handled when the hit phase
    // ends.
    if (!getHandler()->is2DMode()) {
        if (motion3D_) motion3D_->setMotion(Player3DMotionAction::kDamage, 6);
        return;
    }
    if (bossBullet_) bossBullet_->loseBonus();
    player_->resetPosition2D();
    // Strictly below 0, so a character at exactly 0 hp keeps playing.
    if (status.getHp() < 0) gameOver();
}

void PlayerDamageAction::update() {
    if (afterHit_) {
        // Each update counts one frame; blinking stops once the 240 frames are up.
        if (++invincibleCounter_ >= kInvincibleFrames) {
            if (player_) player_->setBlink(false);
            afterHit_ = false;
        }
    } else if (hitPhase_) {
        if (++hitPhaseCounter_ >= kHitPhaseFrames) endHitPhase();
    } else if (!invincible_ && player_ && player_->getPlayer()->getStatus()->getHp() < 0) {
        damage(0);
    }
}

void PlayerDamageAction::endHitPhase() {
    hitPhase_ = false;
    // The after-hit invincibility starts whether or not the character survived.
    afterHit_ = true;
    invincibleCounter_ = 0;
    if (!player_) return;
    const bool dead = player_->getPlayer()->getStatus()->getHp() < 0;
    // In 2D a death normally already ended the game inside damage(); this check only matters when
    // the hit phase was started by the update path.
    if (getHandler()->is2DMode()) {
        if (dead) gameOver();
        return;
    }
    if (!dead) {
        if (motion3D_) motion3D_->updateStandMotion();
        return;
    }
    // 3D death order: the status is written back first, then the down motion is frozen, blinking
    // stops and the menu opens.
    writeStatusBack();
    if (motion3D_) {
        motion3D_->setMotion(Player3DMotionAction::kDown, 6);
        motion3D_->setStopped(true);
    }
    player_->setBlink(false);
    if (gameOverMenu_) gameOverMenu_->open();
}

void PlayerDamageAction::gameOver() {
    writeStatusBack();
    player_->setBlink(false);
    if (gameOverMenu_) gameOverMenu_->open();
}

void PlayerDamageAction::writeStatusBack() {
    auto* playData = getResourceList() ? getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA) : nullptr;
    if (!playData) return;
    nlohmann::json& current = playData->getCurrent();
    // Empty means null, or an object or array with no entries.
    const bool empty = current.is_null() || ((current.is_object() || current.is_array()) && current.empty());
    // A document of another shape (a damaged slot) is left alone rather than thrown on.
    if (empty || !current.is_object()) return;
    // An existing "player" entry that is not an object is never overwritten.
    if (current.contains("player") && !current["player"].is_object()) return;
    const SaveDataJsonGenerator generator(getComponent());
    current["player"]["status"] = generator.statusToJson();
    if (!dictionary_) return;
    const auto players = dictionary_->getPlayers();
    // Each character's "hp" under its index as a string ("0", "1") is set to its maximum hp, so
    // the written document shows full health.
    for (std::size_t i = 0; i < players.size(); ++i)
        current["player"]["status"][std::to_string(i)]["hp"] = players[i]->getStatus()->getHpMax();
}

}  // namespace act
