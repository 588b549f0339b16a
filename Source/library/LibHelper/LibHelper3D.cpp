/*
 * Keeps one camera, built on first use, and turns its eye and axes into a row-vector view matrix,
 * a perspective projection and their product. Each camera setter changes the fields and then
 * rebuilds all three at once, so the matrices never lag behind the fields. The same product maps
 * points for worldToScreen and the box test, and goes with every World batch through addWorld.
 * Directional lights live in a map by handle, mirrored into the direction list that Lambert
 * shading reads. The primitives turn billboards, spheres and textured triangles into gfx vertices,
 * with texture coordinates remapped into the image's region of its texture.
 */
#include "library/LibHelper/LibHelper3D.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/DrawState.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/Platform.h"

namespace LibHelper {

namespace {

// Both feed only build: ys = 1/tan(30°) ≈ 1.732 and xs = ys / (16/9) ≈ 0.974, for every camera.
constexpr double kFieldOfView = 60.0 * 3.141592653589793 / 180.0;
constexpr double kAspect = 16.0 / 9.0;

struct Camera {
    float nearZ = 10.0f, farZ = 10000.0f;
    Vec3 eye{0, 0, 0};
    Vec3 axisX{1, 0, 0}, axisY{0, 1, 0}, axisZ{0, 0, 1};
    Matrix view, projection, viewProjection;
    bool lighting = true;
    // Light handle to its normalized direction; since handles only grow, the map's order keeps
    // `directions` in creation order.
    std::map<int, Vec3> lights;
    std::vector<Vec3> directions{normalize(Vec3(1, -1, 1))};  // of `lights`, or the default light
    // Only ever goes up, even across deleteAllLights, so a handle is not handed out twice.
    int nextLight = 0x60001;
};

// Kept beside the lights so a frame's drawing reads them without building a list.
void refreshDirections(Camera& c) {
    c.directions.clear();
    for (const auto& [handle, d] : c.lights) c.directions.push_back(d);
    if (c.directions.empty()) c.directions.push_back(normalize(Vec3(1, -1, 1)));  // the default light
}

void build(Camera& c) {
    // Row vectors: a point p maps to (dot(p − eye, axisX), dot(p − eye, axisY), dot(p − eye,
    // axisZ)), so each axis fills a column and the last row holds minus its dot with the eye.
    Matrix& v = c.view;
    const Vec3 axes[3] = {c.axisX, c.axisY, c.axisZ};
    for (int i = 0; i < 3; ++i) {
        v.m[0][i] = axes[i].x;
        v.m[1][i] = axes[i].y;
        v.m[2][i] = axes[i].z;
        v.m[3][i] = -dot(axes[i], c.eye);
        v.m[i][3] = 0.0f;
    }
    v.m[3][3] = 1.0f;
    const double ys = 1.0 / std::tan(kFieldOfView / 2.0), xs = ys / kAspect;
    // Left-handed perspective with w = view z: z' = q·z − q·near, so z/w is 0 at the near plane
    // and 1 at the far one; with near 10 and far 10000, q = 10000/9990 ≈ 1.001.
    const double q = c.farZ / static_cast<double>(c.farZ - c.nearZ);
    Matrix& p = c.projection;
    p = Matrix{};
    p.m[0][0] = static_cast<float>(xs);
    p.m[1][1] = static_cast<float>(ys);
    p.m[2][2] = static_cast<float>(q);
    p.m[2][3] = 1.0f;
    p.m[3][2] = static_cast<float>(-q * c.nearZ);
    p.m[3][3] = 0.0f;
    c.viewProjection = multiply(c.view, c.projection);
}

Camera& cam() {
    // Built once on first use, so the matrices are valid before any setter runs.
    static Camera c = [] {
        Camera fresh;
        build(fresh);
        return fresh;
    }();
    return c;
}

void rebuild() { build(cam()); }

struct Clip {
    double x, y, z, w;
};

// Row vector (x, y, z, 1) times the matrix, in doubles; w comes out as the point's depth along
// axisZ.
Clip toClip(const Vec3& p) {
    const auto& m = cam().viewProjection.m;
    Clip c{};
    double* out[4] = {&c.x, &c.y, &c.z, &c.w};
    for (int j = 0; j < 4; ++j)
        *out[j] = p.x * static_cast<double>(m[0][j]) + p.y * static_cast<double>(m[1][j]) +
                  p.z * static_cast<double>(m[2][j]) + m[3][j];
    return c;
}

// Adds World geometry; the matrices go along so a restarted renderer has them.
void addWorld(gfx::Key key, const gfx::Vertex* v, size_t n) {
    // World space is forced whatever the caller's key says, and the matrix is sent before the
    // vertices, so each batch carries the camera as of this draw.
    key.space = gfx::Space::World;
    float m[16];
    std::copy(&cam().viewProjection.m[0][0], &cam().viewProjection.m[0][0] + 16, m);
    gfx::setWorldMatrix(m);
    gfx::add(key, v, n);
}

uint32_t modulate(uint32_t a, uint32_t b) {
    // Per byte, a·b/255 rounded down, in all four bytes whatever their order: 0x80 with 0xFF stays
    // 0x80, 0x80 with 0x80 gives 0x40.
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= (((a >> shift) & 255u) * ((b >> shift) & 255u) / 255u) << shift;
    return out;
}

// Lambert shading with a little ambient, when lighting is on.
uint32_t shade(uint32_t colour, const Vec3& normal) {
    if (!cam().lighting) return colour;
    const Vec3 n = normalize(normal);
    // A normal that normalizes to zero leaves the colour unshaded.
    if (n.x == 0 && n.y == 0 && n.z == 0) return colour;
    // Ambient 0.3 plus each light facing the surface, capped at 1: a face turned straight at one
    // light gets 1.3, so 255; a face edge-on to every light gets 0.3, so 77.
    double light = 0.3;
    for (const Vec3& d : camera::lightDirections()) light += std::max(0.0, static_cast<double>(-dot(n, d)));
    const int f = static_cast<int>(std::min(1.0, light) * 255.0 + 0.5);
    // Grey with alpha 255 scales the three colour bytes by f/255 and keeps the alpha byte.
    return modulate(colour, gfx::packColour(f, f, f, 255));
}

struct Region {
    unsigned texture = 0;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    int w = 0, h = 0;
};

// Turns the image's pixel region into texture coordinates; false for a handle that is not live.
bool region(int handle, Region& r) {
    images::View v;
    if (!images::view(handle, v)) return false;
    const float tw = static_cast<float>(v.textureWidth), th = static_cast<float>(v.textureHeight);
    r = {v.texture,
         static_cast<float>(v.x) / tw,
         static_cast<float>(v.y) / th,
         static_cast<float>(v.x + v.w) / tw,
         static_cast<float>(v.y + v.h) / th,
         v.w,
         v.h};
    return true;
}

}  // namespace

namespace camera {
const Matrix& view() { return cam().view; }
const Matrix& projection() { return cam().projection; }
const Matrix& viewProjection() { return cam().viewProjection; }
bool lighting() { return cam().lighting; }
const std::vector<Vec3>& lightDirections() { return cam().directions; }
}  // namespace camera

int setCameraNearFar(float nearZ, float farZ) {
    // Negated comparisons so NaN fails too; nearZ must be positive and farZ beyond it, else the
    // camera stays as it was.
    if (!(nearZ > 0.0f) || !(farZ > nearZ)) return -1;
    cam().nearZ = nearZ;
    cam().farZ = farZ;
    rebuild();
    return 0;
}

int setCameraPositionAndAngle(const Vec3& position, float vertical, float horizontal, float twist) {
    // Twist about z, then pitch about x, then turn about y (row vectors).
    const double sv = std::sin(vertical), cv = std::cos(vertical);
    const double sh = std::sin(horizontal), ch = std::cos(horizontal);
    const double st = std::sin(twist), ct = std::cos(twist);
    // vertical 0 and horizontal 0 give forward (0, 0, 1); vertical π/2 gives (0, −1, 0), straight
    // down.
    const Vec3 forward(static_cast<float>(cv * sh), static_cast<float>(-sv), static_cast<float>(cv * ch));
    const Vec3 right0(static_cast<float>(ch), 0.0f, static_cast<float>(-sh));
    const Vec3 up0(static_cast<float>(sv * sh), static_cast<float>(cv), static_cast<float>(sv * ch));
    Camera& c = cam();
    c.eye = position;
    c.axisZ = forward;
    // Twist turns right and up about forward: at twist π/2 the new axisX is the old up and axisY
    // the old right reversed.
    c.axisX = add(scale(right0, static_cast<float>(ct)), scale(up0, static_cast<float>(st)));
    c.axisY = add(scale(right0, static_cast<float>(-st)), scale(up0, static_cast<float>(ct)));
    rebuild();
    return 0;
}

int setCameraPositionAndTarget(const Vec3& position, const Vec3& target) {
    const Vec3 forward = normalize(sub(target, position));
    // A target equal to the position gives no direction: −1, with the camera unchanged.
    if (forward.x == 0 && forward.y == 0 && forward.z == 0) return -1;
    Vec3 right = normalize(cross(Vec3(0, 1, 0), forward));
    // Looking straight up or down, world up is parallel to forward and the cross is zero, so a
    // z-axis vector signed by forward.y takes its place.
    if (right.x == 0 && right.y == 0 && right.z == 0) right = normalize(cross(Vec3(0, 0, -forward.y), forward));
    Camera& c = cam();
    c.eye = position;
    c.axisZ = forward;
    c.axisX = right;
    // Completes the left-handed frame; forward and right are unit and perpendicular, so no
    // normalizing is needed.
    c.axisY = cross(forward, right);
    rebuild();
    return 0;
}

Vec3 worldToScreen(const Vec3& world) {
    const Clip c = toClip(world);
    // A point in the eye's plane has no projection; z −1 marks it, outside the 0..1 depth range.
    if (std::abs(c.w) < 1e-9) return Vec3(0.0f, 0.0f, -1.0f);
    // Clip to pixels with y flipped: a point straight ahead lands at (kBackWidth/2,
    // kBackHeight/2).
    return Vec3(static_cast<float>((c.x / c.w + 1.0) * 0.5 * platform::kBackWidth),
                static_cast<float>((1.0 - c.y / c.w) * 0.5 * platform::kBackHeight), static_cast<float>(c.z / c.w));
}

bool isOutsideView(const Vec3& a, const Vec3& b) {
    // Outside when all eight corners lie beyond one and the same clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i pick b over a for x, y and z, so each corner is visited once.
        const Clip c = toClip(Vec3(i & 1 ? b.x : a.x, i & 2 ? b.y : a.y, i & 4 ? b.z : a.z));
        outside[0] += c.x < -c.w;
        outside[1] += c.x > c.w;
        outside[2] += c.y < -c.w;
        outside[3] += c.y > c.w;
        // Depth planes match build: z below 0 is before the near plane, z above w beyond the far
        // one.
        outside[4] += c.z < 0.0;
        outside[5] += c.z > c.w;
    }
    // A box whose corners lie past different planes still gives false even when none of it is in
    // view.
    return std::any_of(outside, outside + 6, [](int n) { return n == 8; });
}

