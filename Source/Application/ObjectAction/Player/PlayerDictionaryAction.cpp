/*
 * Holds one character object per type, built in the constructor with its index, and in start()
 * gives each its starting status, speeds, colliders, effects and states before making type 0
 * current. changeType() puts the new character where the old one stood, hands it the type's speeds
 * and the shizuku_speed state, points the event area at it and restarts the weapon. The unlocked
 * list and the per-type speed table live here; status values come from the starting table indexed
 * by type.
 */
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"

#include <algorithm>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"

namespace act {

namespace {

// One row of starting values per type; the two speeds go into speeds_ and the rest into the
// status.
struct StartingStatus {
    int level, hp, bom, shotPower, meleePower;
    float slowSpeed, normalSpeed;
};
// By player type: Eremira, Azuma.
constexpr StartingStatus kStartingStatus[] = {{1, 12, 300, 8, 11, 4.8f, 14.4f}, {6, 8, 250, 12, 23, 4.2f, 14.4f}};
// The number of characters built and of rows in the starting table; both loops and the range
// checks rely on this count.
constexpr int kTypes = 2;

}  // namespace

PlayerDictionaryAction::PlayerDictionaryAction(GameMasterHandler* handler)
    : ObjectAction(handler), speeds_(kTypes, {0.0f, 0.0f}) {
    for (int type = 0; type < kTypes; ++type) {
        players_.push_back(std::make_shared<obj::GOCPlayer>(handler));
        // Each index equals the character's position in players_; getCurrentPlayer indexes by
        // position while resetStatus matches by index.
        players_.back()->setIndex(type);
    }
}

void PlayerDictionaryAction::start() {
    moveSpeed_ = findSibling<PlayerMoveSpeedAction>();
    weapon_ = findSibling<PlayerWeaponAction>();
    eventArea_ = findSibling<EventAreaAction>();
    auto* effects = findSibling<EffectAction>();
    for (auto& player : players_) {
        player->activate();
        player->setPosition(Vec3(0, 0, 0));
        player->setSize(2.0f);
        // Status and speeds are filled before changeType(0), because changeType reads speeds_ for
        // the move speed.
        resetStatus(player->getIndex());
        setUpColliders(*player);
        player->setEffectAction(effects);
        player->registerPlayerStates(getComponent());
    }
    // With currentType_ already 0, the old and the new character are the same one, so it stays at
    // the origin and the previous type becomes 0.
    changeType(0);
}

void PlayerDictionaryAction::setUpColliders(obj::GOCPlayer& player) {
    auto& sphere = *player.getHandleCollider()->getSphereCollider();
    sphere.setEnabled(true);
    sphere.setRadius(100.0f);
    sphere.setSlideDivisor(2.4f);
    // The sphere's height offset is a fifth of the image height.
    sphere.setOffset(Vec3(0.0f, player.getImageSize().y / 5.0f, 50.0f));
    auto& circle = *player.getCircleCollider();
    circle.setPushOut(true);
    circle.setRadius(100.0f);
    circle.setOffset(Vec3(0.0f, 0.0f, 60.0f));
}

std::shared_ptr<obj::GOCPlayer> PlayerDictionaryAction::getCurrentPlayer() const {
    if (currentType_ >= 0 && currentType_ < static_cast<int>(players_.size()))
        return players_[static_cast<std::size_t>(currentType_)];
    // Falls back to the first character.
    return players_.front();
}

void PlayerDictionaryAction::changeType(int type) {
    // A negative type would index the characters out of range.
    if (type < 0 || type >= static_cast<int>(players_.size())) return;
    const auto old = getCurrentPlayer();
    // The old character's mover is stopped before the swap so it no longer moves once it is not
    // current.
    old->getMover3D()->stop();
    previousType_ = currentType_;
    currentType_ = type;
    const auto now = getCurrentPlayer();
    const Vec3 at = old->getPosition();
    now->setPosition(at);
    // The target is the character's own position, so it arrives standing still.
    now->getMover3D()->setTarget(at.x, at.z, 1);
    now->getMover3D()->start();
    if (moveSpeed_) {
        const auto& [slow, normal] = speeds_[static_cast<std::size_t>(type)];
        // speeds_ holds {slow, normal}, while setSpeeds takes normal first, hence the swapped
        // order.
        moveSpeed_->setSpeeds(normal, slow);
        moveSpeed_->bindShizukuSpeed(*now->getAbnormalStateComponent());
    }
    if (eventArea_) eventArea_->setPlayer(now);
    now->update();
    if (weapon_) weapon_->start();
}

bool PlayerDictionaryAction::isUnlocked(int type) const {
    return std::find(unlockedTypes_.begin(), unlockedTypes_.end(), type) != unlockedTypes_.end();
}

void PlayerDictionaryAction::unlockType(int type) {
    if (!isUnlocked(type)) unlockedTypes_.push_back(type);
}

void PlayerDictionaryAction::lockType(int type) {
    // Removes every copy of the type.
    std::erase(unlockedTypes_, type);
    const int back = std::max(type - 1, 0);
    // The type changed to is not checked against the unlocked list: locking 1 goes to 0, and
    // locking 0 stays on 0.
    changeType(back);
    // Overwrites the previous type that changeType just set to the character being left.
    previousType_ = back;
}

void PlayerDictionaryAction::resetStatus(int type) {
    if (type < 0 || type >= kTypes) return;
    for (auto& player : players_) {
        // Only the first character whose index matches is reset.
        if (player->getIndex() != type) continue;
        const StartingStatus& s = kStartingStatus[type];
        auto status = player->getStatus();
        status->setLevel(s.level);
        status->setOldLevel(s.level);
        status->setHpMax(s.hp);
        status->setHp(s.hp);
        status->setBomCooldownTime(s.bom);
        status->setBomTime(s.bom);
        status->setShotPower(s.shotPower);
        status->setMeleePower(s.meleePower);
        speeds_[static_cast<std::size_t>(type)] = {s.slowSpeed, s.normalSpeed};
        return;
    }
}

std::pair<float, float> PlayerDictionaryAction::getSpeeds(int type) const {
    // Out of range returns {0, 0}, the same as a type not yet set up.
    if (type < 0 || type >= kTypes) return {0.0f, 0.0f};
    return speeds_[static_cast<std::size_t>(type)];
}

}  // namespace act
