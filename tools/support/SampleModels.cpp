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

// Texture pictures: a labelled grid for floors, bricks for walls, hills for distant views.
Canvas floorTexture(const std::string& name, float hue) {
    Canvas c(256, 256, hsv(hue, 0.35f, 0.55f));
    for (int i = 0; i < 256; i += 32) {
        c.fillRect(i, 0, 2, 256, hsv(hue, 0.3f, 0.75f));
        c.fillRect(0, i, 256, 2, hsv(hue, 0.3f, 0.75f));
    }
    c.label(128, 128, name, Canvas::fitScale(name, 240, 3), {255, 255, 255, 255});
    return c;
}

Canvas wallTexture(float hue) {
    Canvas c(256, 128, hsv(hue + 20, 0.45f, 0.5f));
    for (int row = 0; row < 8; ++row) {
        c.fillRect(0, row * 16, 256, 2, hsv(hue, 0.2f, 0.3f));
        for (int x = (row % 2) * 16; x < 256; x += 32) c.fillRect(x, row * 16, 2, 16, hsv(hue, 0.2f, 0.3f));
    }
    return c;
}

Canvas hillTexture(float hue) {
    Canvas c(512, 128, hsv(210, 0.35f, 0.9f));
    for (int x = 0; x < 512; ++x) {
        const float y = 70 + 25 * std::sin(static_cast<float>(x) * 0.037f) + 12 * std::sin(static_cast<float>(x) * 0.11f);
        c.fillRect(x, static_cast<int>(y), 1, 128 - static_cast<int>(y), hsv(hue + 90, 0.45f, 0.45f));
    }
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
        const int floor = collision ? -1 : texture("_floor", floorTexture(stem, hue));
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
