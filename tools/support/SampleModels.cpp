#include "SampleModels.h"

#include <cmath>
#include <filesystem>
#include <map>

#include "Application/Vocabulary/StageModelPaths.h"
#include "MV1Writer.h"
#include "SampleCampLayout.h"
#include "SampleImages.h"
#include "SampleStyle.h"

namespace tools {


namespace {

using namespace mv1w;

constexpr float kStageSize = 4000;   // floor across, world units
constexpr float kWallHeight = 500;
constexpr float kDistantSize = 16000;
constexpr float kDistantHeight = 2500;

bool isDistantOnly(const std::string& file) {
    bool distant = false;
    for (const StageModelPath& p : STAGE_MODEL_PATHS) {
        if (p.model == file || p.collision == file) return false;
        if (p.distant == file) distant = true;
    }
    return distant;
}

Vertex vertex(float x, float y, float z, float nx, float ny, float nz, float u, float v) {
    Vertex out;
    out.pos[0] = x, out.pos[1] = y, out.pos[2] = z;
    out.normal[0] = nx, out.normal[1] = ny, out.normal[2] = nz;
    out.uv[0] = u, out.uv[1] = v;
    return out;
}

// A quad of four corners in order round it, with one normal.
void quad(Mesh& m, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// The floor, tiled `repeat` times by its texture, in cells x cells quads.
Mesh floorMesh(float size, int cells, float repeat, int material) {
    Mesh m;
    m.material = material;
    m.cullMode = 0;
    const float h = size / 2, step = size / static_cast<float>(cells);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const float x0 = -h + static_cast<float>(x) * step, z0 = -h + static_cast<float>(z) * step;
            const float u0 = repeat * static_cast<float>(x) / static_cast<float>(cells), u1 = u0 + repeat / static_cast<float>(cells);
            const float v0 = repeat * static_cast<float>(z) / static_cast<float>(cells), v1 = v0 + repeat / static_cast<float>(cells);
            quad(m, vertex(x0, 0, z0, 0, 1, 0, u0, v0), vertex(x0, 0, z0 + step, 0, 1, 0, u0, v1),
                 vertex(x0 + step, 0, z0 + step, 0, 1, 0, u1, v1), vertex(x0 + step, 0, z0, 0, 1, 0, u1, v0));
        }
    return m;
}

// Four walls round a square, facing in.
Mesh wallMesh(float size, float height, float repeat, int material) {
    Mesh m;
    m.material = material;
    m.cullMode = 0;
    const float h = size / 2;
    struct Side {
        float x0, z0, x1, z1, nx, nz;
    };
    const Side sides[] = {{-h, -h, h, -h, 0, 1}, {h, -h, h, h, -1, 0}, {h, h, -h, h, 0, -1}, {-h, h, -h, -h, 1, 0}};
    for (const Side& s : sides)
        quad(m, vertex(s.x0, 0, s.z0, s.nx, 0, s.nz, 0, 1), vertex(s.x0, height, s.z0, s.nx, 0, s.nz, 0, 0),
             vertex(s.x1, height, s.z1, s.nx, 0, s.nz, repeat, 0), vertex(s.x1, 0, s.z1, s.nx, 0, s.nz, repeat, 1));
    return m;
}

// A closed box at (cx, cz) from height y0 up by sy; its faces show the rows v0..v1
// of its picture.
Mesh boxMesh(float cx, float cz, float sx, float sy, float sz, int material, float y0 = 0, float v0 = 0, float v1 = 1) {
    Mesh m;
    m.material = material;
    m.cullMode = 0;
    const float x0 = cx - sx / 2, x1 = cx + sx / 2, z0 = cz - sz / 2, z1 = cz + sz / 2, top = y0 + sy;
    quad(m, vertex(x0, top, z0, 0, 1, 0, 0, v0), vertex(x0, top, z1, 0, 1, 0, 0, v1), vertex(x1, top, z1, 0, 1, 0, 1, v1),
         vertex(x1, top, z0, 0, 1, 0, 1, v0));
    quad(m, vertex(x0, y0, z0, 0, 0, -1, 0, v1), vertex(x0, top, z0, 0, 0, -1, 0, v0), vertex(x1, top, z0, 0, 0, -1, 1, v0),
         vertex(x1, y0, z0, 0, 0, -1, 1, v1));
    quad(m, vertex(x1, y0, z1, 0, 0, 1, 0, v1), vertex(x1, top, z1, 0, 0, 1, 0, v0), vertex(x0, top, z1, 0, 0, 1, 1, v0),
         vertex(x0, y0, z1, 0, 0, 1, 1, v1));
    quad(m, vertex(x0, y0, z1, -1, 0, 0, 0, v1), vertex(x0, top, z1, -1, 0, 0, 0, v0), vertex(x0, top, z0, -1, 0, 0, 1, v0),
         vertex(x0, y0, z0, -1, 0, 0, 1, v1));
    quad(m, vertex(x1, y0, z0, 1, 0, 0, 0, v1), vertex(x1, top, z0, 1, 0, 0, 0, v0), vertex(x1, top, z1, 1, 0, 0, 1, v0),
         vertex(x1, y0, z1, 1, 0, 0, 1, v1));
    return m;
}

// Adds the triangles of one mesh to another.
void append(Mesh& into, const Mesh& from) {
    const auto base = static_cast<uint32_t>(into.vertices.size());
    into.vertices.insert(into.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (const uint32_t i : from.indices) into.indices.push_back(base + i);
}

// A triangle with one normal.
void triangle(Mesh& m, const Vertex& a, const Vertex& b, const Vertex& c) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c});
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

// A ridge tent on the floor at (cx, cz): its ridge runs along z, the cloth
// reaches the ground on both sides; the front and back are closed.
void tentMesh(Mesh& m, float cx, float cz, float sx, float sy, float sz) {
    const float x0 = cx - sx / 2, x1 = cx + sx / 2, z0 = cz - sz / 2, z1 = cz + sz / 2;
    const float slope = std::sqrt(sy * sy + sx * sx / 4);
    const float nx = sy / slope, ny = sx / 2 / slope;
    quad(m, vertex(x0, 0, z0, -nx, ny, 0, 0, 1), vertex(cx, sy, z0, -nx, ny, 0, 0, 0),
         vertex(cx, sy, z1, -nx, ny, 0, 1, 0), vertex(x0, 0, z1, -nx, ny, 0, 1, 1));
    quad(m, vertex(x1, 0, z1, nx, ny, 0, 0, 1), vertex(cx, sy, z1, nx, ny, 0, 0, 0),
         vertex(cx, sy, z0, nx, ny, 0, 1, 0), vertex(x1, 0, z0, nx, ny, 0, 1, 1));
    // The ends show the door flap: the lower middle of the cloth picture.
    triangle(m, vertex(x0, 0, z0, 0, 0, -1, 0, 1), vertex(x1, 0, z0, 0, 0, -1, 1, 1),
             vertex(cx, sy, z0, 0, 0, -1, 0.5f, 0));
    triangle(m, vertex(x1, 0, z1, 0, 0, 1, 0, 1), vertex(x0, 0, z1, 0, 0, 1, 1, 1),
             vertex(cx, sy, z1, 0, 0, 1, 0.5f, 0));
}

// A round shape about the y axis at (cx, cz) from radius r0 at y0 to r1 at y1
// (a cone when r1 is 0), mapped to the rows v0..v1 of its picture; `sides` flat
// sides, the first corner `turn` radians round from +x.
void roundMesh(Mesh& m, float cx, float cz, float y0, float y1, float r0, float r1, float v0, float v1, int sides = 10,
               float turn = 0) {
    const float rise = (r0 - r1) / (y1 - y0);
    for (int i = 0; i < sides; ++i) {
        const float a0 = turn + 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = turn + 2 * 3.14159265f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const float u0 = static_cast<float>(i) / static_cast<float>(sides), u1 = static_cast<float>(i + 1) / static_cast<float>(sides);
        auto at = [&](float a, float r, float y, float u, float v) {
            const float len = std::sqrt(1 + rise * rise);
            return vertex(cx + r * std::cos(a), y, cz + r * std::sin(a), std::cos(a) / len, rise / len,
                          std::sin(a) / len, u, v);
        };
        quad(m, at(a0, r0, y0, u0, v1), at(a0, r1, y1, u0, v0), at(a1, r1, y1, u1, v0), at(a1, r0, y0, u1, v1));
    }
}

// A flat ring on the ground at (cx, cz) from radius r0 to r1, `y` over it; its picture
// runs round it `repeat` times, its rows from the inner edge (top) to the outer (bottom).
void ringMesh(Mesh& m, float cx, float cz, float r0, float r1, float y, int sides, float repeat) {
    for (int i = 0; i < sides; ++i) {
        const float a0 = 2 * 3.14159265f * static_cast<float>(i) / static_cast<float>(sides);
        const float a1 = 2 * 3.14159265f * static_cast<float>(i + 1) / static_cast<float>(sides);
        const float u0 = repeat * static_cast<float>(i) / static_cast<float>(sides);
        const float u1 = repeat * static_cast<float>(i + 1) / static_cast<float>(sides);
        auto at = [&](float a, float r, float u, float v) {
            return vertex(cx + r * std::cos(a), y, cz + r * std::sin(a), 0, 1, 0, u, v);
        };
        quad(m, at(a0, r0, u0, 0), at(a0, r1, u0, 1), at(a1, r1, u1, 1), at(a1, r0, u1, 0));
    }
}

// A log of radius r from point a to point b (x, y, z each), six-sided, its bark
// in the rows v0..v1 of its picture along its length.
void logMesh(Mesh& m, const float a[3], const float b[3], float r, float v0, float v1) {
    float axis[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]};
    const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    for (float& c : axis) c /= length;
    // Two directions across the log: one level with the ground, one over it.
    float side[3] = {-axis[2], 0, axis[0]};
    float sideLength = std::sqrt(side[0] * side[0] + side[2] * side[2]);
    if (sideLength < 1e-4f) side[0] = 1, side[2] = 0, sideLength = 1;
    side[0] /= sideLength, side[2] /= sideLength;
    const float over[3] = {axis[1] * side[2] - axis[2] * side[1], axis[2] * side[0] - axis[0] * side[2],
                           axis[0] * side[1] - axis[1] * side[0]};
    constexpr int kSides = 6;
    for (int i = 0; i < kSides; ++i) {
        auto at = [&](int k, const float p[3], float v) {
            const float t = 2 * 3.14159265f * static_cast<float>(k) / kSides;
            float n[3];
            for (int j = 0; j < 3; ++j) n[j] = std::cos(t) * side[j] + std::sin(t) * over[j];
            return vertex(p[0] + r * n[0], p[1] + r * n[1], p[2] + r * n[2], n[0], n[1], n[2],
                          static_cast<float>(k) / kSides, v);
        };
        quad(m, at(i, a, v1), at(i, b, v0), at(i + 1, b, v0), at(i + 1, a, v1));
    }
}

