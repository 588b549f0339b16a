#include "SampleModels.h"

#include <cmath>
#include <filesystem>

#include "Application/Vocabulary/StageModelPaths.h"
#include "MV1Writer.h"
#include "SampleImages.h"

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

// A closed box standing on the floor at (cx, cz).
Mesh boxMesh(float cx, float cz, float sx, float sy, float sz, int material) {
    Mesh m;
    m.material = material;
    m.cullMode = 0;
    const float x0 = cx - sx / 2, x1 = cx + sx / 2, z0 = cz - sz / 2, z1 = cz + sz / 2;
    quad(m, vertex(x0, sy, z0, 0, 1, 0, 0, 0), vertex(x0, sy, z1, 0, 1, 0, 0, 1), vertex(x1, sy, z1, 0, 1, 0, 1, 1),
         vertex(x1, sy, z0, 0, 1, 0, 1, 0));
    quad(m, vertex(x0, 0, z0, 0, 0, -1, 0, 1), vertex(x0, sy, z0, 0, 0, -1, 0, 0), vertex(x1, sy, z0, 0, 0, -1, 1, 0),
         vertex(x1, 0, z0, 0, 0, -1, 1, 1));
    quad(m, vertex(x1, 0, z1, 0, 0, 1, 0, 1), vertex(x1, sy, z1, 0, 0, 1, 0, 0), vertex(x0, sy, z1, 0, 0, 1, 1, 0),
         vertex(x0, 0, z1, 0, 0, 1, 1, 1));
    quad(m, vertex(x0, 0, z1, -1, 0, 0, 0, 1), vertex(x0, sy, z1, -1, 0, 0, 0, 0), vertex(x0, sy, z0, -1, 0, 0, 1, 0),
         vertex(x0, 0, z0, -1, 0, 0, 1, 1));
    quad(m, vertex(x1, 0, z0, 1, 0, 0, 0, 1), vertex(x1, sy, z0, 1, 0, 0, 0, 0), vertex(x1, sy, z1, 1, 0, 0, 1, 0),
         vertex(x1, 0, z1, 1, 0, 0, 1, 1));
    return m;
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
            const Colour base{58, 96, 54, 255};
            c.fillRect(0, 0, 256, 256, base);
            speckle(c, base, 500, 0.25f, 11);
            uint32_t seed = 5;
            for (int i = 0; i < 260; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const double x = (seed >> 8) % 256, y = (seed >> 16) % 256;
                c.line(x, y, x + ((seed >> 4) % 7) - 3.0, y - 6 - (seed % 5), 1.5, {96, 140, 70, 200});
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

Canvas hillTexture(float hue) {
    Canvas c(512, 128);
    cairo_t* cr = c.cr();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 128);
    addStop(g, 0, {20, 24, 56, 255});
    addStop(g, 1, {60, 56, 100, 255});
    cairo_rectangle(cr, 0, 0, 512, 128);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_move_to(cr, 0, 128);
    for (int x = 0; x <= 512; x += 4)
        cairo_line_to(cr, x, 70 + 25 * std::sin(x * 0.0368) + 12 * std::sin(x * 0.11));
    cairo_line_to(cr, 512, 128);
    cairo_close_path(cr);
    setColour(cr, hsv(hue + 90, 0.35f, 0.3f));
    cairo_fill(cr);
    return c;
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
        // A pedestal with a block on it.
        const int stone = collision ? -1 : texture("_stone", wallTexture(hue));
        part("pedestal", stone, boxMesh(0, 0, 160, 40, 160, 0));
        part("block", stone, boxMesh(0, 0, 60, 140, 60, 0));
    } else if (isDistantOnly(file)) {
        part("hills", texture("_hills", hillTexture(hue)), wallMesh(kDistantSize, kDistantHeight, 6, 0));
    } else {
        const int floor = collision ? -1 : texture("_floor", floorTexture(file));
        const int wall = collision ? -1 : texture("_wall", wallTexture(hue));
        part("floor", floor, floorMesh(kStageSize, 8, 16, 0));
        part("wall", wall, wallMesh(kStageSize, kWallHeight, 16, 0));
        // Two pillars to walk round.
        part("pillar_a", wall, boxMesh(-800, 600, 200, 400, 200, 0));
        part("pillar_b", wall, boxMesh(900, -700, 300, 300, 300, 0));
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