int setLighting(int flag) {
    cam().lighting = flag != 0;
    return 0;
}

void setZBuffer(unsigned char flag) { gfx::setDepth(flag != 0); }

void createDirectionalLight(int flag, int* handle, const Vec3& direction) {
    // Only 0 and −1 go on: −1 + 1 = 0 and 0 + 1 = 1 pass, while −2 wraps to a huge unsigned value
    // and returns.
    if (!handle || static_cast<unsigned>(*handle + 1) > 1u) return;
    if (flag) {
        *handle = -1;
        return;
    }
    *handle = cam().nextLight++;
    // Stored normalized, so shade's dot products are cosines.
    cam().lights[*handle] = normalize(direction);
    refreshDirections(cam());
}

int deleteAllLights() {
    cam().lights.clear();
    refreshDirections(cam());
    return 0;
}

int drawBillboard(const Vec3& position, float cx, float cy, float size, float angle, int handle) {
    Region r;
    if (!region(handle, r) || r.w <= 0) return -1;
    // Height keeps the image's proportions: size 64 on a 32 x 16 image gives 64 x 32; with cx 0.5
    // and cy 0 the quad spans x −32..32 and y 0..32, standing on the position.
    const double width = size, height = static_cast<double>(size) * r.h / r.w;
    const double left = -cx * width, right = (1.0 - cx) * width;
    const double bottom = -cy * height, top = (1.0 - cy) * height;
    const double c = std::cos(angle), s = std::sin(angle);
    const Camera& cm = cam();
    // Local x right and y up on the camera's plane; a positive angle turns clockwise on screen.
    auto corner = [&](double x, double y, float u, float v) {
        // At angle π/2 the local (1, 0) goes to (0, −1): right turns to down, clockwise as seen.
        const double rx = x * c + y * s, ry = -x * s + y * c;
        const Vec3 p = add(position, add(scale(cm.axisX, static_cast<float>(rx)), scale(cm.axisY, static_cast<float>(ry))));
        return gfx::Vertex{p.x, p.y, p.z, u, v, drawstate::imageColour()};
    };
    const gfx::Vertex tl = corner(left, top, r.u0, r.v0), tr = corner(right, top, r.u1, r.v0),
                      br = corner(right, bottom, r.u1, r.v1), bl = corner(left, bottom, r.u0, r.v1);
    // Two triangles, top-left/top-right/bottom-right and top-left/bottom-right/bottom-left, tinted
    // by the image colour only, never shaded.
    const gfx::Vertex quad[6] = {tl, tr, br, tl, br, bl};
    gfx::Key key;
    key.texture = r.texture;
    addWorld(key, quad, 6);
    return 0;
}