// A campfire at (cx, cz): a ring of stones, a glowing bed of embers, logs
// leaning in over it and a cluster of flames rising from the middle.
void campfireMesh(Mesh& m, float cx, float cz) {
    constexpr float kPi = 3.14159265f;
    for (int i = 0; i < 11; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 11;
        roundMesh(m, cx + 27 * std::cos(a), cz + 27 * std::sin(a), 0, 7, 6.5f, 3.5f, 0.5f, 1.0f, 6, a);
    }
    roundMesh(m, cx, cz, 0, 2.5f, 24, 0, 0.375f, 0.5f, 12);  // embers
    for (int i = 0; i < 5; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 5 + 0.3f;
        const float foot[3] = {cx + 21 * std::cos(a), 1.5f, cz + 21 * std::sin(a)};
        const float head[3] = {cx + 3 * std::cos(a + 0.4f), 20, cz + 3 * std::sin(a + 0.4f)};
        logMesh(m, foot, head, 2.6f, 0.25f, 0.375f);
    }
    // Flames: a tall one in the middle and smaller tongues round it, each
    // swelling from its base before it narrows to a tip.
    const struct {
        float dx, dz, r, h;
    } flames[] = {{0, 0, 9, 40}, {6, 4, 5.5f, 27}, {-6, 3, 5, 24}, {1, -7, 5.5f, 29}, {-3, -4, 4.5f, 21}};
    for (const auto& f : flames) {
        roundMesh(m, cx + f.dx, cz + f.dz, 2, 2 + f.h * 0.25f, f.r * 0.7f, f.r, 0.19f, 0.25f, 8);
        roundMesh(m, cx + f.dx, cz + f.dz, 2 + f.h * 0.25f, 2 + f.h, f.r, 0, 0.0f, 0.19f, 8);
    }
}

