#pragma once
// Moves its owner in the x/z plane along a straight line over a number of frames.
#include "library/LibHelper/Vec3.h"

namespace obj {

class GameObject;

class GameObjectMover3D {
public:
    // The owner's position now is the origin that random wandering stays near.
    explicit GameObjectMover3D(GameObject* owner);

    void set(float distance, float angle, int frames);
    void setMove(float distance, float angle, int frames) { set(distance, angle, frames); }
    void setTarget(float x, float z, int frames);
    // Draws a direction; the move is stored only when its end lies within
    // radius of the origin. Returns that end's distance from the origin.
    float tryRandomTarget(float radius, float distance, int frames);
    float setRandomTarget(float radius, float distance, int frames) { return tryRandomTarget(radius, distance, frames); }
    void start();
    // Runs the stored move from where the owner stands, keeping the last position.
    void restart();
    void stop();
    void update();

    bool isMoving() const { return moving_; }
    float getDistance() const { return distance_; }
    float getAngle() const { return angle_; }
    int getFrames() const { return frames_; }
    const Vec3& getStartPosition() const { return startPosition_; }
    const Vec3& getLastPosition() const { return lastPosition_; }
    const Vec3& getOrigin() const { return origin_; }

private:
    GameObject* owner_;
    Vec3 startPosition_;
    Vec3 lastPosition_;
    Vec3 origin_;
    bool moving_ = false;
    float distance_ = 0.0f;
    float angle_ = 0.0f;
    int frames_ = 0;
    int count_ = 0;
};

}  // namespace obj
