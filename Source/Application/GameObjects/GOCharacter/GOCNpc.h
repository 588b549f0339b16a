#pragma once
// A non-player character of the 3D stages: stands or walks, animates in eight
// view directions and carries the scripts a talk runs. Drawn only in 3D.
#include <memory>

#include "Application/GameObjects/GOCharacter/GOCharacter.h"

namespace obj {

class GameObjectMotion;
class GameObjectMover3D;
class GameObjectCircleCollider;
class GOCNpcEventScript;

class GOCNpc : public GOCharacter<GOCNpc> {
public:
    explicit GOCNpc(GameMasterHandler* handler);
    ~GOCNpc() override;

    // Active, the two records of the NPC kind (the index), standby selected.
    void activate() override;
    void draw() override;
    void update() override;

    // The NPC's number in the stage's NPC list (the key of its talk progress);
    // the game-object index (GameObject::getIndex) is its kind.
    int getIndex() const { return npcIndex_; }
    void setIndex(int index) { npcIndex_ = index; }
    int getMoveType() const { return moveType_; }
    void setMoveType(int type) { moveType_ = type; }
    void setListPosition(const Vec3& p) { listPosition_ = p; }
    Vec3& getListPosition() { return listPosition_; }
    std::shared_ptr<GOCNpcEventScript> getEventScript() const { return eventScript_; }
    std::shared_ptr<GameObjectCircleCollider> getCollider() const { return collider_; }
    std::shared_ptr<GameObjectMover3D> getMover3D() const { return mover3D_; }
    std::shared_ptr<GameObjectMotion>& getMotion() { return motion_; }
    const Vec3& getImageSize() const { return imageSize_; }
    const Vec3& getDrawPosition() const { return drawPosition_; }
    void refreshDrawPosition() { drawPosition_ = getPosition(); }
    void refreshImageSize();
    // The billboard's width: size x 2 x picture width / 5.3.
    float getBillboardSize();

private:
    std::shared_ptr<GameObjectMotion> motion_;
    std::shared_ptr<GameObjectMover3D> mover3D_;
    std::shared_ptr<GameObjectCircleCollider> collider_;
    std::shared_ptr<GOCNpcEventScript> eventScript_;
    Vec3 imageSize_;
    Vec3 drawPosition_;
    Vec3 listPosition_;
    int npcIndex_ = 0;
    int moveType_ = 0;
};

}  // namespace obj