// A stone lantern filling a footprint of sx by sx, sy high: a plinth, a post, the
// lit fire box (the upper rows of its picture), a roof and a knob on top.
Mesh stoneLanternMesh(float cx, float cz, float sx, float sy) {
    Mesh m;
    m.cullMode = 0;
    append(m, boxMesh(cx, cz, sx * 0.9f, sy * 0.08f, sx * 0.9f, 0, 0, 0.5f, 1.0f));
    append(m, boxMesh(cx, cz, sx * 0.55f, sy * 0.06f, sx * 0.55f, 0, sy * 0.08f, 0.5f, 1.0f));
    append(m, boxMesh(cx, cz, sx * 0.3f, sy * 0.38f, sx * 0.3f, 0, sy * 0.14f, 0.5f, 1.0f));
    append(m, boxMesh(cx, cz, sx * 0.62f, sy * 0.05f, sx * 0.62f, 0, sy * 0.52f, 0.5f, 1.0f));
    append(m, boxMesh(cx, cz, sx * 0.5f, sy * 0.2f, sx * 0.5f, 0, sy * 0.57f, 0.0f, 0.5f));
    roundMesh(m, cx, cz, sy * 0.77f, sy * 0.93f, sx * 0.64f, sx * 0.08f, 0.5f, 1.0f, 4, 3.14159265f / 4);
    roundMesh(m, cx, cz, sy * 0.93f, sy, sx * 0.08f, 0, 0.5f, 0.6f, 6);
    return m;
}

