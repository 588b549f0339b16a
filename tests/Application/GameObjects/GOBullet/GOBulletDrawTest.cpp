// Bullets drawn on the real platform layer (under Xvfb) from the sample bullet
// sheets, read back from the back screen.
#include <epoxy/gl.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Resource/Images/BulletImage.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/ResourceManifest.h"
#include "SampleCanvas.h"
#include "SampleImages.h"
#include "TestSupport.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

// Used to aim shots straight up (-kPi / 2); only the laser and bend-laser tests leave the angle at
// 0.
constexpr double kPi = 3.1415926535898;
constexpr int kNormal = 12;  // bullet kind NORMAL: shot/Normal.png, 40 x 40 cells
constexpr int kLazer = 23;   // bullet kind LAZER: lazer/Normal.png, 50 x 90 cells

// Channels are plain ints, so the differences below cannot wrap.
struct Rgb {
    // Because equality allows one step per channel, a pixel of (1, 1, 1) still counts as black in
    // lit().
    int r, g, b;
    // Equal within one step per channel (blending rounds).
    bool operator==(const Rgb& o) const { return std::abs(r - o.r) <= 1 && std::abs(g - o.g) <= 1 && std::abs(b - o.b) <= 1; }
};
// Lets gtest print both colours when an EXPECT_EQ on Rgb fails.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The window is 640 x 360, but every read covers the 1920 x 1080 back screen, so all coordinates
// below are back-screen pixels. The sheets are written once per suite and linked into each test's
// directory.
class BulletDraw : public ::testing::Test {
protected:
    // The sample tree's bullet pictures, made once the way the generator makes them.
    static void SetUpTestSuite() {
        // Without a display root_ stays empty. SetUp then skips each test, and TearDownTestSuite
        // removes nothing.
        if (!kwtest::haveDisplay()) return;
        // The process id keeps concurrent test runs from sharing or deleting each other's tree.
        root_ = std::filesystem::temp_directory_path() / ("kw_bullet_sheets_" + std::to_string(::getpid()));
        for (const auto& r : res::listDataFiles()) {
            // find(...) != 0 keeps only requests whose path starts with the bullet folder, not
            // ones that merely contain it.
            if (r.path.find("/image/Bullet/") != 0) continue;
            const std::string file = (root_ / "resource").string() + r.path;
            // Single pictures are written and forgotten. Only sheets are kept in sheets_, because
            // only they are looked up by cell.
            if (r.kind == res::files::Kind::Image) {
                ASSERT_TRUE(tools::writeCanvas(file, tools::samplePicture(r.path)));
                continue;
            }
            // The sheet is laid out from the request's own cell count, grid and cell size, so
            // cellCentre can find any cell again from the same request.
            const auto sheet = tools::sampleSheet(r.path, r.count, r.across, r.down, r.width, r.height);
            ASSERT_TRUE(tools::writeCanvas(file, sheet));
            sheets_.push_back({r, sheet});
        }
    }
    static void TearDownTestSuite() {
        sheets_.clear();
        if (!root_.empty()) std::filesystem::remove_all(root_);
    }

    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        // Each test links "resource" in its current directory to the shared tree, so nothing is
        // copied per test.
        std::filesystem::create_directory_symlink(root_ / "resource", "resource");
        LibHelper::setWindowSize(640, 360);
        // started_ is set only after a successful start. A failed ASSERT returns here, and
        // TearDown then leaves the library alone.
        ASSERT_EQ(LibHelper::startLibrary(), 0);
        started_ = true;
        LibHelper::setDrawTarget(1);
        LibHelper::setDrawMode(0);
        // Every test starts from a cleared screen. cellCentre composites its colours over black to
        // match.
        LibHelper::clearScreen();
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
        // A raw pointer into the resource list owned by loader_. It is valid as long as loader_
        // is.
        images_ = loader_->getResourceList()->at<res::BulletImage>(res::SLOT_BULLET_IMAGE);
        images_->load();
        // In 2D mode positions are back-screen pixels. The 3D test switches this off itself.
        handler_.set2DMode(true);
    }
    void TearDown() override {
        if (!started_) return;
        // Plain blending is restored first, then images are deleted, and the library is ended
        // last.
        LibHelper::setDrawBlendMode(0, 0);
        LibHelper::deleteAllImages();
        LibHelper::endLibrary();
    }

    // The centre pixel of one cell of a sample sheet, as drawn over black.
    static Rgb cellCentre(const std::string& file, int cell) {
        // A linear search of the kept sheets by full path.
        for (const auto& [r, c] : sheets_)
            if (r.path == "/image/Bullet/" + file) {
                // Cells run row by row. If a sheet had 4 cells across, cell 5 would be column 1,
                // row 1, and with 40 x 40 cells its centre would be x = 60, y = 60.
                const int x = (cell % r.across) * r.width + r.width / 2, y = (cell / r.across) * r.height + r.height / 2;
                const uint8_t* p = &c.pixels()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(c.width()) +
                                                static_cast<std::size_t>(x)) * 4];
                // Premultiplies by alpha with rounding: a value of 200 at alpha 128 gives (25600 +
                // 127) / 255 = 100.
                const auto over = [&](int v) { return (v * p[3] + 127) / 255; };
                return {over(p[0]), over(p[1]), over(p[2])};
            }
        // The test goes on but fails. Black is returned so the comparison still runs.
        ADD_FAILURE() << "no sheet " << file;
        return {};
    }
    std::vector<uint8_t> readScreen() {
        // Batched draws are flushed first. Without this, quads still waiting in the batch would be
        // missing from the read.
        LibHelper::gfx::flush();
        std::vector<uint8_t> p(1920u * 1080u * 4u);
        // The back screen's framebuffer is read, not the window's. Pack alignment 1 keeps rows
        // tightly packed in the buffer.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // OpenGL fills the buffer from the framebuffer's lowest row upward. at() indexes the
        // buffer exactly as returned.
        glReadPixels(0, 0, 1920, 1080, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }
    static Rgb at(const std::vector<uint8_t>& screen, int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * 1920u + static_cast<std::size_t>(x)) * 4u;
        return {screen[i], screen[i + 1], screen[i + 2]};
    }
    // Anything more than one step from black in any channel counts as lit.
    static bool lit(const std::vector<uint8_t>& screen, int x, int y) { return !(at(screen, x, y) == Rgb{0, 0, 0}); }
    // An active bullet as its pool hands it out.
    template <class T>
    void spawn(T& b, const Vec3& position, float angle = 0.0f, float speed = 0.0f) {
        // activate() leaves a bullet inactive, so setActive(true) must come after it, as the pool
        // does.
        b.activate();
        b.setActive(true);
        b.setPosition(position);
        b.setAngle(angle);
        b.setSpeed(speed);
    }

    // Shared by every test in the suite. It is written in SetUpTestSuite and removed in
    // TearDownTestSuite.
    static inline std::filesystem::path root_;
    static inline std::vector<std::pair<res::files::Request, tools::Canvas>> sheets_;
    kwtest::ScratchDir dir_;
    bool started_ = false;
    // Declared before handler_, which is built from it. Members initialise in declaration order.
    std::shared_ptr<res::ResourceLoader> loader_ = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler_{loader_};
    res::BulletImage* images_ = nullptr;
};

