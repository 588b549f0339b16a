/*
 * Owns the scene's single camera object. Each update, 2D play hands it to the boss camera selected
 * for the stage, and 3D play places it behind the player. The camera object's own update runs
 * after either, and the frame count grows every update. The 3D path stores the distance and pitch
 * that the shots read.
 */
#include "Application/ObjectAction/Camera/CameraAction.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCamera/GOCamera.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Camera/BossBulletCameraAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/LibHelper3D.h"

namespace act {

namespace {
// Rise of the camera per waited frame of a change to 2D play.
constexpr float kLiftPerFrame = 5.5f;
}  // namespace

// The boss cameras are made in the body, after camera_ exists, because they get its raw pointer;
// camera_ keeps ownership.
CameraAction::CameraAction(GameMasterHandler* handler)
    : ObjectAction(handler), camera_(std::make_shared<obj::GOCamera>(handler)) {
    camera_->activate();
    LibHelper::setZBuffer(1);
    bossCameras_ = std::make_shared<BossBulletCameraAction>(handler, camera_.get());
}

CameraAction::~CameraAction() = default;

void CameraAction::startBossCamera() { bossCameras_->selectCamera(getHandler()->getStage()); }

void CameraAction::update() {
    if (getHandler()->is2DMode())
        bossCameras_->update();
    else
        follow();
    camera_->update();
    ++frameCount_;
}

// With no PlayerAction or no player, the camera stays where it was and distance and pitch keep
// their old values. With the eye 500 up and 500 back, the distance is about 707.1 and the pitch is
// atan2(-500, 500), about -0.785.
void CameraAction::follow() {
    auto* players = findSibling<PlayerAction>();
    const auto player = players ? players->getPlayer() : nullptr;
    if (!player) return;
    Vec3 centre = player->getDrawPosition();
    Vec3 eye(centre.x, centre.y + 500.0f, centre.z - 500.0f);
    auto* modeChange = findSibling<ModeChangeAction>();
    // The lift raises the eye and the centre equally, so distance and pitch do not change. For
    // example, a wait of 20 frames lifts both by 110.
    if (modeChange != nullptr && modeChange->isActive() && modeChange->getTargetMode() == 1) {
        const float lift = static_cast<float>(modeChange->getWaitCounter()) * kLiftPerFrame;
        centre.y += lift;
        eye.y += lift;
    }
    camera_->setTarget(centre);
    camera_->setPosition(eye);
    targetDistance_ = LibHelper::length(LibHelper::sub(centre, eye));
    pitch_ = static_cast<float>(std::atan2(static_cast<double>(centre.y) - eye.y, static_cast<double>(centre.z) - eye.z));
}

void CameraAction::draw() {
    camera_->draw();
    if (getHandler()->is2DMode()) bossCameras_->draw();
}

}  // namespace act
