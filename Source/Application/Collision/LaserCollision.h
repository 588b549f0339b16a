#pragma once
// One laser against the player, on the screen: grazing its body pays every 10 and every 5 frames
// for as long as it lasts; touching it costs like a shot, and the laser stays.
#include "Application/BrimoEngineAbstruct.h"

namespace obj {
class GOBulletLaser;
}

namespace act {
class CameraAction;
class LaserAction;
class PlayerAction;
class PlayerBomAction;
class PlayerDamageAction;
class PlayerExperienceAction;
class ScoreAction;
}  // namespace act

namespace collision {

class LaserCollision : public BrimoEngineAbstruct {
public:
    LaserCollision(GameMasterHandler* handler, act::LaserAction* owner);

    void start();
    // One live laser, right after it moved: its distance to the camera's target first.
    void update(obj::GOBulletLaser& laser);

private:
    // The laser's distance to the camera's target (from the origin without a camera).
    void storeDistance(obj::GOBulletLaser& laser) const;
    float kindSize(int kind) const;
    // The body reaches the player's hit point within the range (its corners on the screen in 3D).
    bool reaches(const obj::GOBulletLaser& laser, float range) const;

    act::LaserAction* owner_;
    act::CameraAction* cameraAction_ = nullptr;
    act::PlayerAction* playerAction_ = nullptr;
    act::PlayerBomAction* bomAction_ = nullptr;
    act::PlayerDamageAction* damageAction_ = nullptr;
    act::PlayerExperienceAction* experienceAction_ = nullptr;
    act::ScoreAction* scoreAction_ = nullptr;
};

}  // namespace collision
