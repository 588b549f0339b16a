#pragma once
// An item flying across the 2D screen, drawn as a sprite.
#include <memory>

#include "Application/GameObjects/GOItem/GOItem.h"

namespace obj {

class GameObjectCircleCollider;

class GOItem2D : public GOItem {
public:
    explicit GOItem2D(GameMasterHandler* handler);
    // The collider points at this item: pool objects are not copied.
    GOItem2D(const GOItem2D&) = delete;
    GOItem2D& operator=(const GOItem2D&) = delete;

    // The item activate; attraction and both speeds cleared, spin kept.
    void activate() override;
    void draw() override;
    void update() override;

    std::shared_ptr<GameObjectCircleCollider> getCollider() const { return collider_; }
    bool isAttracted() const { return attracted_; }
    void setAttracted(bool on) { attracted_ = on; }
    bool isSpin() const { return spin_; }
    void setSpin(bool on) { spin_ = on; }
    float getSpeed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float getAttractedSpeed() const { return attractedSpeed_; }
    void setAttractedSpeed(float speed) { attractedSpeed_ = speed; }

    // Outside -100 < x < 2020 and -100 < y < 1180.
    bool isOutOfField() const;
    // The sprite's turn this frame: one degree a counted frame while spinning.
    double getRotation() const;

private:
    std::shared_ptr<GameObjectCircleCollider> collider_;
    bool attracted_ = false;
    bool spin_ = false;
    float speed_ = 0.0f;
    float attractedSpeed_ = 0.0f;
};

}  // namespace obj
