#pragma once
// The 3D camera, view test, lights and 3D primitives. Left-handed world, +y up;
// one view and one projection matrix (vertical field of view 60 degrees, 16:9)
// serve drawing, world-to-screen conversion and the view test alike.
#include <cstdint>
#include <vector>

#include "library/LibHelper/Vec3.h"

namespace LibHelper {

// A vertex of the textured 3D triangles.
struct Vertex3D {
    Vec3 position;
    Vec3 normal;
    uint32_t diffuse = 0;   // bytes red, green, blue, alpha from the lowest
    uint32_t specular = 0;
    float u = 0.0f, v = 0.0f;
    float su = 0.0f, sv = 0.0f;
};

int setCameraNearFar(float nearZ, float farZ);
// Vertical (positive looks down), horizontal (positive turns right) and twist, radians.
int setCameraPositionAndAngle(const Vec3& position, float vertical, float horizontal, float twist);
int setCameraPositionAndTarget(const Vec3& position, const Vec3& target);
// Screen x, y in pixels and depth z, 0 at the near plane and 1 at the far plane.
Vec3 worldToScreen(const Vec3& world);
// True when the whole box with these opposite corners lies outside the view.
bool isOutsideView(const Vec3& corner1, const Vec3& corner2);
int setLighting(int flag);
void setZBuffer(unsigned char flag);
// Leaves a valid handle alone; otherwise -1 when flag is set, else a new light.
void createDirectionalLight(int flag, int* handle, const Vec3& direction);
int deleteAllLights();

// The point (cx, cy) of the image (0..1 from the left and from the bottom) sits at
// the position; the image is size wide and keeps its proportions.
int drawBillboard(const Vec3& position, float cx, float cy, float size, float angle, int handle);
int drawSphere(const Vec3& centre, float radius, int divisions, unsigned int diffuse, unsigned int specular,
               unsigned char fill);
// The image's top-right corner on p0, top-left on p1, bottom-left on p2, bottom-right on p3.
void drawQuad3D(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, int handle);
void drawTriangles3D(const Vertex3D* vertices, int triangleCount, int handle, int transparent);

// ---- for the other platform modules (model drawing) ----
namespace camera {
const Matrix& view();
const Matrix& projection();
const Matrix& viewProjection();
bool lighting();
// Directions of the lights that exist.
const std::vector<Vec3>& lightDirections();
}  // namespace camera

}  // namespace LibHelper