TEST_F(BulletDraw, EveryShotColourShowsItsCell) {
    // Each shot stays alive until the screen has been read.
    std::vector<std::unique_ptr<obj::GOBulletShot>> shots;
    for (int colour = 0; colour < 10; ++colour) {
        auto shot = std::make_unique<obj::GOBulletShot>(&handler_);
        // Shots stand 150 pixels apart along y = 300, from x = 100 for colour 0 to x = 1450 for
        // colour 9.
        spawn(*shot, Vec3(100.0f + 150.0f * static_cast<float>(colour), 300, 0), static_cast<float>(-kPi / 2));
        shot->setIndex(kNormal);
        shot->setColor(colour);
        for (int i = 0; i < 5; ++i) shot->update();  // past the start effect
        shot->draw();
        shots.push_back(std::move(shot));
    }
    // A new shot shows the start effect first.
    obj::GOBulletShot fresh(&handler_);
    spawn(fresh, Vec3(960, 700, 0), static_cast<float>(-kPi / 2));
    fresh.setIndex(kNormal);
    // Drawn without any update, so it still shows the start-effect cell, not the colour's cell.
    fresh.draw();
    const auto screen = readScreen();
    for (int colour = 0; colour < 10; ++colour)
        EXPECT_EQ(at(screen, 100 + 150 * colour, 300), cellCentre("shot/Normal.png", colour)) << colour;
    EXPECT_EQ(at(screen, 960, 700), cellCentre("special/StartEffect.png", 0));
}

