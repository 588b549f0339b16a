#pragma once
// The character the player steers in both modes: a sprite in 2D, a
// billboard in 3D, with its status, collected weapons and talk probe.
#include <memory>

#include "Application/GameObjects/GOCharacter/GOCharacter.h"

namespace obj {

class GameObjectMotion;
class GameObjectMover2D;
class GameObjectMover3D;
class GameObjectHandleCollider;
class GameObjectCircleCollider;
class GOCPlayerStatus;
class GOCPlayerSavedWeaponList;
class GOCPlayerTalkToCollider;

class GOCPlayer : public GOCharacter<GOCPlayer> {
public:
    explicit GOCPlayer(GameMasterHandler* handler);
    ~GOCPlayer() override;

    // Active, the motion table of the player's type, motion 2.
    void activate() override;
    void draw() override;
    // Nothing at all while inactive; in 3D the player stands on y = 0 afterwards.
    void update() override;

    std::shared_ptr<GameObjectMotion>& getMotion() { return motion_; }
    std::shared_ptr<GameObjectMover2D>& getMover2D() { return mover2D_; }
    std::shared_ptr<GameObjectMover3D>& getMover3D() { return mover3D_; }
    std::shared_ptr<GameObjectHandleCollider>& getHandleCollider() { return handleCollider_; }
    std::shared_ptr<GameObjectCircleCollider> getCircleCollider() const { return circleCollider_; }
    std::shared_ptr<GOCPlayerStatus> getStatus() const { return status_; }
    std::shared_ptr<GOCPlayerSavedWeaponList> getSavedWeaponList() const { return savedWeaponList_; }
    std::shared_ptr<GOCPlayerTalkToCollider> getTalkToCollider() const { return talkProbe_; }
    Vec3& getImageSize() { return imageSize_; }
    Vec3& getDrawPosition() { return drawPosition_; }

    void refreshImageSize();
    // The position raised by a tenth of the picture's height times the size.
    void refreshDrawPosition();

private:
    std::shared_ptr<GameObjectMotion> motion_;
    std::shared_ptr<GameObjectMover2D> mover2D_;
    std::shared_ptr<GameObjectMover3D> mover3D_;
    std::shared_ptr<GameObjectHandleCollider> handleCollider_;
    std::shared_ptr<GameObjectCircleCollider> circleCollider_;
    std::shared_ptr<GOCPlayerStatus> status_;
    std::shared_ptr<GOCPlayerSavedWeaponList> savedWeaponList_;
    std::shared_ptr<GOCPlayerTalkToCollider> talkProbe_;
    Vec3 imageSize_;
    Vec3 drawPosition_;
};

}  // namespace obj
