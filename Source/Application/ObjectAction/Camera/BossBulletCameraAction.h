#pragma once
// Holds the seven boss cameras and runs the one the current stage picks.
#include <memory>

#include "Application/BrimoEngineAbstruct.h"

namespace obj {
class GOCamera;
}

namespace act {

class StageBossCameraAbstruct;
class Stage2BossCamera;
class Stage3BossCamera;
class Stage5BossCamera;
class Stage6BossCamera;
class Stage8BossCamera;
class Stage9BossCamera;
class Stage10BossCamera;

class BossBulletCameraAction : public BrimoEngineAbstruct {
public:
    BossBulletCameraAction(GameMasterHandler* handler, obj::GOCamera* camera);
    ~BossBulletCameraAction();

    // Picks the stage's camera, at its first step, and starts it.
    void selectCamera(int stage);
    // The step of the current camera; a type it has no step for is ignored.
    void setBackgroundType(int type);
    void draw();
    void update();

    StageBossCameraAbstruct& getCurrentCamera() const;
    int getSelector() const { return selector_; }

private:
    std::shared_ptr<Stage2BossCamera> stage2_;
    std::shared_ptr<Stage3BossCamera> stage3_;
    std::shared_ptr<Stage5BossCamera> stage5_;
    std::shared_ptr<Stage6BossCamera> stage6_;
    std::shared_ptr<Stage8BossCamera> stage8_;
    std::shared_ptr<Stage9BossCamera> stage9_;
    std::shared_ptr<Stage10BossCamera> stage10_;
    int selector_ = 0;
};

}  // namespace act
