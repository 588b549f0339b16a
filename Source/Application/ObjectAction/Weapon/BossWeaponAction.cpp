/*
 * Runs a boss's melee swing. summon gives the weapon its own copy of the status for the boss's
 * kind, aims the swing from the boss toward the player's aim point and starts the move. While the
 * boss bullet action reports state 2, onFrame counts frames of the wind-up and, 4 frames before it
 * ends, stores the boss position and sends the boss's 2D mover toward the aim point. When the move
 * ends, onSwingEnd returns the boss to that stored position. Outside state 2, both callbacks reset
 * the boss position instead, and onFrame also resets the weapon.
 */
#include "Application/ObjectAction/Weapon/BossWeaponAction.h"

#include <cmath>

#include "Application/Collision/BossWeaponCollision.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternBossMeleeCharge.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Sound/SoundPlayer.h"

namespace act {

namespace {
// Duration passed to the mover when onSwingEnd brings the boss back to savedPosition_.
constexpr int kReturnFrames = 90;
}  // namespace

BossWeaponAction::BossWeaponAction(GameMasterHandler* handler)
    : WeaponAction(handler), collision_(std::make_shared<collision::BossWeaponCollision>(handler)) {}

BossWeaponAction::~BossWeaponAction() = default;

void BossWeaponAction::start() {
    // The sibling lookups run on every start, and summon calls start, so each summon refreshes
    // them.
    bossAction_ = findSibling<BossAction>();
    bossBulletAction_ = findSibling<BossBulletAction>();
    playerAction_ = findSibling<PlayerAction>();
    effectAction_ = findSibling<EffectAction>();
    // Falls back to the first boss only when summon has not already set boss_; with no BossAction
    // or an empty boss list, the holder stays null.
    if (!boss_ && bossAction_ && !bossAction_->getBosses().empty()) boss_ = bossAction_->getBosses().front().get();
    // Holder and wind-up must be set before WeaponAction::start, because the base copies both into
    // the moves it rebuilds there.
    setHolder(boss_);
    collision_->start(getComponent(), this);
    setWindUp(kWindUp);
    WeaponAction::start();
}

void BossWeaponAction::update() {
    WeaponAction::update();
    // Passes bossIndex_, which is 0 until summon sets it.
    collision_->update(bossIndex_);
}

void BossWeaponAction::summon(int index, obj::GOCEBoss* boss,
                              const std::vector<std::shared_ptr<obj::GOWeaponStatus>>& statuses) {
    bossIndex_ = index;
    boss_ = boss;
    // Runs start first so the rebuilt moves take this boss as their holder.
    start();
    const int kind = boss->getIndex();
    // A kind past the end of the table or a null entry returns here, after start, without
    // activating the weapon.
    if (kind >= static_cast<int>(statuses.size()) || !statuses[static_cast<std::size_t>(kind)]) return;
    const auto& status = statuses[static_cast<std::size_t>(kind)];
    const auto& weapon = getWeapon();
    weapon->activate();
    weapon->setStatus(std::make_shared<obj::GOWeaponStatus>(*status));
    weapon->setIndex(status->getGpathicType());
    setMovePattern(status->getMovePattern());
    const Vec3 focus = playerAction_ ? playerAction_->getAimPoint() : Vec3();
    // atan2 takes the y offset first: a boss at (0, 0) with the aim point at (10, 10) gets π/4.
    // Without a player action, the aim point is a default Vec3.
    setSwingAngle(std::atan2(focus.y - boss->getY(), focus.x - boss->getX()));
    startMove();
    if (auto* charge = findEffectPattern<EffectPatternBossMeleeCharge>(effectAction_))
        charge->spawn(&boss->getPosition());
    // The count is reset after startMove, so the first onFrame of the new wind-up sees 0.
    frameCount_ = 0;
    if (auto sound = getSoundPlayer()) sound->stopAllSe();
}

// Never true without a bullet action.
bool BossWeaponAction::attacking() const { return bossBulletAction_ && bossBulletAction_->getState() == 2; }

void BossWeaponAction::onFrame() {
    if (!getWeapon()->isActive()) return;
    if (!attacking()) {
        if (bossAction_) bossAction_->resetPosition();
        getWeapon()->reset();
        return;
    }
    // With kWindUp 120, this is frame 60 and the dash below is frame 116. Each fires on one exact
    // count, because the count rises by one per onFrame call.
    if (frameCount_ == getWindUp() - 60) {
        if (auto sound = getSoundPlayer()) sound->playSe(14);
    }
    if (frameCount_ == getWindUp() - 4 && boss_) {
        // Stored before the dash so onSwingEnd can return there. A swing that ends before frame
        // 116 returns to the previous value.
        savedPosition_ = boss_->getPosition();
        const Vec3 focus = playerAction_ ? playerAction_->getAimPoint() : Vec3();
        auto& mover = boss_->getMover2D();
        // The boss's weapon custom value, cast to int, fills the slot where onSwingEnd passes
        // kReturnFrames.
        mover->setTarget(focus.x, focus.y, static_cast<int>(boss_->getWeaponCustom()));
        mover->setLock(true);
        mover->start();
        getWeapon()->setSwingActive(false);
    }
    // Incremented after both checks, so they compare against the count from before this frame.
    ++frameCount_;
}

void BossWeaponAction::onSwingEnd() {
    if (!attacking()) {
        if (bossAction_) bossAction_->resetPosition();
        return;
    }
    if (!boss_) return;
    auto& mover = boss_->getMover2D();
    mover->setTarget(savedPosition_.x, savedPosition_.y, kReturnFrames);
    mover->setLock(true);
    mover->start();
}

}  // namespace act