// A tree: a trunk (the lower rows of the tree picture) under two cones of leaves (the upper rows).
void treeMesh(Mesh& m, float cx, float cz, float height) {
    roundMesh(m, cx, cz, 0, height * 0.3f, height * 0.06f, height * 0.05f, 0.55f, 1.0f);
    roundMesh(m, cx, cz, height * 0.2f, height * 0.7f, height * 0.28f, height * 0.08f, 0.0f, 0.5f);
    roundMesh(m, cx, cz, height * 0.5f, height, height * 0.2f, 0, 0.0f, 0.5f);
}

Material material(const std::string& name, int texture) {
    Material mat;
    mat.name = name;
    mat.texture = texture;
    return mat;
}

// Texture pictures: tiled ground materials, stone or timber walls, hills for distant views.
enum class Ground { Grass, Stone, Planks, Earth };

Ground groundOf(const std::string& stage) {
    for (const char* s : {"Camp", "Bamboo", "Arashi"})
        if (stage.find(s) != std::string::npos) return Ground::Grass;
    for (const char* s : {"Bridge", "Togetsukyo"})
        if (stage.find(s) != std::string::npos) return Ground::Planks;
    for (const char* s : {"Kiyomizu", "Pagoda", "Fushimi", "area"})
        if (stage.find(s) != std::string::npos) return Ground::Stone;
    return Ground::Earth;
}

// Speckles of lighter and darker ground, the same every run.
void speckle(Canvas& c, Colour base, int count, float spread, uint32_t seed) {
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const double x = (seed >> 8) % static_cast<uint32_t>(c.width());
        seed = seed * 1664525u + 1013904223u;
        const double y = (seed >> 8) % static_cast<uint32_t>(c.height());
        const float t = static_cast<float>((seed >> 4) % 100) / 100.0f;
        c.fillCircle(x, y, 1.0 + t * 2.5, mix(base, t > 0.5f ? Colour{255, 255, 255, 255} : Colour{0, 0, 0, 255}, spread * (t - 0.5f) * 2 * (t > 0.5f ? 1 : -1)));
    }
}

// The floor texture repeats across the stage, so each material tiles seamlessly.
Canvas floorTexture(const std::string& stage) {
    Canvas c(256, 256);
    cairo_t* cr = c.cr();
    switch (groundOf(stage)) {
        case Ground::Grass: {
            // A light, calm meadow: the dark-outlined figures stand out on it.
            const Colour base{92, 132, 70, 255};
            c.fillRect(0, 0, 256, 256, base);
            speckle(c, base, 220, 0.12f, 11);
            uint32_t seed = 5;
            for (int i = 0; i < 140; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const double x = (seed >> 8) % 256, y = (seed >> 16) % 256;
                c.line(x, y, x + ((seed >> 4) % 7) - 3.0, y - 6 - (seed % 5), 1.5, {120, 160, 86, 150});
            }
            break;
        }
        case Ground::Stone: {
            c.fillRect(0, 0, 256, 256, {70, 70, 82, 255});
            for (int row = 0; row < 4; ++row)
                for (int col = 0; col < 3; ++col) {
                    const double x = col * 86 + (row % 2) * 43 - 43, y = row * 64;
                    for (double dx : {0.0, 256.0}) {
                        cairo_rectangle(cr, x + dx + 3, y + 3, 80, 58);
                        setColour(cr, hsv(230, 0.08f, 0.42f + 0.05f * static_cast<float>((row * 3 + col) % 3)));
                        cairo_fill(cr);
                    }
                }
            speckle(c, {110, 110, 120, 255}, 300, 0.2f, 17);
            break;
        }
        case Ground::Planks: {
            for (int i = 0; i < 8; ++i) {
                c.fillRect(0, i * 32, 256, 32, hsv(28, 0.5f, 0.36f + 0.04f * static_cast<float>(i % 3)));
                c.fillRect(0, i * 32, 256, 2, {40, 26, 18, 255});
                for (int k = 0; k < 3; ++k) c.line(0, i * 32 + 8 + k * 8, 256, i * 32 + 9 + k * 8, 1, {70, 46, 30, 120});
                c.fillCircle((i * 97) % 256, i * 32 + 16, 2.5, {40, 30, 24, 255});
            }
            break;
        }
        case Ground::Earth: {
            const Colour base{104, 82, 60, 255};
            c.fillRect(0, 0, 256, 256, base);
            speckle(c, base, 700, 0.3f, 23);
            break;
        }
    }
    return c;
}

Canvas wallTexture(float hue) {
    Canvas c(256, 128, hsv(hue, 0.12f, 0.36f));
    for (int row = 0; row < 4; ++row)
        for (int x = -64 + (row % 2) * 32; x < 256; x += 64) {
            cairo_t* cr = c.cr();
            cairo_rectangle(cr, x + 2, row * 32 + 2, 60, 28);
            setColour(cr, hsv(hue, 0.1f, 0.44f + 0.04f * static_cast<float>((x / 64 + row) % 3)));
            cairo_fill(cr);
        }
    return c;
}

