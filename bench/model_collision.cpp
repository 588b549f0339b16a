// 1,000 sphere checks per frame against a generated collision model of about
// 50,000 triangles (a bumpy terrain), through the game's model calls.
// Prints the median time per frame.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "MV1Writer.h"
#include "Model/ModelRuntime.h"
#include "library/LibHelper/LibHelperModel.h"
#include "library/LibHelper/Model/ModelRenderer.h"

namespace {

// A smooth height field of amplitude 120, used both to build the terrain and to place sphere
// centres just off its surface.
float heightAt(float x, float z) { return 120.0f * std::sin(x * 0.002f) * std::cos(z * 0.0017f); }

// Builds a model of one material, one frame and one mesh: a grid of (cells + 1)^2 vertices over a
// square of side `size` centred on the origin, two triangles per cell.
tools::mv1w::Model terrain(int cells, float size) {
    tools::mv1w::Model m;
    m.materials.push_back({});
    tools::mv1w::Frame frame;
    frame.name = "terrain";
    tools::mv1w::Mesh mesh;
    // With 158 cells over 10,000 units, step is about 63.3 and x and z run from -5,000 to 5,000.
    const float step = size / static_cast<float>(cells), half = size / 2;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            tools::mv1w::Vertex v;
            v.pos[0] = -half + static_cast<float>(x) * step;
            v.pos[2] = -half + static_cast<float>(z) * step;
            v.pos[1] = heightAt(v.pos[0], v.pos[2]);
            mesh.vertices.push_back(v);
        }
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // a is the cell's corner, b the next in its row, c the one a row further in z, d
            // diagonal to a; cell (0,0) with 158 cells gives 0, 1, 159, 160, and the two triangles
            // share the edge b to c.
            const uint32_t a = z * (cells + 1) + x, b = a + 1, c = a + cells + 1, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
    frame.meshes.push_back(mesh);
    m.frames.push_back(frame);
    return m;
}

}  // namespace

int main() {
    const int cells = 158;  // 2 x 158 x 158 = 49,928 triangles
    const float size = 10000;
    const auto dir = std::filesystem::temp_directory_path() / "kw_bench_model";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "terrain.mv1").string();
    if (!tools::mv1w::writeFileTo(terrain(cells, size), path)) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return 1;
    }
    LibHelper::modelgl::installModelHost();
    const int model = mv1::MV1LoadModelFile(path);
    if (model < 0) {
        std::fprintf(stderr, "cannot load the model\n");
        return 1;
    }
    // Built once before any check, so its cost stays outside the timed frames.
    LibHelper::buildCollisionGrid(-1, 32, 32, 32, model);

    // A fixed seed gives every run the same centres, so the hit count and the checksum can be
    // compared between runs.
    std::mt19937 rng(1234);
    // Centres sit from 20 below to 60 above the surface with a radius of 40, so most spheres reach
    // the terrain.
    std::uniform_real_distribution<float> across(-size / 2, size / 2), above(-20, 60);
    const int frames = 120, checks = 1000;
    std::vector<double> perFrame;
    std::vector<LibHelper::ModelHit> hits;
    long total = 0;
    uint64_t order = 1469598103934665603ull;  // FNV-1a over every hit (position, corners), in order
    auto mix = [&order](float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        order = (order ^ bits) * 1099511628211ull;
    };
    for (int f = 0; f < frames; ++f) {
        // Centres are drawn before t0, so the random numbers and heightAt stay out of the timing.
        std::vector<Vec3> centres(checks);
        for (auto& c : centres) {
            c.x = across(rng);
            c.z = across(rng);
            c.y = heightAt(c.x, c.z) + above(rng);
        }
        const auto t0 = std::chrono::steady_clock::now();
        // The return values are summed into total, printed as the hits of all frames.
        for (const Vec3& c : centres) total += LibHelper::collideSphere(hits, -1, c, 40.0f, model);
        const auto t1 = std::chrono::steady_clock::now();
        perFrame.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        // An untimed repeat of the same checks folds every hit's position and corners into the
        // checksum, so hashing costs nothing in the timing and a change in the hits or their order
        // changes the printed value.
        for (const Vec3& c : centres) {
            LibHelper::collideSphere(hits, -1, c, 40.0f, model);
            for (const LibHelper::ModelHit& h : hits)
                for (const Vec3& v : {h.position, h.corners[0], h.corners[1], h.corners[2]}) mix(v.x), mix(v.y), mix(v.z);
        }
    }
    // Sorted, perFrame[frames / 2] is the median (index 60 of 120), front the fastest and back the
    // slowest.
    std::sort(perFrame.begin(), perFrame.end());
    std::printf("model_collision: %d triangles, %d sphere checks per frame, %ld hits in %d frames\n",
                2 * cells * cells, checks, total, frames);
    std::printf("median per frame: %.3f ms (goal < 1.5 ms), fastest %.3f ms, slowest %.3f ms\n", perFrame[frames / 2],
                perFrame.front(), perFrame.back());
    std::printf("hits and their order: %016llx\n", static_cast<unsigned long long>(order));
    // The runtime is shut down before the temporary folder with the model file is removed.
    mv1::MV1TerminateModelRuntime();
    std::filesystem::remove_all(dir);
    return 0;
}
