#pragma once
// A boss's melee weapon. Least form so far: the weapon and its collision, tested every frame for
// the boss that holds it; the summon, wind-up and dash join it later.
#include <memory>

#include "Application/ObjectAction/Weapon/WeaponAction.h"

namespace collision {
class BossWeaponCollision;
}

namespace act {

class BossWeaponAction : public WeaponAction {
public:
    explicit BossWeaponAction(GameMasterHandler* handler);
    ~BossWeaponAction() override;

    // Needs the component set first (the boss weapons' owner hands it on).
    void start() override;
    void update() override;

    int getBossIndex() const { return bossIndex_; }
    void setBossIndex(int index) { bossIndex_ = index; }
    collision::BossWeaponCollision* getCollision() const { return collision_.get(); }

private:
    std::shared_ptr<collision::BossWeaponCollision> collision_;
    int bossIndex_ = 0;
};

}  // namespace act
