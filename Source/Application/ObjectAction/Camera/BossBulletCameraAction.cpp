/*
 * Builds all seven stage boss cameras up front on the one shared camera object. selector_ picks
 * which of them draw, update and the step change go to.
 */
#include "Application/ObjectAction/Camera/BossBulletCameraAction.h"

#include "Application/ObjectAction/Camera/StageBossCamera.h"

namespace act {

BossBulletCameraAction::BossBulletCameraAction(GameMasterHandler* handler, obj::GOCamera* camera)
    : BrimoEngineAbstruct(handler),
      stage2_(std::make_shared<Stage2BossCamera>(handler, camera)),
      stage3_(std::make_shared<Stage3BossCamera>(handler, camera)),
      stage5_(std::make_shared<Stage5BossCamera>(handler, camera)),
      stage6_(std::make_shared<Stage6BossCamera>(handler, camera)),
      stage8_(std::make_shared<Stage8BossCamera>(handler, camera)),
      stage9_(std::make_shared<Stage9BossCamera>(handler, camera)),
      stage10_(std::make_shared<Stage10BossCamera>(handler, camera)) {}

BossBulletCameraAction::~BossBulletCameraAction() = default;

// Several selectors share a camera; for example, 13 uses stage5_ and 16 uses stage8_. Any value
// not listed, such as 2, 4, 5 or 7, falls to stage2_.
StageBossCameraAbstruct& BossBulletCameraAction::getCurrentCamera() const {
    switch (selector_) {
        case 3:
            return *stage3_;
        case 6:
        case 13:
        case 14:
        case 15:
            return *stage5_;
        case 8:
            return *stage6_;
        case 9:
        case 16:
            return *stage8_;
        case 10:
        case 18:
        case 19:
            return *stage9_;
        case 11:
        case 17:
            return *stage10_;
        default:
            return *stage2_;
    }
}

// setStep runs before start. On a camera whose step list is still empty, the index is ignored and
// its step stays as it was.
void BossBulletCameraAction::selectCamera(int stage) {
    selector_ = stage;
    StageBossCameraAbstruct& camera = getCurrentCamera();
    camera.setStep(0);
    camera.start();
}

// A camera with no steps, such as stage2_, ignores every type. Stage10's camera accepts only 0 or
// 1.
void BossBulletCameraAction::setBackgroundType(int type) { getCurrentCamera().setStep(type); }

void BossBulletCameraAction::draw() { getCurrentCamera().draw(); }

void BossBulletCameraAction::update() { getCurrentCamera().update(); }

}  // namespace act