// The hue of each distant view's sky: a green mist over the bamboo, a morning over
// the bridge, a night over its far end, dusk at the temples, evening at the shrine.
float skyHue(const std::string& folder, float fallback) {
    static const std::pair<const char*, float> kSkies[] = {
        {"BambooForest", 110}, {"NumberBridgeEX", 235}, {"NumberBridge", 200}, {"KiyomizuTemple", 25},
        {"ThreeStoriedPagoda", 280}, {"FushimiInariShrine", 0}};
    for (const auto& [name, hue] : kSkies)
        if (folder == name) return hue;
    return fallback;
}

// A sky of the hue over a row of hills.
Canvas hillTexture(float hue) {
    Canvas c(512, 128);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 128);
    addStop(g, 0, hsv(hue, 0.55f, 0.3f));
    addStop(g, 1, hsv(hue + 20, 0.3f, 0.8f));
    cairo_rectangle(cr, 0, 0, 512, 128);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 0, 128);
    for (int x = 0; x <= 512; x += 4)
        cairo_line_to(cr, x, 70 + 25 * std::sin(x * 0.0368) + 12 * std::sin(x * 0.11));
    cairo_line_to(cr, 512, 128);
    cairo_close_path(cr);
    setColour(cr, hsv(hue + 150, 0.3f, 0.3f));
    cairo_fill(cr);
    return c;
}

// Striped canvas cloth; the lower middle is the door flap the tent's ends show.
Canvas tentTexture(float hue) {
    Canvas c(128, 128);
    for (int i = 0; i < 8; ++i)
        c.fillRect(i * 16, 0, 16, 128, i % 2 ? hsv(hue, 0.55f, 0.75f) : Colour{236, 224, 196, 255});
    c.fillRect(0, 0, 128, 6, hsv(hue, 0.6f, 0.45f));
    c.fillPolygon({64, 52, 44, 128, 84, 128}, {70, 48, 36, 255});
    c.line(64, 52, 64, 128, 2, {40, 28, 20, 255});
    return c;
}

// Leaves above (rows 0-63), bark below (rows 64-127).
Canvas treeTexture(float hue) {
    Canvas c(128, 128);
    const Colour leaves = hsv(hue, 0.55f, 0.42f);
    c.fillRect(0, 0, 128, 64, leaves);
    speckle(c, leaves, 160, 0.35f, 31);
    c.fillRect(0, 64, 128, 64, {96, 66, 44, 255});
    for (int x = 4; x < 128; x += 11) c.line(x, 64, x + 3, 128, 2, {64, 42, 30, 255});
    return c;
}

// Rows y0..y1 across the canvas in a top-to-bottom gradient through three colours.
void verticalBand(Canvas& c, double y0, double y1, Colour top, Colour middle, Colour bottom) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* band = cairo_pattern_create_linear(0, y0, 0, y1);
    addStop(band, 0, top);
    addStop(band, 0.5, middle);
    addStop(band, 1, bottom);
    cairo_rectangle(cr, 0, y0, c.width(), y1 - y0);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
}

// The campfire's picture in bands: the flame (rows 0-31, its tip at the top), bark
// along the logs (rows 32-47), the bed of embers from its glowing middle out
// (rows 48-63) and the stones of the ring (rows 64-127, their tops at row 64).
Canvas fireTexture() {
    Canvas c(128, 128, {90, 86, 92, 255});
    verticalBand(c, 0, 24, {255, 226, 120, 255}, {255, 150, 40, 255}, {240, 96, 28, 255});
    verticalBand(c, 24, 32, {240, 96, 28, 255}, {210, 60, 22, 255}, {150, 36, 18, 255});
    c.fillRect(0, 32, 128, 16, {92, 60, 38, 255});
    for (int x = 2; x < 128; x += 7) c.line(x, 32, x + 1, 48, 1.5, {58, 36, 24, 255});
    for (int x = 10; x < 128; x += 29) c.fillEllipse(x, 40, 3, 2, {50, 30, 20, 255});
    verticalBand(c, 48, 64, {255, 236, 140, 255}, {240, 110, 40, 255}, {70, 42, 32, 255});
    for (int i = 0; i < 12; ++i) c.fillCircle(i * 11 + 5, 52 + (i * 5) % 8, 1.5, {255, 250, 200, 255});
    verticalBand(c, 64, 128, {176, 172, 178, 255}, {128, 124, 134, 255}, {84, 80, 90, 255});
    speckle(c, {120, 118, 128, 255}, 90, 0.25f, 53);
    c.fillRect(0, 60, 128, 4, {70, 42, 32, 255});
    return c;
}

