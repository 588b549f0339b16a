/*
 * Checks LibHelper's 2D drawing by drawing through the DrawTest fixture and reading pixels back
 * with pixel or targetPixel. Pictures are written with writeImage and loaded from /image/, and
 * quadrants gives red, green, blue and white in reading order. Blend mode, brightness, draw area,
 * target, filter mode and asynchronous loading stay set after each call, so tests that change them
 * set them back when later draws need the default.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawFixture.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelper.h"

namespace drawtest {
namespace {

using namespace LibHelper;

// Compares red, green and blue within the tolerance and ignores alpha, to allow for rounding in
// blends.
bool near(const Rgba& a, const Rgba& b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The second corner is exclusive: (10, 10) to (20, 15) covers x 10 to 19 and y 10 to 14. Fill 0
// draws only the edge, so (45, 45) stays black.
TEST_F(DrawTest, FilledAndOutlinedBoxesCoverTheirCornersButNotTheFarEdges) {
    drawBox(10, 10, 20, 15, getColor(255, 0, 0), 1);
    EXPECT_EQ(pixel(10, 10), kRed);
    EXPECT_EQ(pixel(19, 14), kRed);
    EXPECT_EQ(pixel(9, 10), kBlack);
    EXPECT_EQ(pixel(20, 10), kBlack);
    EXPECT_EQ(pixel(10, 15), kBlack);

    drawBox(40, 40, 50, 50, getColor(0, 255, 0), 0);
    EXPECT_EQ(pixel(40, 40), kGreen);
    EXPECT_EQ(pixel(49, 45), kGreen);
    EXPECT_EQ(pixel(45, 49), kGreen);
    EXPECT_EQ(pixel(45, 45), kBlack);  // the inside stays
    EXPECT_EQ(pixel(50, 45), kBlack);
}

// Each half is w / 2 truncated: width 5 gives 98 to 102 exclusive, four pixels, and size 1 gives
// an empty box.
TEST_F(DrawTest, CentredBoxHalvesTruncateTowardZero) {
    struct Case {
        int x, y, w, h, left, top, right, bottom;  // right and bottom exclusive
    };
    const Case cases[] = {
        {100, 100, 5, 5, 98, 98, 102, 102},
        {300, 100, 4, 6, 298, 97, 302, 103},
        {500, 100, 1, 1, 500, 100, 500, 100},  // zero-sized: nothing
    };
    for (const Case& c : cases) {
        drawBoxCentred(c.x, c.y, c.w, c.h, getColor(255, 255, 255), 1);
        SCOPED_TRACE(c.x);
        if (c.right > c.left) {
            EXPECT_EQ(pixel(c.left, c.top), kWhite);
            EXPECT_EQ(pixel(c.right - 1, c.bottom - 1), kWhite);
        }
        EXPECT_EQ(pixel(c.left - 1, c.top), kBlack);
        EXPECT_EQ(pixel(c.right, c.bottom - 1), kBlack);
        EXPECT_EQ(pixel(c.left, c.bottom), kBlack);
    }
}

// The 64 by 32 picture starts at (10, 20), so it covers x 10 to 73 and y 20 to 51.
TEST_F(DrawTest, ImageDrawnAtTopLeftIsCentredHalfItsSizeFurther) {
    writeImage("wide.png", 64, 32, quadrants(64, 32));
    int h = 0;
    loadImage("/image/wide.png", &h);
    ASSERT_GT(h, 0);
    int w = 0, ht = 0;
    ASSERT_EQ(getImageSize(h, &w, &ht), 0);
    EXPECT_EQ(w, 64);
    EXPECT_EQ(ht, 32);
    drawImage(10, 20, h, 1);
    // Centre (42, 36): the quadrants meet there.
    EXPECT_EQ(pixel(10, 20), kRed);
    EXPECT_EQ(pixel(41, 35), kRed);
    EXPECT_EQ(pixel(42, 35), kGreen);
    EXPECT_EQ(pixel(41, 36), kBlue);
    EXPECT_EQ(pixel(73, 51), kWhite);
    EXPECT_EQ(pixel(9, 20), kBlack);
    EXPECT_EQ(pixel(74, 51), kBlack);
    EXPECT_EQ(pixel(73, 52), kBlack);
}

// Scale 2 makes an 80-pixel square on (x, 200), spanning x - 40 to x + 39 and y 160 to 239. A
// clockwise quarter turn moves red to the top right, and flipping both ways equals a half turn.
TEST_F(DrawTest, CentredImageTurnsClockwiseAndFlipsEachWay) {
    writeImage("quad.png", 40, 40, quadrants(40, 40));
    int h = 0;
    loadImage("/image/quad.png", &h);
    ASSERT_GT(h, 0);
    struct Case {
        double angle;
        int flipX, flipY;
        Rgba topLeft, topRight, bottomLeft, bottomRight;
    };
    const double quarter = 3.141592653589793 / 2;
    const Case cases[] = {
        {0, 0, 0, kRed, kGreen, kBlue, kWhite},
        {0, 1, 0, kGreen, kRed, kWhite, kBlue},
        {0, 0, 1, kBlue, kWhite, kRed, kGreen},
        {quarter, 0, 0, kBlue, kRed, kWhite, kGreen},
        {0, 1, 1, kWhite, kBlue, kGreen, kRed},
    };
    int x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(x);
        // Scale 2: 80 x 80 about (x, 200).
        drawRotaGraph(static_cast<float>(x), 200.0f, 2.0, c.angle, h, 1, c.flipX, c.flipY);
        EXPECT_EQ(pixel(x - 20, 180), c.topLeft);
        EXPECT_EQ(pixel(x + 20, 180), c.topRight);
        EXPECT_EQ(pixel(x - 20, 220), c.bottomLeft);
        EXPECT_EQ(pixel(x + 20, 220), c.bottomRight);
        EXPECT_EQ(pixel(x - 39, 161), c.topLeft);
        EXPECT_EQ(pixel(x - 41, 200), kBlack);
        EXPECT_EQ(pixel(x, 241), kBlack);
        x += 200;
    }
}

// drawStretched takes a centre and a full size: 100 by 40 about (100, 100) covers 50 to 149 by 80
// to 119.
TEST_F(DrawTest, StretchedAndFreeQuadPlaceTheImageCorners) {
    writeImage("quad.png", 8, 8, quadrants(8, 8));
    int h = 0;
    loadImage("/image/quad.png", &h);
    drawStretched(100, 100, 100, 40, h, 1);  // (50, 80) to (150, 120)
    EXPECT_EQ(pixel(50, 80), kRed);
    EXPECT_EQ(pixel(149, 119), kWhite);
    EXPECT_EQ(pixel(49, 80), kBlack);
    EXPECT_EQ(pixel(150, 119), kBlack);
    // The image's top left goes to the top right: a quarter turn clockwise.
    drawQuad(300, 0, 300, 100, 200, 100, 200, 0, h, 1);
    EXPECT_EQ(pixel(290, 10), kRed);
    EXPECT_EQ(pixel(290, 90), kGreen);
    EXPECT_EQ(pixel(210, 10), kBlue);
    EXPECT_EQ(pixel(210, 90), kWhite);
}

// Right and bottom are exclusive, so only 100 to 199 by 50 to 79 is painted, and the area holds
// until it is set again.
TEST_F(DrawTest, ClipRectangleLimitsDrawingUntilReset) {
    setDrawArea(100, 50, 200, 80);
    drawBox(0, 0, 1920, 1080, getColor(255, 255, 255), 1);
    EXPECT_EQ(pixel(100, 50), kWhite);
    EXPECT_EQ(pixel(199, 79), kWhite);
    EXPECT_EQ(pixel(99, 50), kBlack);
    EXPECT_EQ(pixel(200, 60), kBlack);
    EXPECT_EQ(pixel(150, 49), kBlack);
    EXPECT_EQ(pixel(150, 80), kBlack);
    setDrawArea(0, 0, 1920, 1080);
    drawBox(0, 0, 10, 10, getColor(255, 0, 0), 1);
    EXPECT_EQ(pixel(0, 0), kRed);
}

TEST_F(DrawTest, BlendModesUseTheirClampedParameter) {
    writeImage("green.png", 10, 10, solid(10, 10, {0, 100, 0, 255}));
    writeImage("half.png", 10, 10, solid(10, 10, {0, 200, 0, 128}));
    int green = 0, half = 0;
    loadImage("/image/green.png", &green);
    loadImage("/image/half.png", &half);
    // Mode 1 at 128 mixes about half and half, 100 * 127 / 255 and 100 * 128 / 255, near 50 each.
    // Mode 2 adds: the 128-alpha picture at parameter 128 adds 200 * 128 / 255 * 128 / 255, about
    // 50 green.
    struct Case {
        int mode, parameter;
        bool halfAlpha;
        Rgba expected;
    };
    // Over a background of (100, 0, 0).
    const Case cases[] = {
        {0, -5, false, {0, 100, 0, 255}},    // normal ignores the parameter
        {0, 0, true, {50, 100, 0, 255}},     // and keeps the image's straight alpha
        {1, 300, false, {0, 100, 0, 255}},   // 300 counts as 255
        {1, -5, false, {100, 0, 0, 255}},    // -5 counts as 0
        {1, 128, false, {50, 50, 0, 255}},
        {2, 300, false, {100, 100, 0, 255}},
        {2, -5, false, {100, 0, 0, 255}},
        {2, 128, true, {100, 50, 0, 255}},   // alpha times parameter
    };
    int x = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " parameter " << c.parameter);
        // The background is drawn in normal mode first, so the last case's mode doesn't alter it.
        setDrawBlendMode(0, 0);
        drawBox(x - 10, 10, x + 10, 30, getColor(100, 0, 0), 1);
        setDrawBlendMode(c.mode, c.parameter);
        drawRotaGraph(static_cast<float>(x), 20.0f, 1.0, 0.0, c.halfAlpha ? half : green, 1);
        EXPECT_TRUE(near(pixel(x, 20), c.expected)) << pixel(x, 20);
        x += 40;
    }
}

// Each channel clamps to 0 to 255: 293 acts as 255 and -4 as 0, so white comes out as (128, 255,
// 0).
TEST_F(DrawTest, BrightnessTintsImagesAndIsClamped) {
    writeImage("white.png", 10, 10, solid(10, 10, kWhite));
    int h = 0;
    loadImage("/image/white.png", &h);
    setDrawBright(128, 293, -4);
    drawRotaGraph(50, 50, 1.0, 0.0, h, 1);
    EXPECT_TRUE(near(pixel(50, 50), {128, 255, 0, 255})) << pixel(50, 50);
    setDrawBright(255, 255, 255);
    drawRotaGraph(80, 50, 1.0, 0.0, h, 1);
    EXPECT_EQ(pixel(80, 50), kWhite);
}

// Handle 1 names the back screen, as setDrawTarget(1) later shows, and the new target's handle is
// above it. setDrawTargetAndClear clears the target to (0, 0, 0, 0) and leaves the blue back
// screen alone.
TEST_F(DrawTest, RenderTargetTakesDrawingAndDrawsBackAsAnImage) {
    const int rt = makeScreen(64.0f, 64.0f);
    ASSERT_GT(rt, 1);
    drawBox(0, 0, 1920, 1080, getColor(0, 0, 255), 1);
    ASSERT_EQ(setDrawTargetAndClear(rt), 0);
    drawBox(0, 0, 32, 32, getColor(255, 0, 0), 1);
    EXPECT_EQ(targetPixel(rt, 5, 5), kRed);
    EXPECT_EQ(targetPixel(rt, 40, 40), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixel(5, 5), kBlue);  // the back screen was not drawn on

    EXPECT_EQ(setDrawTarget(0), 0);  // 0 leaves the target as it is
    drawBox(60, 60, 64, 64, getColor(0, 255, 0), 1);
    EXPECT_EQ(targetPixel(rt, 62, 62), kGreen);

    setDrawTarget(1);
    drawRotaGraph(300, 300, 1.0, 0.0, rt, 1);  // covers 268..331
    EXPECT_EQ(pixel(270, 270), kRed);          // upright: the red corner stays top left
    EXPECT_EQ(pixel(320, 320), kBlue);         // the clear part lets the background through
    EXPECT_EQ(pixel(330, 330), kGreen);
}

// Start and end are percents of a turn clockwise from twelve: 0 to 25 lights the top right, and
// -25 to 0 the top left. A start past its end lights nothing, and an end of 150 lights all four,
// as 100 does.
TEST_F(DrawTest, CircleGaugeRevealsQuadrantsClockwiseFromTwelve) {
    writeImage("white.png", 100, 100, solid(100, 100, kWhite));
    int h = 0;
    loadImage("/image/white.png", &h);
    struct Case {
        double start, end;
        bool topRight, bottomRight, bottomLeft, topLeft;
    };
    const Case cases[] = {
        {0, 25, true, false, false, false},   {0, 50, true, true, false, false},
        {0, 75, true, true, true, false},     {0, 100, true, true, true, true},
        {25, 50, false, true, false, false},  {-25, 0, false, false, false, true},
        {50, 40, false, false, false, false}, {0, 150, true, true, true, true},
    };
    int x = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.end);
        drawCircleGauge(x, 300, c.end, h, c.start);
        auto lit = [&](int dx, int dy) { return pixel(x + dx, 300 + dy) == kWhite; };
        EXPECT_EQ(lit(30, -30), c.topRight);
        EXPECT_EQ(lit(30, 30), c.bottomRight);
        EXPECT_EQ(lit(-30, 30), c.bottomLeft);
        EXPECT_EQ(lit(-30, -30), c.topLeft);
        EXPECT_EQ(lit(45, -5), c.topRight);  // the corners of the image are reached
        x += 150;
    }
    // A quarter ends on three o'clock: the row just above the centre is lit, the one below not.
    drawCircleGauge(100, 600, 25, h, 0);
    EXPECT_EQ(pixel(140, 599), kWhite);
    EXPECT_EQ(pixel(140, 601), kBlack);
    // The start edge at twelve works the same way: just right of the centre is lit, just left is
    // not.
    EXPECT_EQ(pixel(101, 560), kWhite);
    EXPECT_EQ(pixel(98, 560), kBlack);
}

// These are two 16 by 16 tiles, 2 across and 1 down. Flushing first keeps earlier draws out of the
// count. Sprites of one sheet merge into one call despite changing brightness, angle and tile,
// while a blend mode change between sprites costs a call each.
TEST_F(DrawTest, ConsecutiveSpritesOfOneSheetGoOutAsOneDrawCall) {
    writeImage("sheet.png", 32, 16, quadrants(32, 16));
    int tiles[2] = {0, 0};
    loadSplitImage("/image/sheet.png", 2, 2, 1, 16, 16, tiles);
    ASSERT_GT(tiles[0], 0);
    gfx::flush();
    uint64_t before = gfx::drawCallCount();
    for (int i = 0; i < 50; ++i) {
        setDrawBright(i * 5, 255, 255);  // brightness rides on the vertices
        drawRotaGraph(100.0f + static_cast<float>(i) * 10, 100.0f, 1.0, i * 0.1, tiles[i % 2], 1);
    }
    gfx::flush();
    EXPECT_EQ(gfx::drawCallCount() - before, 1u);

    before = gfx::drawCallCount();
    for (int i = 0; i < 10; ++i) {
        setDrawBlendMode(i % 2 ? 2 : 1, 200);
        drawRotaGraph(100.0f + static_cast<float>(i) * 10, 200.0f, 1.0, 0.0, tiles[0], 1);
    }
    gfx::flush();
    EXPECT_EQ(gfx::drawCallCount() - before, 10u);
}

TEST_F(DrawTest, SplitImageTilesRunRowByRow) {
    // 2 across, 2 down, tiles of 4 x 4: the quadrants in reading order.
    writeImage("sheet.png", 8, 8, quadrants(8, 8));
    int tiles[4] = {0, 0, 0, 0};
    loadSplitImage("/image/sheet.png", 4, 2, 2, 4, 4, tiles);
    const Rgba expected[4] = {kRed, kGreen, kBlue, kWhite};
    for (int i = 0; i < 4; ++i) {
        ASSERT_GT(tiles[i], 0);
        int w = 0, h = 0;
        getImageSize(tiles[i], &w, &h);
        EXPECT_EQ(w, 4);
        // At scale 2 a tile spans 16 to 23 about its centre, so (16 + 20i, 16) is its top-left
        // pixel.
        drawRotaGraph(20.0f + 20 * static_cast<float>(i), 20.0f, 2.0, 0.0, tiles[i], 1);
        EXPECT_EQ(pixel(20 + 20 * i, 20), expected[i]);
        EXPECT_EQ(pixel(16 + 20 * i, 16), expected[i]);
    }
    // Deleting one tile leaves the others drawable.
    deleteImage(&tiles[0]);
    EXPECT_EQ(tiles[0], 0);
    // drawRotaGraph returns 0 when it draws and -1 for a zero handle.
    EXPECT_EQ(drawRotaGraph(200, 20, 1.0, 0.0, tiles[1], 1), 0);
    EXPECT_EQ(drawRotaGraph(200, 20, 1.0, 0.0, 0, 1), -1);
}

// A load writes only into 0 or -1: a missing file sets -1, a later load replaces that -1, and a
// positive handle is kept.
TEST_F(DrawTest, LoadsGoOnlyIntoEmptyOrFailedHandles) {
    writeImage("a.png", 4, 4, solid(4, 4, kRed));
    int missing = 0;
    loadImage("/image/none.png", &missing);
    EXPECT_EQ(missing, -1);
    loadImage("/image/a.png", &missing);  // a failed handle loads again
    EXPECT_GT(missing, 0);
    const int before = missing;
    loadImage("/image/a.png", &missing);  // a valid one is left alone
    EXPECT_EQ(missing, before);

    // An array that holds a valid handle is left wholly as it was, the 0 and the -1 included.
    int tiles[3] = {0, before, -1};
    loadSplitImage("/image/a.png", 3, 3, 1, 1, 1, tiles);
    EXPECT_EQ(tiles[0], 0);
    EXPECT_EQ(tiles[1], before);
    EXPECT_EQ(tiles[2], -1);

    int tooMany[2] = {0, 0};  // tiles past the picture's edge fail the whole load
    // Two 3-wide tiles need 6 columns of a 4-wide picture, so both entries become -1.
    loadSplitImage("/image/a.png", 2, 2, 1, 3, 3, tooMany);
    EXPECT_EQ(tooMany[0], -1);
    EXPECT_EQ(tooMany[1], -1);
}

// The handle is positive at once, even for a missing file. The failure shows after loading ends,
// when drawing that handle returns -1.
TEST_F(DrawTest, AsynchronousLoadGivesAHandleAtOnceAndDrawsWhenFinished) {
    writeImage("a.png", 4, 4, solid(4, 4, kGreen));
    setAsyncLoad(1);
    int h = 0, bad = 0;
    loadImage("/image/a.png", &h);
    loadImage("/image/bad.png", &bad);
    EXPECT_GT(h, 0);
    EXPECT_GT(bad, 0);
    int steps = 0;
    while (!isAsyncLoadDone() && steps++ < 1000) sleep(1);
    setAsyncLoad(0);
    EXPECT_EQ(drawRotaGraph(10, 10, 1.0, 0.0, h, 1), 0);
    EXPECT_EQ(pixel(10, 10), kGreen);
    EXPECT_EQ(drawRotaGraph(10, 10, 1.0, 0.0, bad, 1), -1);  // its load failed
}

// The two texels cover 0 to 99 and 100 to 199. Nearest filtering switches at 100, while blending
// puts 100 halfway between the texel centres 50 and 150, giving a grey between 100 and 155.
TEST_F(DrawTest, FilterModeChoosesNearestOrBlendedTexels) {
    std::vector<uint8_t> twoTexels = solid(1, 1, kBlack);
    const auto white = solid(1, 1, kWhite);
    twoTexels.insert(twoTexels.end(), white.begin(), white.end());
    writeImage("two.png", 2, 1, twoTexels);
    int h = 0;
    loadImage("/image/two.png", &h);
    drawStretched(100, 10, 200, 10, h, 1);  // x 0..200; the texel centres land at 50 and 150
    EXPECT_EQ(pixel(99, 10), kBlack);
    EXPECT_EQ(pixel(100, 10), kWhite);
    setDrawMode(1);
    drawStretched(100, 30, 200, 10, h, 1);
    const Rgba middle = pixel(100, 30);
    EXPECT_GT(middle.r, 100);
    EXPECT_LT(middle.r, 155);
    setDrawMode(0);
}

// reloadAllImages rereads the files into their existing handles. Deleting during an asynchronous
// load zeroes the handle at once, and the loop waits for the load to end before async loading is
// turned off.
TEST_F(DrawTest, ReloadTakesTheFilesNewPixelsAndDeleteDuringALoadIsSafe) {
    writeImage("a.png", 4, 4, solid(4, 4, kRed));
    int h = 0;
    loadImage("/image/a.png", &h);
    writeImage("a.png", 4, 4, solid(4, 4, kGreen));
    reloadAllImages();
    drawRotaGraph(10, 10, 1.0, 0.0, h, 1);
    EXPECT_EQ(pixel(10, 10), kGreen);

    setAsyncLoad(1);
    int pending = 0;
    loadImage("/image/a.png", &pending);
    deleteImage(&pending);
    EXPECT_EQ(pending, 0);
    while (!isAsyncLoadDone()) sleep(1);
    setAsyncLoad(0);
}

// dir_ holds the files that /image/ paths read, under resource/image/. Eighteen bytes that aren't
// a full image give -1, as a missing file does.
TEST_F(DrawTest, CorruptFileFailsTheLoad) {
    dir_.write("resource/image/broken.png", std::string("\x89PNG\r\n\x1a\nnot really", 18));
    int h = 0;
    loadImage("/image/broken.png", &h);
    EXPECT_EQ(h, -1);
}

}  // namespace
}  // namespace drawtest