int drawSphere(const Vec3& centre, float radius, int divisions, unsigned int diffuse, unsigned int, unsigned char fill) {
    if (!gfx::available()) return -1;
    // divisions 16 gives 16 slices and 8 stacks: 128 cells, so 768 vertices filled or 512 as
    // lines.
    const int slices = std::clamp(divisions, 3, 256), stacks = std::max(2, slices / 2);
    const uint32_t colour = drawstate::shapeColour(diffuse);
    auto point = [&](int stack, int slice, Vec3& normal) {
        // theta runs from the +y pole (0) to the −y pole (π); slice `slices` wraps onto the points
        // of slice 0.
        const double theta = 3.141592653589793 * stack / stacks, phi = 6.283185307179586 * slice / slices;
        normal = Vec3(static_cast<float>(std::sin(theta) * std::cos(phi)), static_cast<float>(std::cos(theta)),
                      static_cast<float>(std::sin(theta) * std::sin(phi)));
        return add(centre, scale(normal, radius));
    };
    auto vertex = [&](int stack, int slice) {
        Vec3 n;
        const Vec3 p = point(stack, slice, n);
        // Only filled spheres are shaded; the normal is the unit direction from the centre.
        return gfx::Vertex{p.x, p.y, p.z, 0, 0, fill ? shade(colour, n) : colour};
    };
    std::vector<gfx::Vertex> out;
    gfx::Key key;
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            const gfx::Vertex a = vertex(i, j), b = vertex(i, j + 1), c = vertex(i + 1, j + 1), d = vertex(i + 1, j);
            if (fill) {
                out.insert(out.end(), {a, b, c, a, c, d});
            } else {
                out.insert(out.end(), {a, b, a, d});  // a latitude and a longitude segment
            }
        }
    // Wire spheres send their segment pairs as lines; filled ones keep the key's default
    // primitive.
    if (!fill) key.primitive = gfx::Primitive::Lines;
    addWorld(key, out.data(), out.size());
    return 0;
}