// The save point's step: a blue rune ring on its top (rows 0-63, the middle at
// the top), worn stone on its side (rows 64-127).
Canvas runeTexture() {
    Canvas c(128, 128, {120, 118, 136, 255});
    c.fillRect(0, 0, 128, 64, {70, 90, 130, 255});
    c.fillRect(0, 36, 128, 6, {150, 220, 255, 255});
    for (int x = 6; x < 128; x += 16) c.fillCircle(x, 50, 3, {190, 240, 255, 255});
    c.fillRect(0, 60, 128, 4, {60, 58, 72, 255});
    speckle(c, {120, 118, 136, 255}, 120, 0.2f, 41);
    return c;
}

// The camp's fence: upright logs with sharpened tops against a dusk sky.
Canvas palisadeTexture() {
    Canvas c(256, 128);
    style::verticalGradient(c, {60, 52, 96, 255}, {230, 150, 110, 255});
    for (int i = 0; i < 8; ++i) {
        const double x = i * 32.0, top = 24 + (i * 7 % 3) * 4;
        const Colour wood = hsv(28, 0.5f, 0.34f + 0.05f * static_cast<float>(i % 3));
        c.fillPolygon({static_cast<float>(x + 2), 128, static_cast<float>(x + 2), static_cast<float>(top + 10),
                       static_cast<float>(x + 16), static_cast<float>(top), static_cast<float>(x + 30),
                       static_cast<float>(top + 10), static_cast<float>(x + 30), 128},
                      wood);
        c.line(x + 8, top + 16, x + 8, 128, 2, {50, 32, 22, 160});
    }
    c.fillRect(0, 84, 256, 8, {70, 46, 30, 255});
    return c;
}

// The bridge's side: a red railing over the river, a blue sky and far hills behind.
Canvas railingTexture() {
    Canvas c(256, 128);
    style::verticalGradient(c, {110, 170, 230, 255}, {200, 226, 240, 255});
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, 80);
    for (int x = 0; x <= 256; x += 4) cairo_line_to(cr, x, 62 - 14 * std::sin(x * 2 * 3.14159265 / 256));
    cairo_line_to(cr, 256, 80);
    cairo_close_path(cr);
    setColour(cr, {90, 130, 110, 255});
    cairo_fill(cr);
    c.fillRect(0, 80, 256, 48, {60, 110, 150, 255});
    for (int i = 0; i < 6; ++i) c.line(i * 48 + 4, 96 + (i % 3) * 9, i * 48 + 30, 96 + (i % 3) * 9, 2, {170, 210, 235, 200});
    const Colour red{190, 50, 40, 255}, dark{120, 30, 26, 255};
    c.fillRect(0, 84, 256, 8, red);
    c.fillRect(0, 108, 256, 6, red);
    c.fillRect(0, 92, 256, 2, dark);
    for (int x = 0; x < 256; x += 64) {
        c.fillRect(x + 2, 72, 12, 56, red);
        c.fillRect(x, 68, 16, 6, {220, 180, 70, 255});
        c.fillRect(x + 12, 76, 2, 52, dark);
    }
    return c;
}

// Red lacquered wood with a gold band, for the bridge's rails and posts.
Canvas lacquerTexture() {
    Canvas c(64, 64, {180, 46, 36, 255});
    for (int i = 0; i < 6; ++i) c.line(0, 5 + i * 10, 64, 7 + i * 10, 1.5, {150, 36, 30, 255});
    c.fillRect(0, 0, 64, 6, {222, 184, 80, 255});
    return c;
}

// A stone lantern: its fire box (rows 0-63), a warm lit window in a stone frame,
// over plain weathered stone (rows 64-127).
Canvas lanternTexture() {
    Canvas c(128, 128, {132, 128, 120, 255});
    speckle(c, {132, 128, 120, 255}, 160, 0.22f, 61);
    for (int y = 76; y < 128; y += 17) c.line(0, y, 128, y + 2, 1, {96, 92, 88, 140});
    c.fillRect(20, 8, 88, 48, {64, 44, 32, 255});
    style::glow(c, 64, 32, 52, {255, 200, 110, 255});
    c.fillRect(26, 14, 76, 36, {255, 214, 130, 255});
    style::glow(c, 64, 32, 26, {255, 250, 220, 255});
    c.fillRect(62, 14, 4, 36, {70, 48, 34, 255});
    c.fillRect(26, 30, 76, 3, {70, 48, 34, 255});
    return c;
}

