#pragma once
// A straight laser: a head that moves like a shot and a rectangular body
// behind it, whose four corners feed a square collider.
#include <memory>
#include <vector>

#include "Application/Collision/GameObjectSquareCollider.h"
#include "Application/GameObjects/GOBullet/GOBullet.h"

namespace obj {

class GOBulletLaser : public GOBullet {
public:
    explicit GOBulletLaser(GameMasterHandler* handler);

    // Inactive still; the collision flag keeps its value.
    void activate() override;
    void draw() override;
    void update() override;

    std::shared_ptr<GameObjectSquareCollider> getCollider() const { return collider_; }
    // The corners from the head position, along angle + body angle.
    void updateBody();
    // Back to the pool's free list; an inactive laser is already there.
    void release(std::vector<int>& freeList);

    const std::vector<Vec3>& getCorners() const { return corners_; }
    int getBodyType() const { return bodyType_; }
    void setBodyType(int type) { bodyType_ = type; }
    int getBodyColor() const { return bodyColor_; }
    void setBodyColor(int color) { bodyColor_ = color; }
    float getBodyAngle() const { return bodyAngle_; }
    void setBodyAngle(float angle) { bodyAngle_ = angle; }
    float getBodyThickness() const { return bodyThickness_; }
    void setBodyThickness(float thickness) { bodyThickness_ = thickness; }
    float getBodyLength() const { return bodyLength_; }
    void setBodyLength(float length) { bodyLength_ = length; }
    bool isCollision() const { return collision_; }
    void setCollision(bool on) { collision_ = on; }

private:
    void clearBody();

    std::shared_ptr<GameObjectSquareCollider> collider_;
    std::vector<Vec3> corners_;
    bool collision_ = false;
    int bodyType_ = 0;
    int bodyColor_ = 0;
    float bodyAngle_ = 0.0f;
    float bodyThickness_ = 0.0f;
    float bodyLength_ = 0.0f;
};

}  // namespace obj
