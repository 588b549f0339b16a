#pragma once
// Owns the four bullet pools of the game scene and drives them each frame.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace act {

class ShotAction;
class LaserAction;
class BendLaserAction;
class PlayerShootAction;

class BulletAction : public ObjectAction {
public:
    explicit BulletAction(GameMasterHandler* handler);
    ~BulletAction() override;

    void start() override;
    // Bend lasers, lasers, shots, then player shots.
    void update() override;
    void draw() override;

    std::shared_ptr<ShotAction> getShotAction() const { return shotAction_; }
    std::shared_ptr<LaserAction> getLaserAction() const { return laserAction_; }
    std::shared_ptr<BendLaserAction> getBendLaserAction() const { return bendLaserAction_; }
    std::shared_ptr<PlayerShootAction> getPlayerShootAction() const { return playerShootAction_; }

    // Every live shot and laser; bend lasers and player shots stay.
    void clearBullets(bool withEffect);
    // Shots within the radius of the centre (on the screen in 3D mode); with onlyErasable only
    // those whose extinction flag is set.
    void eraseShotsInside(const Vec3& centre, float radius, bool withEffect, bool onlyErasable);

private:
    std::shared_ptr<ShotAction> shotAction_;
    std::shared_ptr<LaserAction> laserAction_;
    std::shared_ptr<BendLaserAction> bendLaserAction_;
    std::shared_ptr<PlayerShootAction> playerShootAction_;
};

}  // namespace act
