/*
 * Implements the matrix helpers of the model runtime: products, inverse, point and direction
 * transforms, the three axis rotations and the local frame matrix built from scale, ordered
 * rotations and translation. Compact 4x3 products go through the full 4x4 form, so each one costs
 * two conversions and a full multiply. All builders start from the default identity of Matrix4 and
 * fill in only the entries they change.
 */
#include "Model/MV1Matrix.h"

#include <cmath>

namespace mv1 {

// Row-vector convention: a point p maps to (p a) b, so `a` acts first and `b` second.
Matrix4 multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    return r;
}

Matrix43 multiply(const Matrix43& a, const Matrix43& b) { return toCompact(multiply(toFull(a), toFull(b))); }

// Transposes the upper 4x3, so the translation in row 3 ends in the fourth float of each compact
// row; the fourth column of `m` is dropped.
Matrix43 toCompact(const Matrix4& m) {
    Matrix43 c;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) c.m[r][k] = m.m[k][r];
    return c;
}

// Reverse of toCompact; the fourth column is set to (0, 0, 0, 1), so the result is always affine.
Matrix4 toFull(const Matrix43& c) {
    Matrix4 m;
    for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 4; ++k) m.m[k][r] = c.m[r][k];
    m.m[0][3] = m.m[1][3] = m.m[2][3] = 0;
    m.m[3][3] = 1;
    return m;
}

Matrix4 inverse(const Matrix4& src) {
    // Gauss-Jordan with partial pivoting; a singular matrix gives the identity.
    double a[4][8];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            a[i][j] = src.m[i][j];
            a[i][j + 4] = i == j ? 1 : 0;
        }
    for (int c = 0; c < 4; ++c) {
        // Partial pivoting: the row with the largest magnitude in column c becomes the pivot,
        // which keeps the division by d well conditioned.
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // The negated test also catches a NaN pivot, so a matrix holding NaN gives the identity as
        // well.
        if (!(std::fabs(a[p][c]) > 1e-30)) return Matrix4{};
        if (p != c)
            for (int j = 0; j < 8; ++j) std::swap(a[p][j], a[c][j]);
        const double d = a[c][c];
        for (int j = 0; j < 8; ++j) a[c][j] /= d;
        // Clears column c in every other row; after four columns the left half is the identity and
        // the right half holds the inverse.
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = a[r][c];
            for (int j = 0; j < 8; ++j) a[r][j] -= f * a[c][j];
        }
    }
    Matrix4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = float(a[i][j + 4]);
    return r;
}

Float3 transformPoint(const Matrix43& m, const Float3& p) {
    return {m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][2] * p.z + m.m[0][3],
            m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][2] * p.z + m.m[1][3],
            m.m[2][0] * p.x + m.m[2][1] * p.y + m.m[2][2] * p.z + m.m[2][3]};
}

Float3 transformDirection(const Matrix43& m, const Float3& d) {
    return {m.m[0][0] * d.x + m.m[0][1] * d.y + m.m[0][2] * d.z, m.m[1][0] * d.x + m.m[1][1] * d.y + m.m[1][2] * d.z,
            m.m[2][0] * d.x + m.m[2][1] * d.y + m.m[2][2] * d.z};
}

Matrix4 scaleMatrix(const Float3& s) {
    Matrix4 m;
    m.m[0][0] = s.x;
    m.m[1][1] = s.y;
    m.m[2][2] = s.z;
    return m;
}

Matrix4 translationMatrix(const Float3& t) {
    Matrix4 m;
    m.m[3][0] = t.x;
    m.m[3][1] = t.y;
    m.m[3][2] = t.z;
    return m;
}

// For row vectors: y' = y cos a - z sin a and z' = y sin a + z cos a.
Matrix4 rotationX(float a) {
    const float c = std::cos(a), s = std::sin(a);
    Matrix4 m;
    m.m[1][1] = c, m.m[1][2] = s;
    m.m[2][1] = -s, m.m[2][2] = c;
    return m;
}

Matrix4 rotationY(float a) {
    const float c = std::cos(a), s = std::sin(a);
    Matrix4 m;
    m.m[0][0] = c, m.m[0][2] = -s;
    m.m[2][0] = s, m.m[2][2] = c;
    return m;
}

Matrix4 rotationZ(float a) {
    const float c = std::cos(a), s = std::sin(a);
    Matrix4 m;
    m.m[0][0] = c, m.m[0][1] = s;
    m.m[1][0] = -s, m.m[1][1] = c;
    return m;
}

void applyRotateOrder(Matrix4& m, const Float3& angles, int order, bool inverse) {
    if (order < 0 || order > 5) return;
    const float k = inverse ? -1.0f : 1.0f;
    const Matrix4 X = rotationX(angles.x * k), Y = rotationY(angles.y * k), Z = rotationZ(angles.z * k);
    static const char forward[6][4] = {"XYZ", "XZY", "YZX", "YXZ", "ZXY", "ZYX"};
    for (int i = 0; i < 3; ++i) {
        // The axis multiplied first acts first. For inverse the letters are read backwards with
        // negated angles; for example, order 0 gives Z(-z) Y(-y) X(-x), the inverse of X(x) Y(y)
        // Z(z).
        const char axis = forward[order][inverse ? 2 - i : i];
        m = multiply(m, axis == 'X' ? X : axis == 'Y' ? Y : Z);
    }
}

// Scale acts first and translation last. The extra angles always use order 0 (XYZ), whatever
// `order` is. Null pre, post or extra pointers skip those steps.
Matrix4 buildFrameMatrix(const Float3* pre, const Float3& rotate, const Float3* post, const Float3& scale,
                         const Float3& translate, const Float3* extraXYZ, int order) {
    Matrix4 m = scaleMatrix(scale);
    if (pre) applyRotateOrder(m, *pre, order, false);
    applyRotateOrder(m, rotate, order, false);
    if (post) applyRotateOrder(m, *post, order, true);
    if (extraXYZ) applyRotateOrder(m, *extraXYZ, 0, false);
    return multiply(m, translationMatrix(translate));
}

// Same as the row-vector product T(t) x parent: p goes to parent(p + t), so only the translation
// changes. For example, a parent scaling by 2 with translation (1, 0, 0) and t = (3, 0, 0) gives
// translation (7, 0, 0).
Matrix43 translateThenParent(const Float3& t, const Matrix43& parent) {
    Matrix43 r = parent;
    const Float3 p = transformPoint(parent, t);
    r.m[0][3] = p.x;
    r.m[1][3] = p.y;
    r.m[2][3] = p.z;
    return r;
}

// Element-wise a + b*s over all twelve floats, translations included.
Matrix43 addScaled(const Matrix43& a, const Matrix43& b, float s) {
    Matrix43 r = a;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] += b.m[i][j] * s;
    return r;
}

}  // namespace mv1
