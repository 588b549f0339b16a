#include <gtest/gtest.h>


#include "DrawFixture.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelper.h"

namespace drawtest {
namespace {

using namespace LibHelper;

TEST_F(DrawTest, CreatedImageTakesUpdatesAndDrawsARegionColourMultiplied) {
    const int h = images::create(8, 8);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(images::update(h, 4, 0, 4, 8, solid(4, 8, kWhite).data()));
    EXPECT_FALSE(images::update(h, 6, 0, 4, 8, solid(4, 8, kWhite).data()));  // past the right edge
    // The right half, stretched to 20 x 10 at (100, 50), tinted half-red.
    images::drawRegion(h, 4, 0, 4, 8, 100, 50, 20, 10, 0xFF800000u);
    EXPECT_EQ(pixel(100, 50), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(pixel(119, 59), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(pixel(120, 59), kBlack);
    EXPECT_EQ(pixel(100, 60), kBlack);
    // The left half is still clear: drawing it changes nothing.
    images::drawRegion(h, 0, 0, 4, 8, 200, 50, 20, 10, 0xFFFFFFFFu);
    EXPECT_EQ(pixel(205, 55), kBlack);
}

// A picture with a frame of `border` pixels around a clear centre, and a dot at (dotX, dotY).
std::vector<uint8_t> framed(int w, int h, int border, int dotX, int dotY) {
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool edge = x < border || y < border || x >= w - border || y >= h - border;
            if (!edge && !(x == dotX && y == dotY)) continue;
            uint8_t* p = &out[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = uint8_t(x * 255 / w), p[1] = uint8_t(y * 255 / h), p[2] = 200, p[3] = uint8_t(128 + (x + y) % 128);
        }
    return out;
}

TEST(ImageParts, OnlyCellsHoldingAlphaWidenedByAPixel) {
    struct Row {
        const char* what;
        int w, h, border, dotX, dotY;
        bool whole;           // no parts: drawn whole
        long long partsArea;  // pixels the parts cover
    };
    const Row rows[] = {
        {"small", 100, 100, 4, -1, -1, true, 0},
        {"clear", 256, 256, 0, -1, -1, false, 0},
        {"full", 256, 256, 200, -1, -1, true, 0},
        // A frame: the border cells, the ring of cells around them, and nothing in the middle.
        {"frame", 256, 256, 4, -1, -1, false, 256 * 256 - 192 * 192},
        // A dot on a cell's last column widens into the next cell too.
        {"dot on a cell edge", 256, 256, 0, 95, 100, false, 2 * 32 * 32},
        {"dot inside a cell", 256, 256, 0, 80, 80, false, 32 * 32},
        // On a cell's first column it widens into the cell before.
        {"dot on a cell's first column", 256, 256, 0, 96, 100, false, 2 * 32 * 32},
        // The last, narrower cell of a width that is no multiple of the cell, and nothing beyond.
        {"dot on the last column", 250, 256, 0, 249, 100, false, 26 * 32},
        {"dot on the first column", 250, 256, 0, 0, 100, false, 32 * 32},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const auto pixels = framed(r.w, r.h, r.border, r.dotX, r.dotY);
        const auto parts = images::findParts(pixels.data(), r.w, 0, 0, r.w, r.h);
        ASSERT_EQ(parts == nullptr, r.whole);
        if (!parts) continue;
        long long area = 0;
        for (const images::Rect& p : *parts) area += (long long)p.w * p.h;
        EXPECT_EQ(area, r.partsArea);
    }
}

// Drawn by its parts, a framed picture fills the same pixels as drawn whole (a created image
// with the same pixels has no parts), turned, scaled and flipped too, in one draw call.
TEST_F(DrawTest, APictureDrawnByItsPartsLooksAsDrawnWhole) {
    const auto pixels = framed(300, 200, 6, 150, 100);
    writeImage("frame.png", 300, 200, pixels);
    int loaded = 0;
    loadImage("/image/frame.png", &loaded);
    const int whole = images::create(300, 200);
    ASSERT_TRUE(images::update(whole, 0, 0, 300, 200, pixels.data()));
    images::View view;
    ASSERT_TRUE(images::view(loaded, view));
    ASSERT_NE(view.parts, nullptr);
    struct Pose {
        double scale, angle;
        int flipX, flipY;
    };
    for (const Pose& p : {Pose{1.0, 0.0, 0, 0}, Pose{1.5, 0.4, 1, 0}, Pose{0.7, -2.0, 0, 1}}) {
        std::vector<uint8_t> screens[2];
        for (int i : {0, 1}) {
            const int handle = i == 0 ? whole : loaded;
            clearScreen();
            gfx::flush();
            const uint64_t calls = gfx::drawCallCount();
            drawRotaGraph(500.0f, 400.0f, p.scale, p.angle, handle, 1, p.flipX, p.flipY);
            drawStretched(1200.0f, 400.0f, 500.0f, 260.0f, handle, 1);
            gfx::flush();
            EXPECT_EQ(gfx::drawCallCount() - calls, 1u);
            screens[i] = readBackScreenForTesting();
        }
        // Scaled with nearest texels, a pixel centre on a texel edge may take the texel beside it
        // when its quad is cut: a few pixels may differ, never whole areas.
        const kwtest::ImageDifference d =
            kwtest::compareImages({1920, 1080, screens[1]}, {1920, 1080, screens[0]}, 0);
        EXPECT_LT(d.share, 0.0005) << d.differing << " pixels differ at scale " << p.scale << ", angle " << p.angle;
    }
}

// Quads handed over together land as drawn one by one, in as many draw calls, after
// a batch that is not quads alone too; a picture with parts as well as a whole one.
TEST_F(DrawTest, QuadsDrawnTogetherLookAsDrawnOneByOne) {
    const auto framedPixels = framed(300, 200, 6, 150, 100);
    writeImage("frame.png", 300, 200, framedPixels);
    writeImage("quad.png", 8, 8, quadrants(8, 8));
    int withParts = 0, whole = 0;
    loadImage("/image/frame.png", &withParts);
    loadImage("/image/quad.png", &whole);
    // Parallelograms (turned, flipped over) and one that is not.
    const float corners[] = {100, 100, 400, 100, 400, 300, 100, 300,  //
                             700, 100, 900, 250, 800, 400, 600, 250,  //
                             1300, 500, 1000, 500, 1000, 300, 1300, 300,  //
                             300, 600, 700, 650, 650, 900, 250, 800};
    constexpr int kQuads = 4;
    for (const int handle : {withParts, whole}) {
        ASSERT_GT(handle, 0);
        for (const bool afterGauge : {false, true}) {
            std::vector<uint8_t> screens[2];
            uint64_t calls[2] = {};
            for (int together : {0, 1}) {
                clearScreen();
                gfx::flush();
                const uint64_t before = gfx::drawCallCount();
                if (afterGauge) drawCircleGauge(1600, 800, 60.0, handle);
                if (together) {
                    EXPECT_EQ(drawQuads(corners, kQuads, handle, 1), 0);
                } else {
                    for (int q = 0; q < kQuads; ++q) {
                        const float* c = corners + q * 8;
                        drawQuad(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], handle, 1);
                    }
                }
                gfx::flush();
                calls[together] = gfx::drawCallCount() - before;
                screens[together] = readBackScreenForTesting();
            }
            EXPECT_EQ(calls[1], calls[0]);
            EXPECT_EQ(calls[1], 1u);
            EXPECT_EQ(screens[1], screens[0]) << "picture " << handle << (afterGauge ? " after a gauge" : "");
        }
    }
    EXPECT_EQ(drawQuads(corners, 0, whole, 1), 0);
    EXPECT_EQ(drawQuads(nullptr, 3, whole, 1), 0);
    EXPECT_EQ(drawQuads(corners, kQuads, 0, 1), -1);
}

TEST_F(DrawTest, ImageCreationRejectsBadSizes) {
    EXPECT_EQ(images::create(0, 4), -1);
    EXPECT_EQ(images::create(4, -1), -1);
    EXPECT_FALSE(images::update(12345, 0, 0, 1, 1, solid(1, 1, kWhite).data()));
}

}  // namespace
}  // namespace drawtest
