#pragma once
// A four-corner quad (a laser body, a weapon's swing area) tested against
// circles in the x/y plane and against points on the screen.
#include <vector>

#include "library/LibHelper/Vec3.h"

namespace obj {

class GameObjectSquareCollider {
public:
    // The owner keeps and moves the corners, in order around the quad.
    explicit GameObjectSquareCollider(const std::vector<Vec3>* corners) : corners_(corners) {}

    bool hitCircle(const Vec3& centre, float radius) const;
    // The corners are projected to the screen first; point is in screen pixels.
    bool hitScreenPoint(const Vec3& point, float radius) const;
    // The screen test on corners that are already screen positions.
    static bool hitScreenQuad(const Vec3 (&corners)[4], const Vec3& point, float radius);

private:
    // Fewer than four corners never hit.
    bool haveCorners() const { return corners_ != nullptr && corners_->size() >= 4; }

    const std::vector<Vec3>* corners_;
};

}  // namespace obj