void drawQuad3D(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, int handle) {
    const struct {
        const Vec3& p;
        float u, v;
    } corners[6] = {{p2, 0, 1}, {p3, 1, 1}, {p1, 0, 0}, {p0, 1, 0}, {p1, 0, 0}, {p3, 1, 1}};
    Vertex3D vertices[6];
    for (int i = 0; i < 6; ++i) {
        vertices[i].position = corners[i].p;
        vertices[i].diffuse = 0xFFFFFFFFu;
        vertices[i].u = corners[i].u;
        vertices[i].v = corners[i].v;
    }
    // transparent 1: drawn with the texture's alpha.
    drawTriangles3D(vertices, 2, handle, 1);
}

void drawTriangles3D(const Vertex3D* vertices, int triangleCount, int handle, int transparent) {
    Region r;
    if (!vertices || triangleCount <= 0 || !region(handle, r)) return;
    const uint32_t tint = drawstate::imageColour();
    static std::vector<gfx::Vertex> out;  // reused: shadows and ground marks draw every frame
    out.clear();
    for (int i = 0; i < triangleCount * 3; ++i) {
        const Vertex3D& v = vertices[i];
        // u and v in 0..1 map into the image's region: u 0.5 on a region spanning 0..0.5 of the
        // texture gives 0.25.
        out.push_back({v.position.x, v.position.y, v.position.z, r.u0 + v.u * (r.u1 - r.u0),
                       r.v0 + v.v * (r.v1 - r.v0), modulate(shade(v.diffuse, v.normal), tint)});
    }
    gfx::Key key;
    key.texture = r.texture;
    key.textureAlpha = transparent != 0;
    addWorld(key, out.data(), out.size());
}

}  // namespace LibHelper
