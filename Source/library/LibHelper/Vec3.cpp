/*
 * Vector and matrix arithmetic on Vec3 and Matrix; points are transformed as row vectors, and the
 * w word is never read.
 */
#include "library/LibHelper/Vec3.h"

#include <cmath>

namespace LibHelper {

Vec3 add(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 sub(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 scale(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }
float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float length(const Vec3& v) { return std::sqrt(dot(v, v)); }

Vec3 normalize(const Vec3& v) {
    const float len = length(v);
    // The negated comparison also catches a NaN length, so zero, NaN and infinite lengths all give
    // the zero vector.
    if (!(len > 0.0f) || !std::isfinite(len)) return {};
    return scale(v, 1.0f / len);
}

Vec3 transform(const Vec3& v, const Matrix& m) {
    const auto& a = m.m;
    // Row vector times matrix with an implied w of 1: column j of the upper 3x3 gives each
    // coordinate, and row 3 adds the translation.
    return {v.x * a[0][0] + v.y * a[1][0] + v.z * a[2][0] + a[3][0],
            v.x * a[0][1] + v.y * a[1][1] + v.z * a[2][1] + a[3][1],
            v.x * a[0][2] + v.y * a[1][2] + v.z * a[2][2] + a[3][2]};
}

bool equals(const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.0f;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

Matrix identityMatrix() { return Matrix{}; }

}  // namespace LibHelper
