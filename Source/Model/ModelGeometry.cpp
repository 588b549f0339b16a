/*
 * Geometric primitives for the collision checks: triangle degeneracy, the closest point on a
 * triangle, segment-against-triangle crossing, barycentric coordinates, and squared minimum
 * distances between points, segments and triangles. SegmentTriangleMinDistanceSq builds on the
 * others. It tries the crossing test first, then projects the endpoints onto the plane, then
 * measures the segment against each edge.
 */
#include "Model/ModelGeometry.h"

#include <algorithm>
#include <cmath>

namespace mv1 {

bool isDegenerateTriangle(const Float3& a, const Float3& b, const Float3& c) {
    // Any edge with squared length at most 1e-7 is degenerate, and the negated comparison also
    // rejects a NaN cross product.
    if (lengthSq(b - a) <= 1e-7f || lengthSq(c - b) <= 1e-7f || lengthSq(a - c) <= 1e-7f) return true;
    const float n = lengthSq(cross(b - a, c - a));
    return !(n > 0.0f) || !std::isfinite(n);
}

Float3 TriangleClosestPoint(const Float3& p, const Float3& a, const Float3& b, const Float3& c) {
    const Float3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = dot(ab, ap), d2 = dot(ac, ap);
    // The regions around the triangle are tested in turn. d1 and d2 project p onto the two edges
    // from a, so if both are non-positive, p lies beyond vertex a.
    if (d1 <= 0 && d2 <= 0) return a;
    const Float3 bp = p - b;
    const float d3 = dot(ab, bp), d4 = dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // vc is a signed area term. When it is non-positive and p projects between a and b, the answer
    // lies on edge ab, at fraction d1/(d1-d3) along it.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Float3 cp = p - c;
    const float d5 = dot(ab, cp), d6 = dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    // This is the edge bc region, handled like ab with its own fraction along b to c.
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Otherwise p projects inside the triangle, and va, vb and vc divided by their sum are its
    // barycentric weights.
    const float n = 1.0f / (va + vb + vc);
    return a + ab * (vb * n) + ac * (vc * n);
}

LineTriangleHit LineTriangleHitCheck(const Float3& s, const Float3& e, const Float3& t0, const Float3& t1,
                                     const Float3& t2) {
    LineTriangleHit r;
    const Float3 d = e - s;
    // Each w is a scalar triple product proportional to the weight of one corner at the point
    // where the infinite line through s and e meets the plane.
    float w0 = dot(cross(d, t1 - s), t2 - s);
    float w1 = dot(cross(d, t2 - s), t0 - s);
    float w2 = dot(cross(d, t0 - s), t1 - s);
    const bool neg = w0 < 0 || w1 < 0 || w2 < 0, pos = w0 > 0 || w1 > 0 || w2 > 0;
    // Mixed signs mean the line passes outside the triangle; zero weights are allowed, so edges
    // and corners count as hits.
    if (neg && pos) return r;
    // All three near zero means the line lies in the plane or the triangle is degenerate, and this
    // is reported as no hit.
    if (std::fabs(w0) < 1e-7f && std::fabs(w1) < 1e-7f && std::fabs(w2) < 1e-7f) return r;
    const float sum = w0 + w1 + w2;
    w0 /= sum, w1 /= sum, w2 /= sum;
    const Float3 x = t0 * w0 + t1 * w1 + t2 * w2;
    // A positive product puts s and e on the same side of the crossing, so the segment stops
    // short. An endpoint lying exactly on the triangle gives zero and still hits.
    if (dot(e - x, s - x) > 0) return r;
    r.hit = true;
    r.position = x;
    r.weights[0] = w0, r.weights[1] = w1, r.weights[2] = w2;
    return r;
}

void TriangleBarycentric(const Float3& a, const Float3& b, const Float3& c, const Float3& p, float& u, float& v,
                         float& w) {
    const Float3 e0 = b - a, e1 = c - a, e2 = p - a;
    const float d00 = dot(e0, e0), d01 = dot(e0, e1), d11 = dot(e1, e1), d20 = dot(e2, e0), d21 = dot(e2, e1);
    // Solves the normal equations, so for p off the plane the result gives the coordinates of its
    // projection, and u + v + w is always 1. den is zero for a degenerate triangle.
    const float den = d00 * d11 - d01 * d01;
    v = (d11 * d20 - d01 * d21) / den;
    w = (d00 * d21 - d01 * d20) / den;
    u = 1.0f - v - w;
}

float SegmentPointMinDistanceSq(const Float3& s0, const Float3& s1, const Float3& p) {
    const Float3 d = s1 - s0;
    // k is the unnormalised projection parameter. For example, s0 (0,0,0), s1 (2,0,0) and p
    // (1,1,0) give k 2, dd 4, q (1,0,0) and result 1.
    const float k = dot(p - s0, d), dd = dot(d, d);
    Float3 q;
    if (k <= 0 || dd == 0) q = s0;
    else if (k > dd) q = s1;
    else q = s0 + d * (k / dd);
    return lengthSq(p - q);
}

float SegmentSegmentMinDistanceSq(const Float3& a0, const Float3& a1, const Float3& b0, const Float3& b1) {
    const Float3 d1 = a1 - a0, d2 = b1 - b0, r = a0 - b0;
    const float a = dot(d1, d1), e = dot(d2, d2);
    // Zero-length segments fall back to point distances.
    if (std::fabs(a) < 1e-8f) {
        if (std::fabs(e) < 1e-8f) return lengthSq(a0 - b0);
        return SegmentPointMinDistanceSq(b0, b1, a0);
    }
    if (std::fabs(e) < 1e-8f) return SegmentPointMinDistanceSq(a0, a1, b0);
    const float b = dot(d1, d2), c = dot(d1, r), f = dot(d2, r);
    const float den = a * e - b * b;
    // For near-parallel segments den stays small and s keeps -1, which forces the clamped branch
    // below with s at 0.
    float s = -1, t = 0;
    if (den >= 1e-8f) {
        s = (b * f - c * e) / den;
        t = (a * f - b * c) / den;
    }
    // If s falls off its segment it is clamped and t recomputed; if t is then off too, t is
    // clamped and s recomputed. The next branch does the same with the roles swapped.
    if (s > 1 || s < 0) {
        s = std::clamp(s, 0.0f, 1.0f);
        t = (b * s + f) / e;
        if (t < 0 || t > 1) {
            t = std::clamp(t, 0.0f, 1.0f);
            s = std::clamp((b * t - c) / a, 0.0f, 1.0f);
        }
    } else if (t < 0 || t > 1) {
        t = std::clamp(t, 0.0f, 1.0f);
        s = (b * t - c) / a;
        if (s < 0 || s > 1) {
            s = std::clamp(s, 0.0f, 1.0f);
            t = std::clamp((b * s + f) / e, 0.0f, 1.0f);
        }
    }
    return lengthSq(a0 + d1 * s - (b0 + d2 * t));
}

float SegmentTriangleMinDistanceSq(const Float3& s0, const Float3& s1, const Float3& t0, const Float3& t1,
                                   const Float3& t2, int* intersect) {
    if (intersect) *intersect = 0;
    if (LineTriangleHitCheck(s0, s1, t0, t1, t2).hit) {
        if (intersect) *intersect = 1;
        return 0;
    }
    Float3 n = cross(t1 - t0, t2 - t0);
    const float len = std::sqrt(lengthSq(n));
    if (len > 0) n = n * (1.0f / len);
    const Float3 ends[2] = {s0, s1};
    float h[2], d[2];
    bool inside[2];
    for (int i = 0; i < 2; ++i) {
        // h is each endpoint's signed distance from the plane and q its projection. inside
        // requires strictly interior barycentrics and a non-degenerate triangle.
        h[i] = dot(n, ends[i] - t0);
        const Float3 q = ends[i] - n * h[i];
        float u, v, w;
        TriangleBarycentric(t0, t1, t2, q, u, v, w);
        inside[i] = len > 0 && u > 0 && u < 1 && v > 0 && v < 1 && w > 0 && w < 1;
        d[i] = lengthSq(ends[i] - q);
    }
    if (inside[0] && inside[1]) {
        // If both endpoints lie over the interior on one side, the nearer endpoint gives the
        // minimum. If they lie on opposite sides, the segment crosses the triangle, so the result
        // is 0 with intersect set.
        if ((h[0] < 0) == (h[1] < 0)) return std::min(d[0], d[1]);
        if (intersect) *intersect = 1;
        return 0;
    }
    // Otherwise the minimum is taken over the three edge distances and the plane distance of any
    // endpoint that projects inside.
    float best = std::min({SegmentSegmentMinDistanceSq(s0, s1, t0, t1), SegmentSegmentMinDistanceSq(s0, s1, t1, t2),
                           SegmentSegmentMinDistanceSq(s0, s1, t2, t0)});
    if (inside[0] && d[0] < best) best = d[0];
    if (inside[1] && d[1] < best) best = d[1];
    return best;
}

}  // namespace mv1
