#pragma once
// The one GL renderer behind the 2D and 3D wrappers. Geometry is collected into
// a batch and goes out as one draw call until something it shares changes:
// texture, space, primitive, texture-alpha use, or any state set below (each
// setter flushes only when its value really changes). Colours, brightness and
// blend parameters ride on the vertices.
#include <cstddef>
#include <cstdint>

namespace LibHelper::gfx {

struct Vertex {
    float x, y, z;
    float u, v;
    uint32_t colour;  // bytes red, green, blue, alpha from the lowest
};

constexpr uint32_t packColour(int r, int g, int b, int a) {
    return static_cast<uint32_t>(r & 255) | static_cast<uint32_t>(g & 255) << 8 |
           static_cast<uint32_t>(b & 255) << 16 | static_cast<uint32_t>(a & 255) << 24;
}

// Screen: x, y in target pixels. World: positions go through the camera matrices.
enum class Space : uint8_t { Screen, World };
enum class Primitive : uint8_t { Triangles, Lines };

struct Key {
    unsigned texture = 0;  // GL texture; 0 draws plain white
    Space space = Space::Screen;
    Primitive primitive = Primitive::Triangles;
    bool textureAlpha = true;  // false: the texture counts as opaque
    bool operator==(const Key&) const = default;
};

// False while there is no GL context to draw with.
bool available();
// Releases the batch's GL objects (the context is about to go).
void shutDown();
void add(const Key& key, const Vertex* vertices, size_t count);
Vertex* addQuadSlow(const Key& key);

// While a batch holds quads alone, the room left in it: a quad with the batch's
// key is then written straight in with no call (sprites by the thousand).
struct QuadWindow {
    Vertex* next = nullptr;
    Vertex* end = nullptr;  // null while closed
    Key key;
};
extern QuadWindow g_quadWindow;

// Two triangles over corners 0-1-2 and 0-2-3: returns the four vertices to fill
// (before any other call here), or null when there is nothing to draw with.
inline Vertex* addQuad(const Key& key) {
    QuadWindow& w = g_quadWindow;
    if (w.end - w.next >= 4 && key == w.key) [[likely]] {
        Vertex* quad = w.next;
        w.next += 4;
        return quad;
    }
    return addQuadSlow(key);
}
// Room for `count` quads in a row, each as addQuad's (null when there is nothing to
// draw with): many quads of one key written in one loop.
Vertex* addQuads(const Key& key, size_t count);
void flush();
// A texture made larger (or replaced by a larger copy), its pixels at the same place:
// the batch being collected draws from it with coordinates scaled to fit, so the
// change does not cut the batch.
void retexture(unsigned from, unsigned to, float uScale, float vScale);
// flush, then the translucent texels of 3D pictures that wait for the world
// behind them: everything asked for is in its target. Before reading or
// changing pixels or textures.
void finish();

// Blend mode as the game numbers it: 0 normal, 1 alpha, 2 additive; and 3 for
// premultiplied colours (source plus destination times one minus source alpha).
constexpr int kBlendPremultiplied = 3;
void setBlendMode(int mode);
int blendMode();
// 0 nearest, 1 bilinear, 2 anisotropic.
void setFilter(int mode);
int filter();
// Draw target: framebuffer 0 means the back screen.
void setTarget(unsigned framebuffer, int width, int height);
unsigned targetFramebuffer();
int targetWidth();
int targetHeight();
// Clip rectangle in target pixels, x2 and y2 exclusive.
void setClip(int x1, int y1, int x2, int y2);
// Depth test and write for World geometry.
void setDepth(bool on);
bool depth();
// Row-vector view * projection (16 floats, row by row) for World geometry.
void setWorldMatrix(const float* viewProjection);

// For code that draws with GL itself (user shaders, models): flushes, then
// binds the target with its viewport, clip, blend and, for World, depth state.
void applyState(Space space);
void countDrawCall();
// The sampler object of the current filter mode.
unsigned sampler();
uint64_t drawCallCount();
// The batch being collected: changes whenever a flush sends one out.
uint64_t pendingBatch();

// Releases the GL objects (the context is about to go).
void release();

// Pixels filled, counted by layer while counting is on (benchmarks): the area of
// every triangle drawn, clipped to its target, as rasterised (texels that turn out
// clear still cost their fragment). Models count the samples that pass.
enum class FillLayer { Clear, Screen, World, Model, Shader, Present, Count };
void setFillCounting(bool on);
bool fillCounting();
void countFill(FillLayer layer, double pixels);
// Totals since counting was last switched on.
const double* fillCounts();

}  // namespace LibHelper::gfx
