#pragma once
// 3D vector and matrix types of the game and their arithmetic.
// Left-handed, row vectors, translation in the fourth matrix row, +y up.

namespace LibHelper {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;  // kept beside x, y, z; always 0
    Vec3() = default;
    Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
};

// 4x4 floats, m[row][column].
struct Matrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

Vec3 add(const Vec3& a, const Vec3& b);
Vec3 sub(const Vec3& a, const Vec3& b);
Vec3 scale(const Vec3& v, float s);
float dot(const Vec3& a, const Vec3& b);
Vec3 cross(const Vec3& a, const Vec3& b);
float length(const Vec3& v);
// A zero vector normalises to zero (never NaN).
Vec3 normalize(const Vec3& v);
// The point v (w = 1) times m.
Vec3 transform(const Vec3& v, const Matrix& m);
// x, y and z exactly equal; the fourth word does not count.
bool equals(const Vec3& a, const Vec3& b);

Matrix multiply(const Matrix& a, const Matrix& b);
Matrix identityMatrix();

}  // namespace LibHelper

using LibHelper::Vec3;
