#pragma once
// A minion: moves along its angle at its speed and by its movers, grows in
// like a boss, draws as a sprite in 2D or a billboard over its shadow in 3D,
// and goes back to its pool when defeated.
#include <memory>
#include <vector>

#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Common/Tween.h"

namespace obj {

// What a minion drops when it falls.
struct GOCEMinionDropItem {
    bool set = false;
    int type = 0;
    int count = 0;
    bool tool = false;
};

class GOCEMinion : public GOCEnemy {
public:
    explicit GOCEMinion(GameMasterHandler* handler);

    // Takes the pictures of the minion kind (the index) and grows in over 30 frames.
    void activate() override;
    void draw() override;
    void update() override;

    // A fresh health record and every field back, but the pool index and the drop item stay.
    void clear();
    // Clears the minion and hands its pool index back; nothing for an inactive minion.
    void defeat(std::vector<int>& freeList, bool withEffect) {
        if (defeat(withEffect)) freeList.push_back(poolIndex_);
    }
    // Clears the minion; false (and nothing done) for an inactive one.
    bool defeat(bool withEffect);

    // The raw position beyond the 100-pixel margin; the border line is inside.
    bool isOutOfField() const;
    // The position on the screen, strictly inside the margin.
    bool isOnScreen() const;
    bool isFar() const { return farDistance_ > 3840.0f; }

    int getImage() const;
    Vec3 getImageSize() const;
    void updateDrawPosition();
    void updateTweens();
    // The drawing size this frame: the size times the growth while it runs.
    float getDrawScale();

    std::shared_ptr<GameObjectMotion>& getMotion() { return motion_; }
    std::shared_ptr<GameObjectMover2D>& getMover2D() { return mover2D_; }
    std::shared_ptr<GameObjectMover3D>& getMover3D() { return mover3D_; }
    Vec3& getDrawPosition() { return drawPosition_; }

    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    int getMovePattern() const { return movePattern_; }
    void setMovePattern(int pattern) { movePattern_ = pattern; }
    int getBulletPattern() const { return bulletPattern_; }
    void setBulletPattern(int pattern) { bulletPattern_ = pattern; }
    int getPoolIndex() const { return poolIndex_; }
    void setPoolIndex(int index) { poolIndex_ = index; }
    float getFarDistance() const { return farDistance_; }
    void setFarDistance(float distance) { farDistance_ = distance; }
    Vec3& getSavedEventPosition() { return savedEventPosition_; }
    void setSavedEventX(float x) { savedEventPosition_.x = x; }
    void setSavedEventZ(float z) { savedEventPosition_.z = z; }
    void setDropItem(int type, int count, bool tool) { dropItem_ = {true, type, count, tool}; }
    GOCEMinionDropItem getDropItem() const { return dropItem_; }

private:
    std::shared_ptr<GameObjectMotion> motion_ = std::make_shared<GameObjectMotion>();
    std::shared_ptr<GameObjectMover2D> mover2D_;
    std::shared_ptr<GameObjectMover3D> mover3D_;
    Vec3 drawPosition_;
    Vec3 savedEventPosition_;
    GOCEMinionDropItem dropItem_;
    app::Tween scaleTween_;
    app::Tween redTween_;
    app::Tween greenTween_;
    app::Tween blueTween_;
    float speed_ = 0.0f;
    float farDistance_ = 0.0f;
    int poolIndex_ = 0;
    int movePattern_ = 0;
    int bulletPattern_ = 0;
};

}  // namespace obj
