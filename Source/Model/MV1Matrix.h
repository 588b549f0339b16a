#pragma once
// Matrices of the model runtime. The full form is the row-vector 4x4 matrix
// (translation in the fourth row); the compact form keeps three rows of four
// floats, row r holding column r of the 4x4, so x' = row0 . (x, y, z, 1).
#include "Formats/MV1/MV1Types.h"

namespace mv1 {

struct Matrix4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct Matrix43 {
    float m[3][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
};

Matrix4 multiply(const Matrix4& a, const Matrix4& b);
Matrix43 multiply(const Matrix43& a, const Matrix43& b);
Matrix43 toCompact(const Matrix4& m);
Matrix4 toFull(const Matrix43& m);
Matrix4 inverse(const Matrix4& m);
Float3 transformPoint(const Matrix43& m, const Float3& p);
Float3 transformDirection(const Matrix43& m, const Float3& d);  // upper 3x3 only

Matrix4 scaleMatrix(const Float3& s);
Matrix4 translationMatrix(const Float3& t);
Matrix4 rotationX(float a);
Matrix4 rotationY(float a);
Matrix4 rotationZ(float a);

// Multiplies the three axis rotations onto `m` in the given order (0 XYZ, 1 XZY,
// 2 YZX, 3 YXZ, 4 ZXY, 5 ZYX); inverse applies the negated angles in reverse.
// Any other order leaves `m` unchanged.
void applyRotateOrder(Matrix4& m, const Float3& angles, int order, bool inverse);

// local = S x Pre x R x Post^-1 x (extra) x T
Matrix4 buildFrameMatrix(const Float3* pre, const Float3& rotate, const Float3* post, const Float3& scale,
                         const Float3& translate, const Float3* extraXYZ, int order);

// A copy of `parent` whose translation is the parent applied to `local`'s translation.
Matrix43 translateThenParent(const Float3& localTranslation, const Matrix43& parent);

Matrix43 addScaled(const Matrix43& a, const Matrix43& b, float s);

}  // namespace mv1
