#include "Application/ObjectAction/Player/PlayerDamageAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

void PlayerDamageAction::start() { player_ = findSibling<PlayerAction>(); }

void PlayerDamageAction::damage(int amount) {
    if (invincible_ || afterHit_ || hitPhase_) return;
    hitPhase_ = true;
    hitPhaseCounter_ = 0;
    if (!player_) return;
    player_->setBlink(true);
    auto status = player_->getPlayer()->getStatus();
    if (status->getExHeart() > 0)
        status->setExHeart(status->getExHeart() - amount * 4);
    else
        status->setHp(status->getHp() - amount);
    if (getSoundPlayer()) getSoundPlayer()->playSe(10);
}

void PlayerDamageAction::update() {
    if (afterHit_) {
        if (++invincibleCounter_ >= invincibleLength_) {
            if (player_) player_->setBlink(false);
            afterHit_ = false;
        }
    } else if (hitPhase_) {
        if (++hitPhaseCounter_ >= hitPhaseLength_) {
            hitPhase_ = false;
            afterHit_ = true;
            invincibleCounter_ = 0;
        }
    }
}

}  // namespace act
