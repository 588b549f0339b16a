/*
 * Tests font loading, measuring and text drawing with font files built at run time from the IPA
 * Gothic TrueType file. SetUp writes test.dft (image type 1) and sharp.dft (image type 0), both at
 * size 32. Tests that draw call start() for a 640 x 360 window and skip without a display. grab
 * flushes queued drawing and reads a window of the back screen. box reduces that window to {left,
 * top, right, bottom} of the pixels passing a colour test, with right and bottom exclusive and all
 * -1 when none. TearDown ends the library only if start succeeded, so measuring and failed-load
 * tests run without a window.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>

#include "Common/Log.h"
#include "FontDataWriter.h"
#include "Formats/FontData/DFTFont.h"
#include "TestSupport.h"
#include "library/LibHelper/AsyncLoad.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
// Every character drawn or measured below is rasterised into both fonts; the width checks expect
// the ideographs to be 32 pixels wide and A and B 16.
const std::string kChars = "ABTestVW漢字日本語あいうカナ!";

// Writes resource/image/Font/<name> rendered from IPA Gothic.
tools::FontDataSpec writeFont(const std::string& name, int size, int imageType) {
    tools::FontDataSpec spec;
    std::string error;
    // EXPECT rather than ASSERT because the helper returns a value; a failed rasterisation fails
    // the test, but the file is still written.
    EXPECT_TRUE(tools::rasterizeFont(kIpaGothic, size, tools::codePointsOf(kChars), spec, &error)) << error;
    spec.imageType = imageType;
    const auto bytes = tools::buildFontData(spec);
    std::filesystem::create_directories("resource/image/Font");
    FILE* f = std::fopen(("resource/image/Font/" + name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return spec;
}

class TextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        LibHelper::setupDataRoot("dat");  // no archive here: ./resource/
        // Rewritten before every test, so each test starts from freshly built files.
        spec_ = writeFont("test.dft", 32, 1);
        sharp_ = writeFont("sharp.dft", 32, 0);
    }
    void TearDown() override {
        if (started_) {
            LibHelper::deleteAllImages();
            LibHelper::endLibrary();
        }
    }
    bool start() {
        if (!kwtest::haveDisplay()) return false;
        LibHelper::setWindowSize(640, 360);
        if (LibHelper::startLibrary() != 0) return false;
        started_ = true;
        LibHelper::setDrawTarget(1);
        LibHelper::clearScreen();
        return true;
    }
    // Back-screen pixels of a window, rows top to bottom, RGB.
    std::vector<uint8_t> grab(int x, int y, int w, int h) {
        // Queued text must be sent before glReadPixels, or it would be missing from the read.
        LibHelper::gfx::flush();
        std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }
    // The box {left, top, right, bottom} of pixels whose colour passes the test, in screen pixels.
    template <typename Test>
    std::vector<int> box(int x, int y, int w, int h, Test test) {
        const auto p = grab(x, y, w, h);
        std::vector<int> b{-1, -1, -1, -1};
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col) {
                const uint8_t* q = &p[(size_t(row) * size_t(w) + size_t(col)) * 4];
                if (!test(q[0], q[1], q[2])) continue;
                // The first hit seeds the box so the min and max start from a real pixel, not from
                // -1.
                if (b[0] < 0) b = {x + col, y + row, x + col + 1, y + row + 1};
                b = {std::min(b[0], x + col), std::min(b[1], y + row), std::max(b[2], x + col + 1),
                     std::max(b[3], y + row + 1)};
            }
        return b;
    }
    // Loose thresholds keep blended pixels, where ink meets the red edge or the black background,
    // out of both boxes.
    static bool white(int r, int g, int b) { return r > 200 && g > 200 && b > 200; }
    static bool red(int r, int g, int b) { return r > 200 && g < 60 && b < 60; }

    tools::FontDataSpec spec_, sharp_;
    bool started_ = false;
};

TEST_F(TextDraw, JapaneseGlyphLandsPixelForPixel) {
    if (!start()) GTEST_SKIP() << "no display";
    // sharp.dft was built with image type 0, and the test below expects its pixels to be fully on
    // or fully off.
    const int font = LibHelper::loadFontData("/image/Font/sharp.dft", 0);
    ASSERT_GT(font, 0);
    LibHelper::drawString(100, 100, "漢", LibHelper::getColor(255, 255, 255), font);
    // 0x6F22 is the code point of 漢; the glyph's drawX and drawY offset its bitmap from the pen
    // position, so the grabbed window covers exactly the glyph's cells.
    const auto& g = *std::find_if(sharp_.glyphs.begin(), sharp_.glyphs.end(),
                                  [](const tools::FontGlyph& glyph) { return glyph.code == 0x6F22; });
    const auto p = grab(100 + g.drawX, 100 + g.drawY, g.width, g.height);
    int ink = 0;
    for (int row = 0; row < g.height; ++row)
        for (int col = 0; col < g.width; ++col) {
            // A coverage of 128 or more must read 255 in red, anything less 0; more than 100 on
            // cells shows the glyph is not blank.
            const bool on = g.coverage[size_t(row) * size_t(g.width) + size_t(col)] >= 128;
            const uint8_t v = p[(size_t(row) * size_t(g.width) + size_t(col)) * 4];
            EXPECT_EQ(v, on ? 255 : 0) << col << "," << row;
            ink += on;
        }
    EXPECT_GT(ink, 100);
}

TEST_F(TextDraw, EdgeSizesZeroToFour) {
    if (!start()) GTEST_SKIP() << "no display";
    const unsigned whiteColour = LibHelper::getColor(255, 255, 255), redColour = LibHelper::getColor(255, 0, 0);
    // The font is loaded afresh for each edge size from 0 to 4 and drawn white with a red edge
    // onto a cleared screen.
    for (int edge = 0; edge <= 4; ++edge) {
        LibHelper::clearScreen();
        const int font = LibHelper::loadFontData("/image/Font/test.dft", edge);
        ASSERT_GT(font, 0);
        LibHelper::drawString(200, 100, "漢A", whiteColour, font, redColour);
        const auto ink = box(150, 50, 200, 120, white);
        const auto rim = box(150, 50, 200, 120, red);
        ASSERT_NE(ink[0], -1) << edge;
        EXPECT_GE(ink[0], 200) << edge;
        EXPECT_LT(ink[2], 200 + 32 + 16 + 2) << "two glyphs: 32 and 16 wide";
        if (edge == 0) {
            EXPECT_EQ(rim[0], -1) << "no edge";
            continue;
        }
        ASSERT_NE(rim[0], -1) << edge;
        // The edge reaches `edge` pixels beyond the ink on every side.
        EXPECT_EQ(ink[0] - rim[0], edge);
        EXPECT_EQ(rim[2] - ink[2], edge);
        EXPECT_EQ(ink[1] - rim[1], edge);
        EXPECT_EQ(rim[3] - ink[3], edge);
    }
}

TEST_F(TextDraw, LineBreaksStartNewLines) {
    if (!start()) GTEST_SKIP() << "no display";
    const int font = LibHelper::loadFontData("/image/Font/test.dft", 0);
    const unsigned whiteColour = LibHelper::getColor(255, 255, 255);
    LibHelper::drawString(300, 100, "AB\nあ", whiteColour, font);
    // The line height is 32, so the second line is searched from y = 132, and nothing may appear
    // from y = 164 on.
    const auto first = box(290, 100, 120, 32, white);
    const auto second = box(290, 132, 120, 32, white);
    ASSERT_NE(first[0], -1);
    ASSERT_NE(second[0], -1);
    EXPECT_LT(second[2] - 300, 33) << "the second line holds one glyph, from the same x";
    EXPECT_GT(first[2] - 300, 20) << "the first holds two";
    EXPECT_EQ(box(290, 164, 120, 40, white)[0], -1);
    // The multi-line draw centres the block on y: two lines from y - 1.5 m and y - 0.5 m.
    LibHelper::clearScreen();
    LibHelper::drawMultilineString(500, 200, "漢\n漢", whiteColour, font);
    const auto top = box(400, 200 - 48, 200, 32, white);
    const auto bottom = box(400, 200 - 16, 200, 32, white);
    ASSERT_NE(top[0], -1);
    ASSERT_NE(bottom[0], -1);
    EXPECT_EQ(bottom[1] - top[1], 32);
    EXPECT_EQ(top[0], bottom[0]);
    EXPECT_NEAR((top[0] + top[2]) / 2.0, 500, 2.0) << "centred on x";
    // One line: its top one line height above y. An empty text draws nothing.
    LibHelper::clearScreen();
    LibHelper::drawMultilineString(500, 200, "漢", whiteColour, font);
    // A single line sits 16 pixels lower than the top one of two lines, half a line, because the
    // block is centred on y.
    EXPECT_EQ(box(400, 200 - 32, 200, 32, white), (std::vector<int>{top[0], top[1] + 16, top[2], top[3] + 16}));
    LibHelper::clearScreen();
    LibHelper::drawMultilineString(500, 200, "", whiteColour, font);
    // Empty text leaves the whole 640 x 360 window black.
    EXPECT_EQ(box(0, 0, 640, 360, white)[0], -1);
}

TEST_F(TextDraw, NewGlyphsOnLaterLinesKeepOneDrawCall) {
    if (!start()) GTEST_SKIP() << "no display";
    const int font = LibHelper::loadFontData("/image/Font/test.dft", 2);
    const unsigned whiteColour = LibHelper::getColor(255, 255, 255);
    LibHelper::gfx::flush();
    // Counting starts after a flush, so only the three lines below are counted.
    const uint64_t before = LibHelper::gfx::drawCallCount();
    // Each line brings glyphs the atlas has not seen: they go to free slots, so the
    // first line's queued quads need not go out first.
    LibHelper::drawString(100, 100, "漢字日", whiteColour, font);
    LibHelper::drawString(100, 150, "本語あ", whiteColour, font);
    LibHelper::drawString(100, 200, "いうカナ", whiteColour, font);
    LibHelper::gfx::flush();
    // Three lines, each bringing new glyphs, must go out in one draw call.
    EXPECT_EQ(LibHelper::gfx::drawCallCount() - before, 1u);
    for (int line = 0; line < 3; ++line) EXPECT_NE(box(90, 100 + 50 * line, 200, 40, white)[0], -1) << line;
}

// A font of `count` distinct 20-pixel ideographs, each its own pattern.
void writeManyGlyphs(const std::string& name, int count) {
    tools::FontDataSpec spec;
    spec.name = "many";
    spec.size = 24;
    spec.imageType = 2;
    for (int i = 0; i < count; ++i) {
        tools::FontGlyph g;
        g.code = 0x4E00u + uint32_t(i);
        g.width = g.height = 20;
        g.drawX = g.drawY = 2;
        g.advance = 24;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) g.coverage.push_back(uint8_t((x * 7 + y * 3 + i) % 11 < 4 ? 255 : 0));
        spec.glyphs.push_back(std::move(g));
    }
    const auto bytes = tools::buildFontData(spec);
    std::filesystem::create_directories("resource/image/Font");
    FILE* f = std::fopen(("resource/image/Font/" + name).c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Three-byte UTF-8, 1110xxxx then two 10xxxxxx bytes, which holds for U+0800 to U+FFFF and so
// covers 0x4E00 plus up to 400: U+4E00 gives E4 B8 80.
std::string ideographs(int from, int count) {
    std::string s;
    for (uint32_t c = 0x4E00u + uint32_t(from); c < 0x4E00u + uint32_t(from + count); ++c) {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
    return s;
}

TEST_F(TextDraw, AtlasGrowingUnderQueuedTextDrawsWhatACachedAtlasDraws) {
    if (!start()) GTEST_SKIP() << "no display";
    writeManyGlyphs("many.dft", 400);
    const unsigned ink = LibHelper::getColor(255, 255, 255), edge = LibHelper::getColor(240, 30, 30);
    // Each line brings 40 new glyphs (80 cells with their edges, a row of the atlas
    // and more): the atlas grows or takes them while earlier lines are queued or sent.
    struct Case {
        const char* what;
        bool flushEachLine;  // each line's quads sent before the next line's glyphs come
    } cases[] = {{"one batch", false}, {"lines sent apart", true}};
    for (const Case& c : cases) {
        const int font = LibHelper::loadFontData("/image/Font/many.dft", 2);
        ASSERT_GT(font, 0);
        uint64_t textCalls = 0;
        // Draws eight lines of 40 distinct glyphs, 320 in all, 28 pixels apart, and returns the
        // top 640 x 250 of the back screen, which holds every line.
        auto page = [&] {
            LibHelper::clearScreen();
            LibHelper::gfx::flush();
            const uint64_t before = LibHelper::gfx::drawCallCount();
            for (int line = 0; line < 8; ++line) {
                LibHelper::drawStringUtf8(10, 10 + 28 * line, ideographs(40 * line, 40), ink, font, edge);
                if (c.flushEachLine) LibHelper::gfx::flush();
            }
            LibHelper::gfx::flush();
            textCalls = LibHelper::gfx::drawCallCount() - before;
            return grab(0, 0, 640, 250);
        };
        // The first page takes the glyphs into the atlas while text is queued; the second draws
        // only cached glyphs, and the two must match byte for byte.
        const std::vector<uint8_t> first = page();
        if (!c.flushEachLine) {
            EXPECT_EQ(textCalls, 1u) << c.what;
        }
        const std::vector<uint8_t> cached = page();
        size_t inked = 0, edged = 0;
        for (size_t i = 0; i < cached.size(); i += 4) {
            inked += white(cached[i], cached[i + 1], cached[i + 2]) ? 1 : 0;
            edged += red(cached[i], cached[i + 1], cached[i + 2]) ? 1 : 0;
        }
        // On average, more than 20 ink pixels and 20 edge pixels per glyph across all 320.
        EXPECT_GT(inked, 320u * 20u) << c.what;  // every glyph has ink and an edge
        EXPECT_GT(edged, 320u * 20u) << c.what;
        EXPECT_TRUE(first == cached) << c.what;
    }
}

// No start() here: measuring needs only the font file, not a window.
TEST_F(TextDraw, MeasuresWithoutAWindow) {
    const int font = LibHelper::loadFontData("/image/Font/test.dft", 2);
    const int plain = LibHelper::loadFontData("/image/Font/test.dft", 0);
    ASSERT_GT(font, 0);
    EXPECT_NE(font, plain) << "two loads, two handles";
    EXPECT_EQ(LibHelper::getFontLineHeight(font), 32);
    EXPECT_EQ(LibHelper::getStringWidth("漢字", font), 64);
    EXPECT_EQ(LibHelper::getStringWidth("AB", font), 2 * 16);
    // The width of the widest line: 漢字 at 64 beats AB at 32.
    EXPECT_EQ(LibHelper::getStringWidth("AB\n漢字", font), 64) << "the widest line";
    EXPECT_EQ(LibHelper::getStringWidth("", font), 0);
    EXPECT_EQ(LibHelper::getStringWidth("A?", font), 16) << "a character the font lacks has no width";
    // Kerning pairs add to the first character's advance.
    tools::FontDataSpec spec;
    spec.size = 10;
    for (uint32_t c : {'A', 'V'}) {
        tools::FontGlyph g;
        g.code = c;
        g.width = g.height = 4;
        g.advance = 5;
        g.coverage.assign(16, 255);
        spec.glyphs.push_back(g);
    }
    // A then V adds -3 to A's advance, so 5 - 3 + 5 = 7; V then A has no pair, so 5 + 5 = 10.
    spec.kerning = {{'A', 'V', -3}};
    const auto bytes = tools::buildFontData(spec);
    FILE* f = std::fopen("resource/image/Font/kern.dft", "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const int kern = LibHelper::loadFontData("/image/Font/kern.dft", 0);
    EXPECT_EQ(LibHelper::getStringWidth("AV", kern), 7);
    EXPECT_EQ(LibHelper::getStringWidth("VA", kern), 10);
}

TEST_F(TextDraw, FailedLoads) {
    std::string logged;
    // Empties the log so that only this test's lines are collected below.
    kwlog::takeForTesting();
    EXPECT_EQ(LibHelper::loadFontData("/image/Font/missing.dft", 1), -1) << "a synchronous load";
    LibHelper::async::setEnabled(true);
    // With loading asynchronous, the missing file still gets a positive handle at once;
    // async::drain lets both loads finish before the checks.
    const int font = LibHelper::loadFontData("/image/Font/missing.dft", 1);
    const int good = LibHelper::loadFontData("/image/Font/test.dft", 1);
    LibHelper::async::drain();
    LibHelper::async::setEnabled(false);
    for (const kwlog::Line& l : kwlog::takeForTesting()) logged += l.text + "\n";
    ASSERT_GT(font, 0) << "an asynchronous load returns its handle at once";
    // The failed font reads as not ready, measures 0 in width and line height, and drawString
    // returns -1 for it.
    EXPECT_FALSE(LibHelper::isFontReady(font));
    EXPECT_EQ(LibHelper::getStringWidth("AB", font), 0);
    EXPECT_EQ(LibHelper::getFontLineHeight(font), 0);
    EXPECT_EQ(LibHelper::drawString(0, 0, "AB", 0xFFFFFF, font), -1);
    EXPECT_TRUE(LibHelper::isFontReady(good));
    EXPECT_EQ(LibHelper::getStringWidth("AB", good), 32);
    EXPECT_NE(logged.find("Font load failed : ./resource/image/Font/missing.dft"), std::string::npos) << logged;
}

}  // namespace
