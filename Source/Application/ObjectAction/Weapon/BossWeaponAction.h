#pragma once
// A boss's melee weapon: summoned with a 120-frame wind-up, it dashes the boss
// at the player's focus point near the end of it and brings the boss back
// when the swing ends. Owned by the boss weapon action, outside the list.
#include <memory>
#include <vector>

#include "Application/ObjectAction/Weapon/WeaponAction.h"
#include "library/LibHelper/Vec3.h"

namespace collision {
class BossWeaponCollision;
}
namespace obj {
class GOCEBoss;
class GOWeaponStatus;
}  // namespace obj

namespace act {

class BossAction;
class BossBulletAction;
class EffectAction;
class PlayerAction;

class BossWeaponAction : public WeaponAction {
public:
    static constexpr int kWindUp = 120;

    explicit BossWeaponAction(GameMasterHandler* handler);
    ~BossWeaponAction() override;

    // Finds its partners through the component it was given; holder := the
    // first boss; wind-up 120; then the base start.
    void start() override;
    // The base update, then the collision's test for the boss.
    void update() override;
    void onFrame() override;
    void onSwingEnd() override;

    // Gives boss i the weapon of its kind and starts the wind-up. A kind with
    // no status gets no weapon.
    void summon(int index, obj::GOCEBoss* boss, const std::vector<std::shared_ptr<obj::GOWeaponStatus>>& statuses);

    int getBossIndex() const { return bossIndex_; }
    collision::BossWeaponCollision* getCollision() const { return collision_.get(); }
    int getFrameCount() const { return frameCount_; }
    const Vec3& getSavedPosition() const { return savedPosition_; }

private:
    bool attacking() const;

    BossAction* bossAction_ = nullptr;
    BossBulletAction* bossBulletAction_ = nullptr;
    PlayerAction* playerAction_ = nullptr;
    EffectAction* effectAction_ = nullptr;
    obj::GOCEBoss* boss_ = nullptr;
    std::shared_ptr<collision::BossWeaponCollision> collision_;
    Vec3 savedPosition_;
    int bossIndex_ = 0;
    int frameCount_ = 0;
};

}  // namespace act
