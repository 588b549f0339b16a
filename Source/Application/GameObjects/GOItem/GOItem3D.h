#pragma once
// An item floating above the floor of a 3D stage, drawn as a bobbing billboard.
#include <memory>

#include "Application/GameObjects/GOItem/GOItem.h"

namespace obj {

class GameObjectCircleCollider;

class GOItem3D : public GOItem {
public:
    explicit GOItem3D(GameMasterHandler* handler);
    GOItem3D(const GOItem3D&) = delete;
    GOItem3D& operator=(const GOItem3D&) = delete;

    // The item activate, then speed 0.
    void activate() override;
    void draw() override;
    void update() override;

    std::shared_ptr<GameObjectCircleCollider> getCollider() const { return collider_; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    int getImage() { return itemImage(); }
    void refreshImageSize();
    void refreshDrawPosition();
    const Vec3& getImageSize() const { return imageSize_; }
    const Vec3& getDrawPosition() const { return drawPosition_; }

private:
    std::shared_ptr<GameObjectCircleCollider> collider_;
    Vec3 imageSize_;
    Vec3 drawPosition_;
    float speed_ = 0.0f;
};

}  // namespace obj
