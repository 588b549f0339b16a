#pragma once
// The game scene's one 3D camera: in 3D play it follows the player from above
// and behind, in 2D play the stage's boss camera drives it.
#include <memory>

#include "Application/ObjectAction/ObjectAction.h"

namespace obj {
class GOCamera;
}

namespace act {

class BossBulletCameraAction;
class PlayerAction;

class CameraAction : public ObjectAction {
public:
    explicit CameraAction(GameMasterHandler* handler);
    ~CameraAction() override;

    void draw() override;
    void update() override;

    std::shared_ptr<obj::GOCamera> getCamera() const { return camera_; }
    std::shared_ptr<BossBulletCameraAction> getBossBulletCamera() const { return bossCameras_; }
    // Kept from the last 3D frame; the 3D shots are placed with them.
    float getTargetDistance() const { return targetDistance_; }
    float getPitch() const { return pitch_; }
    int getFrameCount() const { return frameCount_; }
    // The current stage's boss camera, started over (2D play begins).
    void startBossCamera();

private:
    void follow();

    std::shared_ptr<BossBulletCameraAction> bossCameras_;
    std::shared_ptr<obj::GOCamera> camera_;
    float targetDistance_ = 0.0f;
    float pitch_ = 0.0f;
    int frameCount_ = 0;
};

}  // namespace act
