// Draws a page of text with 400, 1,000 and 2,000 distinct glyphs (an edged font),
// and prints the time, the atlas time and draw calls of the first frame (glyphs cached
// then) and of the frames after it. Then a scene's first frames with fresh fonts of
// several sizes (a menu in each, a dialogue typed a few glyphs a frame, a help page
// at once) and the worst frame's time creating, growing and filling atlases.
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

constexpr double kAtlasGoalMs = 4.0;

// A font of `size` pixels with kMaxGlyphs CJK ideographs, each its own small pattern.
std::vector<uint8_t> fontFile(int size) {
    tools::FontDataSpec spec;
    spec.name = "bench";
    spec.size = size;
    spec.imageType = 2;
    const int ink = size - 4;
    for (int i = 0; i < kMaxGlyphs; ++i) {
        tools::FontGlyph g;
        g.code = 0x4E00u + uint32_t(i);
        g.width = g.height = ink;
        g.drawX = 2;
        g.drawY = 2;
        g.advance = size;
        for (int y = 0; y < ink; ++y)
            for (int x = 0; x < ink; ++x) g.coverage.push_back(uint8_t(((x * 7 + y * 3 + i) % 11 < 4) ? 255 : 0));
        spec.glyphs.push_back(std::move(g));
    }
    return tools::buildFontData(spec);
}

void writeFont(const std::string& path, int size) {
    const std::vector<uint8_t> bytes = fontFile(size);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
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
    double atlasMs;
};

Frame drawPage(int font, const std::vector<std::string>& lines) {
    const auto start = std::chrono::steady_clock::now();
    const double atlas = LibHelper::fontAtlasMillis();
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
    return {std::chrono::duration<double, std::milli>(end - start).count(), drawn - cleared,
            LibHelper::fontAtlasMillis() - atlas};
}

// The glyphs from .. from + count - 1 as text.
std::string glyphText(int from, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += utf8(0x4E00u + uint32_t(from + i));
    return s;
}

// A scene's first frames with fresh fonts; prints the worst frame's atlas time.
bool sceneFirstFrames() {
    struct Face {
        int size, edge;
    };
    constexpr Face kFaces[] = {{16, 0}, {24, 1}, {32, 2}, {48, 3}, {64, 4}};
    std::vector<int> fonts;
    for (const Face& face : kFaces) {
        const std::string path = "/font/scene" + std::to_string(face.size) + ".dft";
        writeFont("resource" + path, face.size);
        fonts.push_back(LibHelper::loadFontData(path, face.edge));
        if (fonts.back() < 0 || !LibHelper::isFontReady(fonts.back())) return false;
    }
    const std::string dialogue = glyphText(1000, 240);
    const std::string help = glyphText(1200, 600);
    constexpr int kFrames = 60;
    double worst = 0, total = 0;
    int worstFrame = 0;
    uint64_t mostCalls = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const double atlas = LibHelper::fontAtlasMillis();
        LibHelper::clearScreen();
        const uint64_t cleared = LibHelper::gfx::drawCallCount();
        // A menu in every font: 12 entries of 8 glyphs, the fonts' glyphs apart.
        for (size_t f = 0; f < fonts.size(); ++f)
            for (int entry = 0; entry < 12; ++entry)
                LibHelper::drawStringUtf8(20 + int(f) * 380, 20 + entry * kFaces[f].size,
                                          glyphText(int(f) * 100 + entry * 8, 8), 0xFFFFFF, fonts[f], 0x202060, 0);
        // The dialogue typed 4 glyphs a frame, 40 to a line.
        const int shown = std::min(240, 4 * (frame + 1));
        for (int at = 0; at < shown; at += 40)
            LibHelper::drawStringUtf8(100, 700 + at / 40 * 26,
                                      dialogue.substr(size_t(at) * 3, size_t(std::min(40, shown - at)) * 3),
                                      0xFFFFFF, fonts[1], 0x202060, 0);
        // From frame 30 a help page, all at once, 60 glyphs to a line.
        if (frame >= 30)
            for (int at = 0; at < 600; at += 60)
                LibHelper::drawStringUtf8(1000, 500 + at / 60 * 18, help.substr(size_t(at) * 3, 60 * 3), 0xFFFFFF,
                                          fonts[0], 0, 0);
        LibHelper::gfx::flush();
        mostCalls = std::max(mostCalls, LibHelper::gfx::drawCallCount() - cleared);
        LibHelper::flipScreen();
        glFinish();
        const double ms = LibHelper::fontAtlasMillis() - atlas;
        total += ms;
        if (ms > worst) {
            worst = ms;
            worstFrame = frame;
        }
    }
    std::printf("a scene's first %d frames (5 fresh fonts of 16-64 pixels, a menu in each, a dialogue typed 4 glyphs a"
                " frame, a 600-glyph help page from frame 30):\n"
                "  atlas time: worst frame %.2f ms (frame %d; goal: at most %.0f ms), all frames %.2f ms; at most %llu"
                " draw calls a frame\n",
                kFrames, worst, worstFrame, kAtlasGoalMs, total, static_cast<unsigned long long>(mostCalls));
    return true;
}

}  // namespace

int main() {
    const auto dir = std::filesystem::temp_directory_path() / "kw_bench_draw_text";
    std::filesystem::create_directories(dir / "resource/font");
    std::filesystem::current_path(dir);
    writeFont("resource/font/bench.dft", 24);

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
        std::printf("%5d glyphs: first frame %7.2f ms (atlas %6.2f ms), %4llu draw calls; cached: median %7.2f ms,"
                    " at most %llu draw calls (goal: at most 2)\n",
                    glyphs, first.ms, first.atlasMs, static_cast<unsigned long long>(first.calls),
                    times[times.size() / 2], static_cast<unsigned long long>(calls));
    }
    if (!sceneFirstFrames()) {
        std::fprintf(stderr, "cannot load the scene's fonts\n");
        return 1;
    }
    LibHelper::endLibrary();
    std::filesystem::current_path(dir.parent_path());
    std::filesystem::remove_all(dir);
    return 0;
}
