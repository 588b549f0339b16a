/*
 * Tests a weapon's four-cornered collider against a circle in 2D, or against a point and radius on
 * the screen in 3D. The circle test checks for a corner inside the circle, then for the centre
 * inside the square using the angles at two opposite corners, then for an edge within the radius.
 * The screen test projects the corners and checks the point against the projected quad. With no
 * corners, both tests return false.
 */
#include "Application/Collision/GameObjectSquareCollider.h"

#include <algorithm>
#include <cmath>

#include "library/LibHelper/LibHelper3D.h"

namespace obj {

namespace {

// Pi / 2, the upper bound on the corner angles in the inside test.
constexpr double HALF_PI = 1.5707963267949;

// Signed angle at corner from the direction to corner->next to the direction to c.
double angleAt(const Vec3& corner, const Vec3& next, const Vec3& c) {
    const double ux = c.x - corner.x, uy = c.y - corner.y;
    const double vx = next.x - corner.x, vy = next.y - corner.y;
    // atan2 of the cross product over the dot product gives the signed angle in (-pi, pi], with
    // its sign set by the side c lies on.
    return std::atan2(uy * vx - ux * vy, ux * vx + uy * vy);
}

double segmentDistance(const Vec3& a, const Vec3& b, const Vec3& c) {
    const double ex = b.x - a.x, ey = b.y - a.y;
    const double lengthSq = ex * ex + ey * ey;
    double t = 0.0;
    // t is the projection of c onto the segment, clamped to its ends; a zero-length segment keeps
    // t at 0 and so measures to a.
    if (lengthSq > 0.0) t = std::clamp(((c.x - a.x) * ex + (c.y - a.y) * ey) / lengthSq, 0.0, 1.0);
    const double dx = c.x - (a.x + ex * t), dy = c.y - (a.y + ey * t);
    return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

bool GameObjectSquareCollider::hitCircle(const Vec3& c, float r) const {
    if (!haveCorners()) return false;
    const std::vector<Vec3>& p = *corners_;
    for (int i = 0; i < 4; ++i) {
        const float dx = p[i].x - c.x, dy = p[i].y - c.y;
        // The comparison is strict, so a corner exactly at distance r is not a hit.
        if (r * r > dx * dx + dy * dy) return true;
    }
    // For a point inside, the angles measured at corner 0 and at the opposite corner 2 both fall
    // in (0, pi/2]; which sign that takes depends on the order of the corners.
    const double a1 = angleAt(p[0], p[1], c);
    const double a2 = angleAt(p[2], p[3], c);
    if (0.0 < a1 && a1 <= HALF_PI && 0.0 < a2 && a2 <= HALF_PI) return true;
    for (int i = 0; i < 4; ++i)
        if (r > segmentDistance(p[i], p[(i + 1) % 4], c)) return true;
    return false;
}

bool GameObjectSquareCollider::hitScreenPoint(const Vec3& point, float radius) const {
    if (!haveCorners()) return false;
    const std::vector<Vec3>& p = *corners_;
    const Vec3 screen[4] = {LibHelper::worldToScreen(p[0]), LibHelper::worldToScreen(p[1]),
                            LibHelper::worldToScreen(p[2]), LibHelper::worldToScreen(p[3])};
    return hitScreenQuad(screen, point, radius);
}

bool GameObjectSquareCollider::hitScreenQuad(const Vec3 (&q)[4], const Vec3& p, float r) {
    // The point is inside when it lies on the same side of all four edges, whichever way the
    // corners wind. A point exactly on an edge gives a zero cross product and falls through to the
    // distance test.
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec3& a = q[i];
        const Vec3& b = q[(i + 1) % 4];
        const double crossZ =
            static_cast<double>(b.x - a.x) * (p.y - a.y) - static_cast<double>(b.y - a.y) * (p.x - a.x);
        if (crossZ > 0.0) ++positive;
        if (crossZ < 0.0) ++negative;
    }
    if (positive == 4 || negative == 4) return true;
    for (int i = 0; i < 4; ++i) {
        const Vec3& a = q[i];
        const Vec3& b = q[(i + 1) % 4];
        const double ex = b.x - a.x, ey = b.y - a.y;
        const double len = std::sqrt(ex * ex + ey * ey);
        // Distance to the infinite line through the edge; a point edge has none, only its point.
        const double distance = len > 0.0 ? std::fabs(ey * p.x - ex * p.y + static_cast<double>(b.x) * a.y -
                                                      static_cast<double>(b.y) * a.x) /
                                                len
                                          : std::hypot(p.x - a.x, p.y - a.y);
        if (r > distance) return true;
    }
    return false;
}

}  // namespace obj