TEST_F(BulletDraw, LaserDrawsHeadAndBody) {
    // With the head at (600, 500), angle 0 and a body 400 long, the body runs from x = 600 to
    // 1000. Its middle is 800, and 595 lies just before the head.
    obj::GOBulletLaser laser(&handler_);
    spawn(laser, Vec3(600, 500, 0));
    laser.setIndex(kLazer);
    laser.setColor(2);
    laser.setBodyType(kLazer);
    laser.setBodyColor(5);
    laser.setBodyThickness(20.0f);
    laser.setBodyLength(400.0f);
    // The body's corners are worked out only here. draw() uses them as they stand.
    laser.updateBody();
    laser.draw();
    const auto screen = readScreen();
    EXPECT_EQ(at(screen, 800, 500), cellCentre("lazer/Normal.png", 5)) << "the body's middle";
    EXPECT_EQ(at(screen, 595, 500), cellCentre("lazer/Normal.png", 2)) << "the head, before the body";
    // A thickness of 20 puts the edges 20 either side of the axis, at y = 480 and 520, so y = 530
    // is outside.
    EXPECT_FALSE(lit(screen, 800, 530)) << "the body is 40 wide";
}

TEST_F(BulletDraw, BendLaserIn2DFollowsTheHeadWhateverThe3DCamera) {
    // A boss camera looking somewhere else entirely.
    LibHelper::setCameraPositionAndTarget(Vec3(5000, 3000, 9000), Vec3(-2000, 0, 100));
    obj::GOBulletBendLaser laser(&handler_);
    // At speed 4, sixty updates carry the head from x = 300 to 540. The 30-node trail spans about
    // 120 pixels behind it.
    spawn(laser, Vec3(300, 540, 0), 0.0f, 4.0f);
    laser.setLength(30);
    laser.setSize(20.0f);
    laser.setColor(3);
    // The camera set above is far away; in 2D mode the trail still lands in screen pixels.
    for (int i = 0; i < 60; ++i) laser.update();
    laser.draw();
    const auto screen = readScreen();
    const int head = static_cast<int>(laser.getX());
    EXPECT_EQ(head, 540);
    EXPECT_TRUE(lit(screen, head - 50, 540)) << "the widest part, half the trail behind the head";
    EXPECT_TRUE(lit(screen, head - 50, 550));
    // Size 20 allows at most 20 either side of y = 540, so 550 is lit and 600 is not.
    EXPECT_FALSE(lit(screen, head - 50, 600)) << "no wider than its size";
    EXPECT_FALSE(lit(screen, head - 200, 540)) << "nothing beyond the tail";
}