// The story spot's ring of light, across its width from the inner edge (top) to the
// outer (bottom): out of the grass into a warm glow, a bright line, back to the grass;
// small sparks ride the line.
Canvas glowTexture() {
    Canvas c(256, 64);
    cairo_t* cr = c.cr();
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, 64);
    const Colour grass{92, 132, 70, 255};
    addStop(band, 0.0, grass);
    addStop(band, 0.45, {214, 196, 110, 255});
    addStop(band, 0.66, {255, 246, 200, 255});
    addStop(band, 0.72, {255, 255, 240, 255});
    addStop(band, 0.8, {250, 210, 120, 255});
    addStop(band, 1.0, grass);
    cairo_rectangle(cr, 0, 0, 256, 64);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    for (int x = 16; x < 256; x += 32) style::diamond(c, x, 45, 5, {255, 255, 230, 255});
    return c;
}

Canvas propTexture(const std::string& picture, float hue) {
    if (picture == "tent") return tentTexture(hue);
    if (picture == "tree") return treeTexture(110);
    if (picture == "fire") return fireTexture();
    if (picture == "rail") return lacquerTexture();
    if (picture == "glow") return glowTexture();
    return lanternTexture();
}

// Where a stage model stands, for its walls and props.
enum class Place { Camp, Bridge, Other };

Place placeOf(const std::string& file) {
    if (file.find("CampArea") != std::string::npos) return Place::Camp;
    if (file.find("TogetsukyoBridge") != std::string::npos) return Place::Bridge;
    return Place::Other;
}

// A prop of a stage: one part of the model with its picture; a solid one is in
// the collision model too. Props stand off the paths the camp's and the bridge's
// people and events lie on (model units; the stage is drawn at twice this size).
struct Prop {
    std::string name;
    std::string picture;
    Mesh mesh;
    bool solid = true;
};

std::vector<Prop> propsOf(Place place) {
    std::vector<Prop> props;
    if (place == Place::Camp) {
        // The opening view looks from behind the camp's middle towards the story spot:
        // two tents at its sides, a row of smaller ones with young pines between them
        // and the fence behind, all low enough to stand whole in the frame. Three
        // more tents stand out of the way at the far sides.
        Prop tents{"tents", "tent", {}};
        for (const auto& [x, z] : {std::pair{-300.f, 340.f}, {345.f, 420.f}})
            tentMesh(tents.mesh, x, z, 80, 62, 110);
        for (const auto& [x, z] : {std::pair{-375.f, 720.f}, {-125.f, 730.f}, {190.f, 730.f}, {575.f, 720.f}})
            tentMesh(tents.mesh, x, z, 70, 50, 90);
        for (const auto& [x, z] : {std::pair{-1050.f, 250.f}, {1050.f, 350.f}, {1050.f, -250.f}})
            tentMesh(tents.mesh, x, z, 150, 115, 180);
        props.push_back(std::move(tents));
        Prop trees{"trees", "tree", {}};
        const struct {
            float x, z, height;
        } pines[] = {{-525, 720, 70}, {-210, 715, 70}, {360, 740, 65}};
        for (const auto& p : pines) treeMesh(trees.mesh, p.x, p.z, p.height);
        for (int i = 0; i < 9; ++i) treeMesh(trees.mesh, -1600.f + 400.f * static_cast<float>(i), 1500.f + static_cast<float>(i % 2) * 150.f, 320);
        for (int i = 0; i < 6; ++i) {
            treeMesh(trees.mesh, -1500.f - static_cast<float>(i % 2) * 150.f, 1000.f - 450.f * static_cast<float>(i), 300);
            treeMesh(trees.mesh, 1500.f + static_cast<float>(i % 2) * 150.f, 1000.f - 450.f * static_cast<float>(i), 300);
        }
        // A fence of sharpened logs behind the camp.
        Prop& fence = trees;
        for (float x = -750; x <= 750; x += 11) {
            const float foot[3] = {x, 0, 800}, top[3] = {x, 36, 800};
            logMesh(fence.mesh, foot, top, 5.5f, 0.55f, 1.0f);
            roundMesh(fence.mesh, x, 800, 36, 43, 5.5f, 0, 0.55f, 0.7f, 6);
        }
        const float railLeft[3] = {-755, 26, 794}, railRight[3] = {755, 26, 794};
        logMesh(fence.mesh, railLeft, railRight, 3, 0.55f, 1.0f);
        props.push_back(std::move(trees));
        // The campfire blocks nobody.
        Prop fire{"campfire", "fire", {}, false};
        campfireMesh(fire.mesh, 130, 280);
        props.push_back(std::move(fire));
        // A ring of light on the ground round the story's event area; it blocks nobody.
        Prop spot{"story_spot", "glow", {}, false};
        const auto storyX = static_cast<float>(camp::kStorySpotX / camp::kStageModelScale);
        const auto storyZ = static_cast<float>(camp::kStorySpotZ / camp::kStageModelScale);
        const auto reach = static_cast<float>(camp::kStorySpotRange / camp::kStageModelScale);
        ringMesh(spot.mesh, storyX, storyZ, reach * 0.5f, reach, 0.8f, 48, 8);
        props.push_back(std::move(spot));
    } else if (place == Place::Bridge) {
        // Red rails on posts along both sides of the walk, lanterns at their ends.
        Prop rails{"rails", "rail", {}};
        for (const float x : {-520.f, 520.f}) {
            append(rails.mesh, boxMesh(x, 0, 16, 60, 3600, 0));
            for (float z = -1800; z <= 1800; z += 300) append(rails.mesh, boxMesh(x, z, 26, 72, 26, 0));
        }
        props.push_back(std::move(rails));
    }
    return props;
}

}  // namespace

