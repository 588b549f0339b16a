// Draws a page of text with 400, 1,000 and 2,000 distinct glyphs (an edged font),
// and prints the time and draw calls of the first frame (glyphs cached then) and of
// the frames after it.
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FontDataWriter.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"

namespace {

constexpr int kMaxGlyphs = 2000;
constexpr int kPerLine = 50;

// A 24-pixel font of CJK ideographs, each its own small pattern.
std::vector<uint8_t> fontFile() {
    tools::FontDataSpec spec;
    spec.name = "bench";
    spec.size = 24;
    spec.imageType = 2;
    for (int i = 0; i < kMaxGlyphs; ++i) {
        tools::FontGlyph g;
        g.code = 0x4E00u + uint32_t(i);
        g.width = g.height = 20;
        g.drawX = 2;
        g.drawY = 2;
        g.advance = 24;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) g.coverage.push_back(uint8_t(((x * 7 + y * 3 + i) % 11 < 4) ? 255 : 0));
        spec.glyphs.push_back(std::move(g));
    }
    return tools::buildFontData(spec);
}

std::string utf8(uint32_t c) {
    std::string s;
    s += char(0xE0 | (c >> 12));
    s += char(0x80 | ((c >> 6) & 0x3F));
    s += char(0x80 | (c & 0x3F));
    return s;
}

struct Frame {
    double ms;
    uint64_t calls;
};

Frame drawPage(int font, const std::vector<std::string>& lines) {
    const auto start = std::chrono::steady_clock::now();
    const uint64_t before = LibHelper::gfx::drawCallCount();
    LibHelper::clearScreen();
    const uint64_t cleared = LibHelper::gfx::drawCallCount();
    for (size_t i = 0; i < lines.size(); ++i)
        LibHelper::drawStringUtf8(10, 10 + int(i) * 26, lines[i], 0xFFFFFF, font, 0x202060, 0);
    LibHelper::gfx::flush();
    const uint64_t drawn = LibHelper::gfx::drawCallCount();
    LibHelper::flipScreen();
    glFinish();
    const auto end = std::chrono::steady_clock::now();
    (void)before;
    return {std::chrono::duration<double, std::milli>(end - start).count(), drawn - cleared};
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / "kw_bench_draw_text";
    std::filesystem::create_directories(dir / "resource/font");
    std::filesystem::current_path(dir);
    const std::vector<uint8_t> bytes = fontFile();
    std::ofstream("resource/font/bench.dft", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));

    LibHelper::setWindowSize(960, 540);
    if (LibHelper::startLibrary() != 0) return 1;
    LibHelper::setDrawTarget(1);
    std::printf("a page of distinct glyphs, %d to a line, edged 24-pixel font:\n", kPerLine);
    for (int glyphs : {400, 1000, 2000}) {
        // A fresh font each time, so the first frame caches every glyph.
        const int font = LibHelper::loadFontData("/font/bench.dft", 2);
        if (font < 0 || !LibHelper::isFontReady(font)) {
            std::fprintf(stderr, "cannot load the font\n");
            return 1;
        }
        std::vector<std::string> lines;
        for (int i = 0; i < glyphs; ++i) {
            if (i % kPerLine == 0) lines.emplace_back();
            lines.back() += utf8(0x4E00u + uint32_t(i));
        }
        const Frame first = drawPage(font, lines);
        std::vector<double> times;
        uint64_t calls = 0;
        for (int f = 0; f < 30; ++f) {
            const Frame frame = drawPage(font, lines);
            times.push_back(frame.ms);
            calls = std::max(calls, frame.calls);
        }
        std::sort(times.begin(), times.end());
        std::printf("%5d glyphs: first frame %7.2f ms, %4llu draw calls; cached: median %7.2f ms, at most %llu draw calls\n",
                    glyphs, first.ms, static_cast<unsigned long long>(first.calls), times[times.size() / 2],
                    static_cast<unsigned long long>(calls));
    }
    LibHelper::endLibrary();
    std::filesystem::current_path(dir.parent_path());
    std::filesystem::remove_all(dir);
    return 0;
}
