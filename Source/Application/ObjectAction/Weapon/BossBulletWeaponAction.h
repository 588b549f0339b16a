#pragma once
// The bosses' melee weapons: one per boss slot, owned here rather than by the
// scene's list, each swinging the weapon of its boss's kind when the boss
// script summons it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOWeaponStatus;
}

namespace act {

class BossAction;
class BossWeaponAction;

class BossBulletWeaponAction : public ObjectAction {
public:
    // The weapon-list name of each boss kind.
    static constexpr std::array<const char*, 9> kKeys = {
        "shizuku",    "momono_sword", "matsuba",     "miyako_hand", "azuma_tutorial_sword",
        "huyou_axe",  "yobun_heart",  "azuma_sword", "azuma_sword"};

    explicit BossBulletWeaponAction(GameMasterHandler* handler);
    ~BossBulletWeaponAction() override;

    // Reads the statuses by kind and makes one started weapon per boss slot.
    void start() override;
    void update() override;
    void draw() override;

    // Boss i takes out its weapon; ignored unless 0 <= i < both the weapons
    // and the bosses.
    void summonWeapon(int index);
    // Some boss weapon is out.
    bool isWeaponActive() const { return weaponActive_; }
    void setWeaponActive(bool on) { weaponActive_ = on; }

    const std::vector<std::shared_ptr<BossWeaponAction>>& getBossWeapons() const { return bossWeapons_; }
    // Null for a kind whose weapon the list lacks.
    const std::vector<std::shared_ptr<obj::GOWeaponStatus>>& getStatuses() const { return statuses_; }

private:
    std::vector<std::shared_ptr<BossWeaponAction>> bossWeapons_;
    std::vector<std::shared_ptr<obj::GOWeaponStatus>> statuses_;
    BossAction* bossAction_ = nullptr;
    bool weaponActive_ = false;
};

}  // namespace act
