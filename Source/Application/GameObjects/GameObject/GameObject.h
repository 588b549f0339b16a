#pragma once
// Base of every entity of the game: position, angle, size, index, a frame
// counter and three ints for the subclass.
#include "Application/BrimoEngineAbstruct.h"
#include "library/LibHelper/Vec3.h"

namespace obj {

class GameObject : public BrimoEngineAbstruct {
public:
    explicit GameObject(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}
    virtual ~GameObject() = default;

    // Every field back to its initial value.
    virtual void reset();
    // A new life of the object; subclasses set the active flag.
    virtual void activate() {}
    virtual void draw() {}
    virtual void update() {}

    bool isActive() const { return active_; }
    void setActive(bool active) { active_ = active; }

    Vec3& getPosition() { return position_; }
    const Vec3& getPosition() const { return position_; }
    void setPosition(const Vec3& position) { position_ = position; }
    float getX() const { return position_.x; }
    float getY() const { return position_.y; }
    float getZ() const { return position_.z; }
    void setX(float x) { position_.x = x; }
    void setY(float y) { position_.y = y; }
    void setZ(float z) { position_.z = z; }

    // The coordinate that runs up and down the play field: y in 2D mode, z in 3D mode.
    float getVertical() const;
    void setVertical(float value);

    float getAngle() const { return angle_; }
    void setAngle(float angle) { angle_ = angle; }

    // A negative size or index is stored back as 0.
    float getSize();
    void setSize(float size) { size_ = size; }
    int getIndex();
    void setIndex(int index) { index_ = index; }

    int getFrameCount() const { return frameCount_; }
    void setFrameCount(int count) { frameCount_ = count; }
    void countFrame() { ++frameCount_; }

    int getState() const { return state_; }
    void setState(int state) { state_ = state; }
    int getState2() const { return state2_; }
    void setState2(int state) { state2_ = state; }
    int getState3() const { return state3_; }
    void setState3(int state) { state3_ = state; }

private:
    bool active_ = false;
    Vec3 position_;
    float angle_ = 0.0f;
    float size_ = 1.0f;
    int index_ = 0;
    int frameCount_ = 0;
    int state_ = 0;
    int state2_ = 0;
    int state3_ = 0;
};

}  // namespace obj
