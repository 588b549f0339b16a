/*
 * Checks LibHelper's 3D calls: camera placement by target or by angles, worldToScreen projection,
 * view culling with isOutsideView, billboards, 3D quads, spheres, the depth buffer, lights, vector
 * and matrix helpers, and what model calls answer for a failed model. Draw3DTest builds on
 * DrawTest. It gives each drawing test a camera with near 100 and far 27000, placed at (0, 500,
 * -1000) and looking at the origin, with lighting off, and it turns the depth buffer off in
 * TearDown. Most checks project a world point with worldToScreen and read the screen pixel there.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DrawFixture.h"
#include "library/LibHelper/LibHelper.h"

namespace drawtest {
namespace {

using namespace LibHelper;

constexpr double kPi = 3.141592653589793;

class Draw3DTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        if (!started_) return;
        setCameraNearFar(100.0f, 27000.0f);
        setCameraPositionAndTarget(Vec3(0, 500, -1000), Vec3(0, 0, 0));
        setLighting(0);
    }
    // The depth buffer is turned off here too, so a test that stops after setZBuffer(1) does not
    // leave depth testing on for the next one.
    void TearDown() override {
        setZBuffer(0);
        DrawTest::TearDown();
    }
    // Writes the picture and loads it into a fresh handle, which a failed load leaves at -1.
    int image(const std::string& name, const std::vector<uint8_t>& rgba, int w, int h) {
        writeImage(name, w, h, rgba);
        int handle = 0;
        loadImage("/image/" + name, &handle);
        return handle;
    }
};

// The two fractions pick the point of the picture that is placed on the position: (0.5, 0.5)
// centres it there, and (0.5, 0) puts its bottom edge there. boundsOf's result is read as left,
// top, right, bottom, and it is negative when the colour is absent.
TEST_F(Draw3DTest, BillboardCentreLandsOnThePixelWorldToScreenGives) {
    const int red = image("red.png", solid(8, 8, kRed), 8, 8);
    const Vec3 p(300, 100, 200);
    drawBillboard(p, 0.5f, 0.5f, 40.0f, 0.0f, red);
    const Vec3 s = worldToScreen(p);
    EXPECT_GT(s.z, 0.0f);
    EXPECT_LT(s.z, 1.0f);
    const auto box = boundsOf(kRed, static_cast<int>(s.x) - 100, static_cast<int>(s.y) - 100, 200, 200);
    ASSERT_GE(box[0], 0);
    EXPECT_NEAR((box[0] + box[2]) / 2.0, s.x, 1.0);
    EXPECT_NEAR((box[1] + box[3]) / 2.0, s.y, 1.0);
    EXPECT_EQ(pixel(static_cast<int>(s.x), static_cast<int>(s.y)), kRed);

    // Centre (0.5, 0): the image stands on the position.
    LibHelper::clearScreen();
    drawBillboard(p, 0.5f, 0.0f, 40.0f, 0.0f, red);
    const auto standing = boundsOf(kRed, static_cast<int>(s.x) - 100, static_cast<int>(s.y) - 100, 200, 200);
    EXPECT_NEAR(standing[3], s.y, 1.0);
    EXPECT_NEAR((standing[0] + standing[2]) / 2.0, s.x, 1.0);
}

TEST_F(Draw3DTest, WorldToScreenFollowsTheCamera) {
    struct Case {
        Vec3 point;
        float x, y, z;
    };
    // Looking along +z from the origin: depth 0 at the near plane, 1 at the far one.
    setCameraPositionAndTarget(Vec3(0, 0, 0), Vec3(0, 0, 10));
    // The top of the screen sits at tan(pi / 6) times the distance, a 60-degree vertical view, and
    // 16 / 9 times that reaches the right edge. Cases marked z -1 skip the depth check.
    const float edge = static_cast<float>(1000 * std::tan(kPi / 6));  // half the height at distance 1000
    const Case cases[] = {
        {Vec3(0, 0, 100), 960, 540, 0},
        {Vec3(0, 0, 27000), 960, 540, 1},
        {Vec3(0, edge, 1000), 960, 0, -1},
        {Vec3(edge * 16 / 9, -edge, 1000), 1920, 1080, -1},
    };
    for (const Case& c : cases) {
        const Vec3 s = worldToScreen(c.point);
        EXPECT_NEAR(s.x, c.x, 0.05);
        EXPECT_NEAR(s.y, c.y, 0.05);
        if (c.z >= 0) {
            EXPECT_NEAR(s.z, c.z, 1e-4);
        }
    }
    // By angles: each looks at a point 1000 away in the direction it names.
    struct Angles {
        float vertical, horizontal;
        Vec3 seen;
    };
    const Angles angles[] = {
        {0, 0, Vec3(0, 0, 1000)},
        {0.5f, 0, Vec3(0, static_cast<float>(-1000 * std::sin(0.5)), static_cast<float>(1000 * std::cos(0.5)))},
        {0, static_cast<float>(kPi / 2), Vec3(1000, 0, 0)},
    };
    for (const Angles& a : angles) {
        setCameraPositionAndAngle(Vec3(0, 0, 0), a.vertical, a.horizontal, 0);
        const Vec3 s = worldToScreen(a.seen);
        EXPECT_NEAR(s.x, 960, 0.05);
        EXPECT_NEAR(s.y, 540, 0.05);
    }
    // A twist of a quarter turn: what was to the right is now below.
    setCameraPositionAndAngle(Vec3(0, 0, 0), 0, 0, static_cast<float>(kPi / 2));
    const Vec3 s = worldToScreen(Vec3(100, 0, 1000));
    EXPECT_NEAR(s.x, 960, 0.05);
    EXPECT_GT(s.y, 540);
}

// Corners may come in either order. A box straddling the near plane counts as inside, and the
// far-right box starts at x 5000, well past the edge of about 1026 at distance 1000.
TEST_F(Draw3DTest, BoxIsOutsideOnlyWhenWhollyBeyondOnePlane) {
    setCameraPositionAndTarget(Vec3(0, 0, 0), Vec3(0, 0, 10));
    struct Case {
        Vec3 a, b;
        bool outside;
    };
    const Case cases[] = {
        {Vec3(-10, -10, 990), Vec3(10, 10, 1010), false},
        {Vec3(-10, -10, -2000), Vec3(10, 10, -1000), true},   // behind
        {Vec3(5000, -10, 990), Vec3(6000, 10, 1010), true},   // far right
        {Vec3(-10, -10, -50), Vec3(10, 10, 500), false},      // across the near plane
        {Vec3(-10, -10, 28000), Vec3(10, 10, 29000), true},   // past the far plane
        {Vec3(10, 10, 1010), Vec3(-10, -10, 990), false},     // corners in either order
    };
    for (const Case& c : cases) EXPECT_EQ(isOutsideView(c.a, c.b), c.outside);
}

// A camera at -z looking along +z shows +x to the right and +y up. So the first corner (100, 100)
// is top right and gets the picture's top-right (green), and the others take the top-left,
// bottom-left and bottom-right in turn.
TEST_F(Draw3DTest, QuadPutsTheImageTopRightOnTheFirstCorner) {
    const int h = image("quad.png", quadrants(8, 8), 8, 8);
    setCameraPositionAndTarget(Vec3(0, 0, -1000), Vec3(0, 0, 0));
    drawQuad3D(Vec3(100, 100, 0), Vec3(-100, 100, 0), Vec3(-100, -100, 0), Vec3(100, -100, 0), h);
    auto at = [&](float x, float y) {
        const Vec3 s = worldToScreen(Vec3(x, y, 0));
        return pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    EXPECT_EQ(at(-50, 50), kRed);
    EXPECT_EQ(at(50, 50), kGreen);
    EXPECT_EQ(at(-50, -50), kBlue);
    EXPECT_EQ(at(50, -50), kWhite);
}

// With depth on, the later green at z 100 lies behind the red at -100 and stays hidden. With depth
// off, the later draw wins.
TEST_F(Draw3DTest, ZBufferKeepsTheNearerBillboardInFront) {
    const int red = image("red.png", solid(8, 8, kRed), 8, 8);
    const int green = image("green.png", solid(8, 8, kGreen), 8, 8);
    setCameraPositionAndTarget(Vec3(0, 0, -1000), Vec3(0, 0, 0));
    const Vec3 s = worldToScreen(Vec3(0, 0, 0));
    setZBuffer(1);
    drawBillboard(Vec3(0, 0, -100), 0.5f, 0.5f, 100, 0, red);
    drawBillboard(Vec3(0, 0, 100), 0.5f, 0.5f, 100, 0, green);
    EXPECT_EQ(pixel(static_cast<int>(s.x), static_cast<int>(s.y)), kRed);
    setZBuffer(0);
    drawBillboard(Vec3(0, 0, 100), 0.5f, 0.5f, 100, 0, green);
    EXPECT_EQ(pixel(static_cast<int>(s.x), static_cast<int>(s.y)), kGreen);
}

// A soft shadow drawn before the ground it lies on (the game draws characters before
// the stage): its half-clear texels must not keep the ground out with their depth.
TEST_F(Draw3DTest, HalfClearTexelsLetWhatIsDrawnBehindThemLaterShowThrough) {
    const int half = image("half.png", solid(8, 8, Rgba{255, 0, 0, 128}), 8, 8);
    const int red = image("red.png", solid(8, 8, kRed), 8, 8);
    const int green = image("green.png", solid(8, 8, kGreen), 8, 8);
    setCameraPositionAndTarget(Vec3(0, 0, -1000), Vec3(0, 0, 0));
    const Vec3 left = worldToScreen(Vec3(-100, 0, 0)), right = worldToScreen(Vec3(100, 0, 0));
    setZBuffer(1);
    drawBillboard(Vec3(-100, 0, -100), 0.5f, 0.5f, 100, 0, half);
    drawBillboard(Vec3(100, 0, -100), 0.5f, 0.5f, 100, 0, red);
    // The ground behind both, drawn later.
    drawBillboard(Vec3(0, 0, 100), 0.5f, 0.5f, 600, 0, green);
    // Over the green ground, red at alpha 128 gives 255 * 128 / 255 = 128 red and 255 * 127 / 255
    // = 127 green.
    const Rgba blended = pixel(static_cast<int>(left.x), static_cast<int>(left.y));
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.g, 127, 2);
    EXPECT_EQ(blended.b, 0);
    // Opaque texels still hide what lies behind them.
    EXPECT_EQ(pixel(static_cast<int>(right.x), static_cast<int>(right.y)), kRed);
    // Over a picture drawn before it, a half-clear texel blends as ever.
    drawBillboard(Vec3(0, 0, -300), 0.5f, 0.5f, 100, 0, half);
    // Green lies behind this point too, so the mix is again about 128 red and 127 green.
    const Vec3 centre = worldToScreen(Vec3(0, 0, -300));
    const Rgba over = pixel(static_cast<int>(centre.x), static_cast<int>(centre.y));
    EXPECT_NEAR(over.r, 128, 2);
    EXPECT_NEAR(over.g, 127, 2);
}

// A point 300 to the side lies outside the radius-100 sphere. The call with last argument 0 is
// checked only for its 0 return.
TEST_F(Draw3DTest, SphereDrawsAroundItsCentre) {
    const Vec3 centre(0, 0, 0);
    drawSphere(centre, 100, 32, getColor(0, 255, 0), getColor(0, 255, 0), 1);
    const Vec3 s = worldToScreen(centre);
    EXPECT_EQ(pixel(static_cast<int>(s.x), static_cast<int>(s.y)), kGreen);
    const Vec3 beside = worldToScreen(Vec3(300, 0, 0));
    EXPECT_EQ(pixel(static_cast<int>(beside.x), static_cast<int>(beside.y)), kBlack);
    EXPECT_EQ(drawSphere(Vec3(0, 0, 0), 100, 32, getColor(255, 100, 100), getColor(255, 100, 100), 0), 0);
}

// A nonzero first argument fails the creation with -1, and a positive handle is kept even then.
TEST(Lights, ValidHandleIsLeftAloneAndTheFlagFailsACreation) {
    int light = 0;
    createDirectionalLight(1, &light, Vec3(0, -1, 0));
    EXPECT_EQ(light, -1);
    createDirectionalLight(0, &light, Vec3(0, -1, 0));
    EXPECT_GT(light, 0);
    const int made = light;
    createDirectionalLight(1, &light, Vec3(1, 0, 0));
    EXPECT_EQ(light, made);
    EXPECT_EQ(deleteAllLights(), 0);
}

// A default Matrix acts as the identity with row 3 as a translation, so vectors multiply as rows.
// equals ignores w and never matches NaN, normalize turns the zero vector into zero, and dot gives
// 4 + 10 + 18 = 32.
TEST(VectorMaths, ArithmeticAndTransform) {
    Matrix m;
    m.m[3][0] = 10;
    m.m[3][1] = 20;
    m.m[3][2] = 30;
    const Vec3 t = transform(Vec3(1, 2, 3), m);
    EXPECT_TRUE(equals(t, Vec3(11, 22, 33)));
    Vec3 a(1, 2, 3), b(1, 2, 3);
    b.w = 7;
    EXPECT_TRUE(equals(a, b));
    EXPECT_FALSE(equals(Vec3(NAN, 0, 0), Vec3(NAN, 0, 0)));
    EXPECT_TRUE(equals(add(a, Vec3(1, 1, 1)), Vec3(2, 3, 4)));
    EXPECT_TRUE(equals(sub(a, Vec3(1, 1, 1)), Vec3(0, 1, 2)));
    EXPECT_TRUE(equals(scale(a, 2), Vec3(2, 4, 6)));
    EXPECT_FLOAT_EQ(dot(a, Vec3(4, 5, 6)), 32.0f);
    EXPECT_FLOAT_EQ(length(Vec3(3, 4, 0)), 5.0f);
    EXPECT_TRUE(equals(normalize(Vec3(0, 0, 5)), Vec3(0, 0, 1)));
    EXPECT_TRUE(equals(normalize(Vec3()), Vec3()));
    // Rows as rotation: x turns into y under a quarter turn about z.
    Matrix r;
    r.m[0][0] = 0, r.m[0][1] = 1, r.m[1][0] = -1, r.m[1][1] = 0;
    EXPECT_TRUE(equals(transform(Vec3(1, 0, 0), r), Vec3(0, 1, 0)));
}

// A missing model sets an empty handle to -1 and leaves 5 alone. Calls on -1 answer -1, 0 or
// false: getModelMatrix writes and returns the identity, collideSphere empties hits, and
// collideLine zeroes hit.
TEST(ModelCalls, AnswerAsForAModelThatFailedToLoad) {
    int model = 0;
    loadModel("/model/none.mv1", &model);
    EXPECT_EQ(model, -1);
    int kept = 5;
    loadModel("/model/none.mv1", &kept);
    EXPECT_EQ(kept, 5);
    EXPECT_EQ(setModelPosition(model, Vec3(1, 2, 3)), -1);
    EXPECT_EQ(getModelScale(model), 0.0f);
    Matrix out;
    out.m[0][0] = 9;
    EXPECT_EQ(getModelMatrix(model, out).m[0][0], 1.0f);
    EXPECT_EQ(out.m[0][0], 1.0f);
    EXPECT_EQ(getMeshCount(model), -1);
    EXPECT_FALSE(hasReferencePolygons(model, -1));
    std::vector<ModelHit> hits(3);
    EXPECT_EQ(collideSphere(hits, -1, Vec3(), 10, model), 0);
    EXPECT_TRUE(hits.empty());
    ModelHit line;
    line.hit = 1;
    EXPECT_EQ(collideLine(line, -1, Vec3(), Vec3(0, 0, 1), model), 0);
    EXPECT_EQ(line.hit, 0);
}

}  // namespace
}  // namespace drawtest