bool writeSampleModel(const std::string& root, const std::string& modelPath, std::string* error) {
    const std::string file = modelPath.substr(std::string("/model/").size());
    const std::filesystem::path out = std::filesystem::path(root + modelPath);
    std::filesystem::create_directories(out.parent_path());
    const std::string stem = out.stem().string();
    const float hue = static_cast<float>(std::hash<std::string>()(out.parent_path().filename().string()) % 360);
    const bool collision = stem.find("collision") != std::string::npos;
    const bool savePoint = file.rfind("SavePoint/", 0) == 0;

    Model m;
    auto texture = [&](const std::string& suffix, const Canvas& c) {
        const std::string name = stem + suffix + ".png";
        if (!writeCanvas((out.parent_path() / name).string(), c)) return -1;
        Texture t;
        t.name = stem + suffix;
        t.colourPath = name;
        m.textures.push_back(t);
        return static_cast<int>(m.textures.size()) - 1;
    };
    // One part per frame: mesh i sits alone in frame i and uses material i, so
    // each part has its own box for culling and its own material settings.
    auto part = [&](const std::string& name, int textureIndex, Mesh mesh) {
        const int index = static_cast<int>(m.frames.size());
        m.materials.push_back(material(name, textureIndex));
        mesh.material = index;
        Frame frame;
        frame.name = stem + "_" + name;
        frame.meshes.push_back(std::move(mesh));
        m.frames.push_back(std::move(frame));
    };
    if (savePoint) {
        // A low round step under the crystal, which is the save point's own picture
        // and brings its own plinth. What stops the player stays as it was.
        if (collision) {
            part("pedestal", -1, boxMesh(0, 0, 160, 40, 160, 0));
            part("block", -1, boxMesh(0, 0, 60, 140, 60, 0));
        } else {
            Mesh step;
            roundMesh(step, 0, 0, 0, 6, 52, 48, 0.5f, 1.0f);
            roundMesh(step, 0, 0, 6, 7, 48, 0, 0.0f, 0.5f);
            part("pedestal", texture("_stone", runeTexture()), std::move(step));
        }
    } else if (isDistantOnly(file)) {
        part("hills", texture("_hills", hillTexture(skyHue(out.parent_path().filename().string(), hue))), wallMesh(kDistantSize, kDistantHeight, 6, 0));
    } else {
        const Place place = placeOf(file);
        const int floor = collision ? -1 : texture("_floor", floorTexture(file));
        const int wall = collision ? -1
                         : place == Place::Camp   ? texture("_wall", palisadeTexture())
                         : place == Place::Bridge ? texture("_wall", railingTexture())
                                                  : texture("_wall", wallTexture(hue));
        part("floor", floor, floorMesh(kStageSize, 8, 16, 0));
        part("wall", wall, wallMesh(kStageSize, kWallHeight, 16, 0));
        // Each prop picture is written once, for the first part that uses it.
        std::map<std::string, int> pictures;
        auto picture = [&](const std::string& name) {
            const auto known = pictures.find(name);
            return known != pictures.end() ? known->second : pictures[name] = texture("_" + name, propTexture(name, hue));
        };
        // Two pillars to walk round: stone lanterns in the camp and on the bridge
        // (drawn within the boxes that stop the player).
        if (collision || place == Place::Other) {
            part("pillar_a", wall, boxMesh(-800, 600, 200, 400, 200, 0));
            part("pillar_b", wall, boxMesh(900, -700, 300, 300, 300, 0));
        } else {
            const int lantern = picture("lantern");
            part("pillar_a", lantern, stoneLanternMesh(-800, 600, 200, 400));
            part("pillar_b", lantern, stoneLanternMesh(900, -700, 300, 300));
        }
        for (Prop& prop : propsOf(place)) {
            if (collision && !prop.solid) continue;
            prop.mesh.cullMode = 0;
            part(prop.name, collision ? -1 : picture(prop.picture), std::move(prop.mesh));
        }
    }
    for (const Texture& t : m.textures)
        if (t.colourPath.empty()) {
            if (error) *error = "texture not written";
            return false;
        }
    if (!writeFileTo(m, out.string())) {
        if (error) *error = "cannot write the model";
        return false;
    }
    return true;
}

}  // namespace tools
