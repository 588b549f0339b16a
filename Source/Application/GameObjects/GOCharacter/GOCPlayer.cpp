/*
 * Builds the player with its motion, both movers, colliders, status, weapon list and talk probe.
 * Each update steps the motion, refreshes the picture size and then the draw position, and runs
 * only the 2D mover in 2D, or the 3D mover, colliders and talk probe in 3D. draw uses a
 * fixed-scale sprite in 2D and a billboard sized from the picture in 3D.
 */
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/Collision/GameObjectHandleCollider.h"
#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerTalkToCollider.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCPlayer::GOCPlayer(GameMasterHandler* handler)
    : GOCharacter<GOCPlayer>(handler, this),
      motion_(std::make_shared<GameObjectMotion>()),
      mover2D_(std::make_shared<GameObjectMover2D>(this)),
      mover3D_(std::make_shared<GameObjectMover3D>(this)),
      handleCollider_(std::make_shared<GameObjectHandleCollider>(this, mover3D_.get())),
      circleCollider_(std::make_shared<GameObjectCircleCollider>(this)),
      status_(std::make_shared<GOCPlayerStatus>()),
      savedWeaponList_(std::make_shared<GOCPlayerSavedWeaponList>()),
      talkProbe_(std::make_shared<GOCPlayerTalkToCollider>(this)) {
    reset();
    setDirection(2);
}

GOCPlayer::~GOCPlayer() = default;

void GOCPlayer::activate() {
    setActive(true);
    // PlayerImage answers an empty table for a type outside its characters.
    motion_->setMotionTable(&getResourceList()->at<res::PlayerImage>(res::SLOT_PLAYER_IMAGE)->getMotions(getIndex()));
    motion_->setMotion(2);
    // Size before draw position: the draw position reads the picture height.
    refreshImageSize();
    refreshDrawPosition();
}

void GOCPlayer::refreshImageSize() {
    int w = 0, h = 0;
    LibHelper::getImageSize(getMotionImage(), &w, &h);
    imageSize_ = Vec3(static_cast<float>(w), static_cast<float>(h), 0.0f);
}

void GOCPlayer::refreshDrawPosition() {
    const Vec3& p = getPosition();
    // For example size 1.5 and a picture 120 high lift the draw point by 18.
    drawPosition_ = Vec3(p.x, p.y + getSize() * imageSize_.y / 10.0f, p.z);
}

void GOCPlayer::update() {
    if (!isActive()) return;
    // The motion steps first so the picture size and draw position below follow this frame's
    // picture.
    motion_->update();
    refreshImageSize();
    refreshDrawPosition();
    if (getHandler()->is2DMode()) {
        mover2D_->update();
    } else {
        mover3D_->update();
        // The handle colliders act after the mover has moved, then circles push the player out,
        // then the talk probe updates from the settled position; y is forced to 0 last so none of
        // these leaves the player off the ground.
        handleCollider_->updateAll();
        circleCollider_->pushOutAll();
        talkProbe_->update();
        setY(0.0f);
    }
    getAbnormalStateComponent()->updateAll();
    countFrame();
}

void GOCPlayer::draw() {
    if (!isActive()) return;
    const int image = getMotionImage();
    // 2D draws at a fixed 0.6 scale; in 3D the width is size times picture width over 6.1, e.g.
    // size 1 and width 122 give 20.
    if (getHandler()->is2DMode())
        LibHelper::drawRotaGraph(getX(), getY(), 0.6, 0.0, image, 1);
    else
        LibHelper::drawBillboard(drawPosition_, 0.5f, 0.5f, getSize() * imageSize_.x / 6.1f, 0.0f, image);
    getAbnormalStateComponent()->drawEffects();
}

}  // namespace obj
