#pragma once
// One enemy shot against the player, on the screen: a graze pays once per shot, a hit costs the
// broken part of the current heart. The player's open counter window cancels shots too.
#include "Application/BrimoEngineAbstruct.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOBulletShot;
}

namespace act {
class PlayerAction;
class PlayerBomAction;
class PlayerDamageAction;
class PlayerExperienceAction;
class PlayerWeaponAction;
class ScoreAction;
class ShotAction;
}  // namespace act

namespace collision {

class ShotCollision : public BrimoEngineAbstruct {
public:
    ShotCollision(GameMasterHandler* handler, act::ShotAction* owner);

    // Finds the actions it reports to, among its owner's siblings.
    void start();
    // One live shot, right after it moved.
    void update(obj::GOBulletShot& shot);

    // What a hit costs at hp: what leaves the next lower multiple of 4 (hp mod 4 with the
    // sign of hp), a whole heart (4) when that is below 1.
    static int hitDamage(int hp);

private:
    void storeDistance(obj::GOBulletShot& shot) const;
    void grazeAndHit(obj::GOBulletShot& shot);
    void meleeCancel(obj::GOBulletShot& shot);
    // The shot's position on the screen (itself in 2D, converted in 3D), z 0.
    Vec3 onScreen(const Vec3& world) const;
    float kindSize(int kind) const;

    act::ShotAction* owner_;
    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerBomAction* bomAction_ = nullptr;
    act::PlayerWeaponAction* weaponAction_ = nullptr;
    act::PlayerDamageAction* damageAction_ = nullptr;
    act::PlayerExperienceAction* experienceAction_ = nullptr;
    act::ScoreAction* scoreAction_ = nullptr;
};

}  // namespace collision
