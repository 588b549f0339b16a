#pragma once
// The picture laid on the floor of an event area in 3D: a square of side
// twice the area's range, turned by the ground's angle.
#include <array>

#include "Application/GameObjects/GameObject/GameObject.h"

namespace act {
class EventAreaAction;
}

namespace obj {

class GOEventArea;

class GOEventGround : public GameObject {
public:
    GOEventGround(GameMasterHandler* handler, act::EventAreaAction* owner, GOEventArea* area)
        : GameObject(handler), owner_(owner), area_(area) {}

    void activate() override { setActive(true); }
    // Only in 3D, while no event script runs and the story has reached the area.
    void draw() override;
    // The four corners around the area's position, at the area's range.
    void update() override;

    bool isDrawn() const;
    const std::array<Vec3, 4>& getCorners() const { return corners_; }

private:
    std::array<Vec3, 4> corners_{};
    act::EventAreaAction* owner_;
    GOEventArea* area_;
};

}  // namespace obj
