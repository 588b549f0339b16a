/*
 * Inline Float3 arithmetic (sum, difference, scaling, dot and cross products, squared length),
 * plus the declarations of the triangle and segment routines the collision checks use: the closest
 * point on a triangle, a line-triangle hit test with its position and weights, squared minimum
 * distances from a segment to a triangle, a segment or a point, and the barycentric coordinates of
 * a point.
 */
#pragma once
// The small geometry routines behind the collision checks.
#include "Formats/MV1/MV1Types.h"

namespace mv1 {

inline Float3 operator+(const Float3& a, const Float3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Float3 operator-(const Float3& a, const Float3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Float3 operator*(const Float3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float dot(const Float3& a, const Float3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: cross({1,0,0}, {0,1,0}) yields {0,0,1}.
inline Float3 cross(const Float3& a, const Float3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float lengthSq(const Float3& a) { return dot(a, a); }

// True for a triangle without area (coincident or collinear corners): it has no
// normal, and no check reports it.
bool isDegenerateTriangle(const Float3& a, const Float3& b, const Float3& c);

Float3 TriangleClosestPoint(const Float3& p, const Float3& a, const Float3& b, const Float3& c);

// A default-constructed result reports no hit, with all three weights zero.
struct LineTriangleHit {
    bool hit = false;
    Float3 position;
    float weights[3] = {0, 0, 0};
};
LineTriangleHit LineTriangleHitCheck(const Float3& s, const Float3& e, const Float3& t0, const Float3& t1,
                                     const Float3& t2);

// Results are squared distances; `intersect` may be left null when only the distance is wanted.
float SegmentTriangleMinDistanceSq(const Float3& s0, const Float3& s1, const Float3& t0, const Float3& t1,
                                   const Float3& t2, int* intersect = nullptr);
float SegmentSegmentMinDistanceSq(const Float3& a0, const Float3& a1, const Float3& b0, const Float3& b1);
float SegmentPointMinDistanceSq(const Float3& s0, const Float3& s1, const Float3& p);
void TriangleBarycentric(const Float3& a, const Float3& b, const Float3& c, const Float3& p, float& u, float& v,
                         float& w);

}  // namespace mv1
