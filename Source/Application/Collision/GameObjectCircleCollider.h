#pragma once
// A circle (or sphere) around its owner, with an optional push-out from obstacle circles.
#include <vector>

#include "library/LibHelper/Vec3.h"

namespace obj {

class GameObject;

class GameObjectCircleCollider {
public:
    // An obstacle follows a live position owned elsewhere.
    struct Obstacle {
        const Vec3* position;
        float radius;
    };

    explicit GameObjectCircleCollider(GameObject* owner) : owner_(owner) {}

    void addObstacle(const Vec3* position, float radius) { obstacles_.push_back({position, radius}); }
    void clearObstacles() { obstacles_.clear(); }
    const std::vector<Obstacle>& getObstacles() const { return obstacles_; }
    // Added to every obstacle's position.
    void setOffset(const Vec3& offset) { offset_ = offset; }
    void setRadius(float radius) { radius_ = radius; }
    float getRadius() const { return radius_; }
    // Distance tests ignore z.
    void setFlat(bool flat) { flat_ = flat; }
    void setPushOut(bool pushOut) { pushOut_ = pushOut; }

    // Moves the owner just outside the obstacle when the two circles touch.
    void pushOut(const Obstacle& obstacle);
    void pushOutAll();

    // True when radius exceeds the distance between a and b.
    bool hitTest(const Vec3& a, const Vec3& b, float radius) const;
    bool hitTestOwner(const Vec3& point, float radius) const;

private:
    GameObject* owner_;
    std::vector<Obstacle> obstacles_;
    Vec3 offset_;
    bool flat_ = false;
    bool pushOut_ = false;
    float radius_ = 0.0f;
};

}  // namespace obj
