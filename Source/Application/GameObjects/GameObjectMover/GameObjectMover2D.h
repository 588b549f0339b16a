#pragma once
// Moves its owner in the x/y plane along a straight line over a number of frames.

namespace obj {

class GameObject;

class GameObjectMover2D {
public:
    explicit GameObjectMover2D(GameObject* owner) : owner_(owner) {}

    // The three setters only store the move; start runs it.
    void set(float distance, float angle, int frames);
    void setTarget(float x, float y, int frames);
    // A random direction; a target outside the open box gives a zero move.
    void setRandomTarget(float minX, float minY, float maxX, float maxY, float distance, int frames);
    void setBox(bool clamp, float minX, float minY, float maxX, float maxY);
    // While locked and moving, new moves are ignored.
    void setLock(bool lock) { lock_ = lock; }
    void start();
    void update();
    // Back to rest; the box stays.
    void reset();
    void stop() { reset(); }

    bool isMoving() const { return moving_; }
    float getAngle() const { return angle_; }
    float getDistance() const { return distance_; }
    int getFrames() const { return frames_; }

private:
    bool busy() const { return lock_ && moving_; }

    GameObject* owner_;
    bool moving_ = false;
    bool clamp_ = false;
    bool lock_ = false;
    float distance_ = 0.0f;
    float angle_ = 0.0f;
    float minX_ = 0.0f;
    float minY_ = 0.0f;
    float maxX_ = 0.0f;
    float maxY_ = 0.0f;
    int frames_ = 0;
    int count_ = 0;
};

}  // namespace obj