// The pool draws each node once with the three layers made into one premultiplied
// picture. Over a grey ground (the core covers it, the glow adds to it) one node lands
// as its three layers drawn one after the other: white in the middle, tinted by the
// laser's colour at the sides.
TEST_F(BulletDraw, BendLaserInOnePassLandsAsItsThreeLayers) {
    // Two updates with length 2 leave one node of full width and one of none, so exactly one quad
    // has area.
    obj::GOBulletBendLaser laser(&handler_);
    spawn(laser, Vec3(600, 540, 0));
    laser.setLength(2);  // one node of the full size across, one of none
    laser.setSize(24.0f);
    laser.setColor(3);
    laser.update();
    laser.update();
    // The one-pass pictures are made for 12 colours. drawOnePass is given the one for the laser's
    // colour 3.
    int pictures[12] = {};
    ASSERT_TRUE(laser.makeOnePassPictures(12, pictures));
    // Both ways draw over the same grey box on a cleared screen, so the only difference is how the
    // node is blended.
    const auto drawn = [&](bool onePass) {
        LibHelper::setDrawBlendMode(0, 0);
        LibHelper::clearScreen();
        LibHelper::drawBox(500, 450, 700, 630, LibHelper::getColor(90, 90, 90), 1);
        if (onePass) {
            LibHelper::setDrawBlendPremultiplied();
            laser.drawOnePass(pictures[3]);
            LibHelper::setDrawBlendMode(0, 0);
        } else {
            laser.draw();
        }
        return readScreen();
    };
    // The three-layer draw goes first; each call clears the screen, so the order does not matter.
    const auto layers = drawn(false), onePass = drawn(true);
    int largest = 0;
    for (int y = 450; y < 630; ++y)
        for (int x = 500; x < 700; ++x) {
            const Rgb a = at(layers, x, y), b = at(onePass, x, y);
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
    EXPECT_LE(largest, 3) << "largest step between the two ways";
    // Lit in the middle of the node (the step runs 40 along from the centre).
    const Rgb core = at(onePass, 620, 540), side = at(onePass, 620, 540 + 12), ground = at(onePass, 560, 540);
    // The ground sample at x = 560 lies behind the node's start at 600, so it must stay the box's
    // grey.
    EXPECT_EQ(ground, (Rgb{90, 90, 90}));
    EXPECT_GT(std::min({core.r, core.g, core.b}), 230) << core;
    EXPECT_GT(side.g, ground.g + 20) << "the sample's colour 3 is green: " << side;
    EXPECT_GT(side.g, side.r + 20) << side;
}

TEST_F(BulletDraw, ShotIn3DIsCentredOnItsScreenPosition) {
    // Positions are world units projected by the camera set next. The sheet cell is still expected
    // at the projected point.
    handler_.set2DMode(false);
    LibHelper::setCameraPositionAndTarget(Vec3(0, 500, -1000), Vec3(0, 0, 0));
    obj::GOBulletShot shot(&handler_);
    spawn(shot, Vec3(300, 100, 200));
    shot.setIndex(kNormal);
    shot.setColor(4);
    for (int i = 0; i < 5; ++i) shot.update();
    shot.draw();
    const auto screen = readScreen();
    const Vec3 s = LibHelper::worldToScreen(shot.getPosition());
    // Bounds run right and bottom exclusive (x + 1, y + 1), so (left + right) / 2 is the true
    // centre of the lit pixels.
    int left = 1920, right = -1, top = 1080, bottom = -1;
    for (int y = static_cast<int>(s.y) - 60; y < static_cast<int>(s.y) + 60; ++y)
        for (int x = static_cast<int>(s.x) - 60; x < static_cast<int>(s.x) + 60; ++x)
            if (lit(screen, x, y)) {
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    // Fails at once if nothing was lit within 60 pixels of the projected point.
    ASSERT_GE(right, 0);
    EXPECT_NEAR((left + right) / 2.0, s.x, 1.0);
    EXPECT_NEAR((top + bottom) / 2.0, s.y, 1.0);
    EXPECT_EQ(at(screen, static_cast<int>(s.x), static_cast<int>(s.y)), cellCentre("shot/Normal.png", 4));
}

}  // namespace
