/*
 * start() reads one weapon status per boss kind and builds one BossWeaponAction per boss slot.
 * Each weapon gets this action's component and is started here. update() and draw() forward to
 * those weapons, and summonWeapon hands the whole status table to the chosen slot. weaponActive_
 * is recomputed on every update from the weapons.
 */
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"

#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Weapon/BossWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "Common/Log.h"
#include "Resource/Data/WeaponData.h"

namespace act {

BossBulletWeaponAction::BossBulletWeaponAction(GameMasterHandler* handler) : ObjectAction(handler) {}

BossBulletWeaponAction::~BossBulletWeaponAction() = default;

void BossBulletWeaponAction::start() {
    // Sized to kKeys, so every kind has an entry, null until a status is read for it.
    statuses_.assign(kKeys.size(), nullptr);
    const res::WeaponData* data = parsedWeaponData(*this);
    for (std::size_t kind = 0; kind < kKeys.size(); ++kind) {
        const char* key = kKeys[kind];
        const bool listed = data && data->getList().is_object() && data->getList().contains(key);
        if (!listed) {
            kwlog::writef(kwlog::Level::Warning, kwlog::Area::Game,
                          "the weapon list has no \"%s\": boss kind %zu carries no weapon", key, kind);
            continue;
        }
        // If readWeaponStatus yields nothing, the entry stays null and no warning is logged.
        if (auto status = readWeaponStatus(key, data->getList()[key]))
            statuses_[kind] = std::make_shared<obj::GOWeaponStatus>(std::move(*status));
    }
    bossAction_ = findSibling<BossAction>();
    bossWeapons_.clear();
    // Without a BossAction there are no weapons, and summonWeapon always returns early.
    const std::size_t slots = bossAction_ ? bossAction_->getBosses().size() : 0;
    for (std::size_t i = 0; i < slots; ++i) {
        auto weapon = std::make_shared<BossWeaponAction>(getHandler());
        weapon->setComponent(getComponent());
        // These weapons are not in the scene's list, so this action alone starts, updates and
        // draws them.
        weapon->start();
        bossWeapons_.push_back(std::move(weapon));
    }
    weaponActive_ = false;
}

void BossBulletWeaponAction::update() {
    bool active = false;
    for (const auto& weapon : bossWeapons_) {
        weapon->update();
        // True if any weapon is out. A summon sets the flag at once, and the next update replaces
        // it.
        active = active || weapon->getWeapon()->isActive();
    }
    weaponActive_ = active;
}

void BossBulletWeaponAction::draw() {
    for (const auto& weapon : bossWeapons_) weapon->draw();
}

void BossBulletWeaponAction::summonWeapon(int index) {
    if (index < 0 || index >= static_cast<int>(bossWeapons_.size()) || !bossAction_ ||
        index >= static_cast<int>(bossAction_->getBosses().size()))
        return;
    const auto i = static_cast<std::size_t>(index);
    // The same index selects the weapon, the boss and summon's first argument.
    bossWeapons_[i]->summon(index, bossAction_->getBosses()[i].get(), statuses_);
    weaponActive_ = true;
}

}  // namespace act
