// Draws 8,000 rotated sprites from one sheet every frame, batched and then one
// draw call per sprite, and prints draw calls per frame and the median frame time,
// and the CPU cost of submitting a sprite beside a lean build of the same vertices.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "PngWriter.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"

namespace {

constexpr int kSprites = 8000;
constexpr int kFrames = 120;
constexpr int kTiles = 16;

struct Result {
    double drawCalls;
    double medianMs;
    double submitNs;  // CPU time per sprite of the drawing calls alone
    double leanNs;    // the lean vertex build of the same frame
    double ratio;     // median over frames of submission / lean build
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The least a sprite submission can do: float rotation of four corners into vertices.
// Returns the time per sprite in ns.
double leanBuild(int frame, std::vector<LibHelper::gfx::Vertex>& out) {
    out.resize(size_t(kSprites) * 4);
    const auto start = std::chrono::steady_clock::now();
    LibHelper::gfx::Vertex* v = out.data();
    for (int i = 0; i < kSprites; ++i) {
        const float x = static_cast<float>((i * 97) % 1920), y = static_cast<float>((i * 31) % 1080);
        const float angle = static_cast<float>((i + frame) * 0.01);
        const float c = std::cos(angle), s = std::sin(angle), hw = 16.0f, hh = 16.0f;
        const float u0 = float(i % 4) * 0.25f, v0 = float(i / 4 % 4) * 0.25f;
        const uint32_t colour = 0xffffffffu;
        *v++ = {x - hw * c + hh * s, y - hw * s - hh * c, 0, u0, v0, colour};
        *v++ = {x + hw * c + hh * s, y + hw * s - hh * c, 0, u0 + 0.25f, v0, colour};
        *v++ = {x + hw * c - hh * s, y + hw * s + hh * c, 0, u0 + 0.25f, v0 + 0.25f, colour};
        *v++ = {x - hw * c - hh * s, y - hw * s + hh * c, 0, u0, v0 + 0.25f, colour};
    }
    const auto end = std::chrono::steady_clock::now();
    volatile float sink = out[size_t(frame) % out.size()].x;
    (void)sink;
    return std::chrono::duration<double, std::nano>(end - start).count() / kSprites;
}

Result run(const int* tiles, bool callPerSprite) {
    std::vector<double> times, submit, lean, ratios;
    std::vector<LibHelper::gfx::Vertex> leanOut;
    uint64_t calls = 0;
    for (int frame = 0; frame < kFrames + 10; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        const uint64_t before = LibHelper::gfx::drawCallCount();
        LibHelper::clearScreen();
        glFinish();  // the renderer's threads are idle while the CPU side is timed
        const auto submitStart = std::chrono::steady_clock::now();
        for (int i = 0; i < kSprites; ++i) {
            const float x = static_cast<float>((i * 97) % 1920), y = static_cast<float>((i * 31) % 1080);
            LibHelper::drawRotaGraph(x, y, 1.0, (i + frame) * 0.01, tiles[i % kTiles], 1);
            if (callPerSprite) LibHelper::gfx::flush();
        }
        const auto submitted = std::chrono::steady_clock::now();
        LibHelper::flipScreen();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        if (frame < 10) continue;  // warm-up
        calls += LibHelper::gfx::drawCallCount() - before;
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        submit.push_back(std::chrono::duration<double, std::nano>(submitted - submitStart).count() / kSprites);
        lean.push_back(leanBuild(frame, leanOut));  // right after, so both see the same machine
        ratios.push_back(submit.back() / lean.back());
    }
    return {static_cast<double>(calls) / kFrames, median(times), median(submit), median(lean), median(ratios)};
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / "kw_bench_draw_sprites";
    std::filesystem::create_directories(dir / "resource/image");
    std::filesystem::current_path(dir);
    // A 128 x 128 sheet of 16 tiles of 32 x 32, each its own colour.
    std::vector<uint8_t> sheet;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            const int tile = y / 32 * 4 + x / 32;
            const bool edge = x % 32 < 2 || y % 32 < 2;
            sheet.insert(sheet.end(), {static_cast<uint8_t>(tile * 16), static_cast<uint8_t>(255 - tile * 12),
                                       static_cast<uint8_t>(edge ? 255 : 80), static_cast<uint8_t>(edge ? 255 : 200)});
        }
    if (!tools::writePng("resource/image/sheet.png", 128, 128, sheet)) return 1;

    LibHelper::setWindowSize(960, 540);
    if (LibHelper::startLibrary() != 0) return 1;
    LibHelper::setDrawTarget(1);
    int tiles[kTiles] = {};
    LibHelper::loadSplitImage("/image/sheet.png", kTiles, 4, 4, 32, 32, tiles);
    LibHelper::setDrawBlendMode(1, 255);

    const Result batched = run(tiles, false);
    const Result single = run(tiles, true);
    std::printf("%d rotated sprites from one sheet, %d frames each\n", kSprites, kFrames);
    std::printf("batched:             %8.1f draw calls/frame, median frame %7.2f ms\n", batched.drawCalls,
                batched.medianMs);
    std::printf("one call per sprite: %8.1f draw calls/frame, median frame %7.2f ms\n", single.drawCalls,
                single.medianMs);
    std::printf("ratio (one call per sprite / batched): draw calls %.0fx, frame time %.2fx\n",
                single.drawCalls / batched.drawCalls, single.medianMs / batched.medianMs);
    std::printf("CPU per sprite, batched submission: %.1f ns; lean vertex build: %.1f ns; ratio %.2fx (goal <= 1.5x)\n",
                batched.submitNs, batched.leanNs, batched.ratio);

    LibHelper::deleteAllImages();
    LibHelper::endLibrary();
    std::filesystem::current_path(dir.parent_path());
    std::filesystem::remove_all(dir);
    return 0;
}
