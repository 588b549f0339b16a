#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "Application/Application.h"
#include "Common/DebugSwitch.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/Platform.h"

namespace {

std::string readFile(const char* path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

// The colour of a window pixel (x, y from the top left) as last presented. Mesa's software
// driver keeps the swapped picture in the back buffer, where Xvfb's front buffer reads black.
uint32_t windowPixel(int x, int y) {
    int h = 0;
    SDL_GL_GetDrawableSize(LibHelper::platform::window(), nullptr, &h);
    unsigned char p[4] = {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(x, h - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindFramebuffer(GL_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    return static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

// Every window pixel as last presented, rows from the bottom.
std::vector<unsigned char> windowPixels() {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(LibHelper::platform::window(), &w, &h);
    std::vector<unsigned char> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindFramebuffer(GL_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    return p;
}

// Closes the window from outside once the library is up.
void closeWindowSoon() {
    std::thread([] {
        while (!LibHelper::isLibraryStarted()) SDL_Delay(5);
        SDL_Delay(50);
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }).detach();
}

}  // namespace

// With the debug switch on the log is the developer's own: the start-up line is not written.
TEST(Application, StartsIntoA1280x720WindowAndWritesTheStartupLog) {
    const std::string expected =
        "Karuveni\x82\xcd\x96\xb3\x8e\x96\x82\xc9\x8b\x4e\x93\xae\x82\xc5\x82\xab\x82\xdc\x82\xb5\x82\xbd\x81\x42"
        "\x82\xe6\x82\xa9\x82\xc1\x82\xbd\x82\xcb\x81\x42";
    EXPECT_EQ(expected.size(), 44u);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        kwtest::DebugSwitchScope debug(on);
        kwtest::ScratchDir dir;
        kwtest::FrameDriver driver;
        ASSERT_TRUE(driver.started());
        int w = 0, h = 0;
        SDL_GetWindowSize(LibHelper::platform::window(), &w, &h);
        EXPECT_EQ(w, 1280);
        EXPECT_EQ(h, 720);
        EXPECT_STREQ(SDL_GetWindowTitle(LibHelper::platform::window()), "Karuveni Nadoro");
        if (on)
            EXPECT_EQ(readFile("Log.txt").find(expected), std::string::npos);
        else
            EXPECT_EQ(readFile("Log.txt"), expected);
    }
}

TEST(Application, FlipScalesTheBackScreenIntoTheWindowAndEachFrameClearsIt) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    // Red over the back screen's left half, green over its bottom right quarter.
    LibHelper::drawBox(0, 0, 960, 1080, LibHelper::getColor(255, 0, 0), 1);
    LibHelper::drawBox(960, 540, 1920, 1080, LibHelper::getColor(0, 255, 0), 1);
    LibHelper::flipScreen();
    // The 1280x720 window shows it at two thirds.
    EXPECT_EQ(windowPixel(10, 10), 0xff0000u);
    EXPECT_EQ(windowPixel(630, 710), 0xff0000u);
    EXPECT_EQ(windowPixel(1270, 10), 0x000000u);
    EXPECT_EQ(windowPixel(650, 370), 0x00ff00u);
    EXPECT_EQ(windowPixel(1270, 710), 0x00ff00u);
    // A frame of the game clears the back screen before drawing and flipping.
    driver.runFrames(1);
    EXPECT_EQ(windowPixel(10, 10), 0x000000u);
    EXPECT_EQ(windowPixel(1270, 710), 0x000000u);
}

// When little of the back screen was drawn since it was cleared (the loading screen), a flip
// copies only that part over a cleared window: the window shows the same pixels as when the
// whole screen is copied, for less fill.
TEST(Application, FlipOfASmallDrawnPartShowsWhatTheWholeScreenWould) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    struct Case {
        int width, height;
        int x, y;  // where the drawing goes on the back screen
    };
    for (const Case c : {Case{1280, 720, 832, 412}, Case{848, 480, 831, 413}, Case{1280, 720, 0, 0},
                         Case{1920, 1080, 1663, 823}, Case{848, 480, 1700, 900}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " at " << c.x << "," << c.y);
        LibHelper::setWindowSize(c.width, c.height);
        LibHelper::processMessage();
        int dw = 0, dh = 0;
        SDL_GL_GetDrawableSize(LibHelper::platform::window(), &dw, &dh);
        if (dw != c.width || dh != c.height) continue;  // some window managers refuse the size
        LibHelper::clearScreen();
        LibHelper::flipScreen();  // the window's buffers take the new size
        LibHelper::flipScreen();
        // Colours meeting at odd places, a translucent box over them and an outline: the filter
        // mixes neighbours at every edge.
        LibHelper::drawBox(c.x + 3, c.y + 5, c.x + 120, c.y + 200, LibHelper::getColor(255, 40, 0), 1);
        LibHelper::drawBox(c.x + 100, c.y + 17, c.x + 255, c.y + 101, LibHelper::getColor(0, 200, 90), 1);
        LibHelper::setDrawBlendMode(1, 128);
        LibHelper::drawBox(c.x + 50, c.y + 60, c.x + 217, c.y + 255, LibHelper::getColor(30, 60, 250), 1);
        LibHelper::setDrawBlendMode(0, 255);
        LibHelper::drawBox(c.x + 7, c.y + 9, c.x + 250, c.y + 243, LibHelper::getColor(255, 255, 255), 0);
        LibHelper::gfx::setFillCounting(true);
        LibHelper::flipScreen();
        const double partFill = LibHelper::gfx::fillCounts()[static_cast<int>(LibHelper::gfx::FillLayer::Present)];
        LibHelper::gfx::setFillCounting(false);
        const auto part = windowPixels();
        // The same back screen copied whole.
        LibHelper::platform::backScreenDrawnWhole();
        LibHelper::gfx::setFillCounting(true);
        LibHelper::flipScreen();
        const double wholeFill = LibHelper::gfx::fillCounts()[static_cast<int>(LibHelper::gfx::FillLayer::Present)];
        LibHelper::gfx::setFillCounting(false);
        const auto whole = windowPixels();
        ASSERT_EQ(part.size(), whole.size());
        size_t differing = 0, lit = 0;
        int largest = 0;
        for (size_t i = 0; i < part.size(); ++i) {
            differing += part[i] != whole[i];
            lit += whole[i] != 0 && i % 4 != 3;
            largest = std::max(largest, std::abs(int(part[i]) - int(whole[i])));
        }
        EXPECT_GT(lit, 1000u);
        EXPECT_EQ(differing, 0u) << "largest difference " << largest;
        // The cleared window and the part, against the whole screen scaled.
        EXPECT_LT(partFill, double(c.width) * c.height * 1.25);
        EXPECT_GE(wholeFill, double(c.width) * c.height);
    }
    LibHelper::setWindowSize(1280, 720);
}

// Once most of the back screen was drawn, a flip scales the whole of it as before.
TEST(Application, FlipCopiesTheWholeScreenOnceItIsDrawnOverMostly) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    LibHelper::clearScreen();
    LibHelper::drawBox(0, 0, 1200, 700, LibHelper::getColor(255, 0, 0), 1);
    LibHelper::gfx::setFillCounting(true);
    LibHelper::flipScreen();
    const double fill = LibHelper::gfx::fillCounts()[static_cast<int>(LibHelper::gfx::FillLayer::Present)];
    LibHelper::gfx::setFillCounting(false);
    EXPECT_DOUBLE_EQ(fill, 1280.0 * 720.0);
    EXPECT_EQ(windowPixel(10, 10), 0xff0000u);
    EXPECT_EQ(windowPixel(1270, 710), 0x000000u);
}

TEST(Application, LetterboxKeepsTheBackScreenAt16By9) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    auto v = LibHelper::platform::windowViewport();
    EXPECT_EQ(v.w * 9, v.h * 16);
    SDL_SetWindowSize(LibHelper::platform::window(), 1000, 1000);
    LibHelper::processMessage();
    v = LibHelper::platform::windowViewport();
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(LibHelper::platform::window(), &dw, &dh);
    if (dw == 1000 && dh == 1000) {  // some window managers refuse the size
        EXPECT_EQ(v.w, 1000);
        EXPECT_EQ(v.h, 562);
        EXPECT_EQ(v.y, 219);
    }
}

TEST(Application, StartupLoadingEndsAndFramesRunPaced) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    const int steps = driver.finishStartupLoading();
    EXPECT_GE(steps, 1);
    EXPECT_FALSE(driver.application().getResourceLoader()->isStartupLoading());
    driver.clock().clearSleeps();
    driver.runFrames(120, 4);
    // Frames of 4 ms of work are stretched to the 60-a-second slots.
    EXPECT_GE(driver.clock().sleeps().size(), 100u);
}

TEST(ApplicationDeathTest, ExitCodes) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The library cannot start: -1.
    EXPECT_EXIT(
        {
            kwtest::ScratchDir dir;
            setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
            std::exit(app::runGame());
        },
        testing::ExitedWithCode(255), "");
    // The window is closed: 0, and the wait for a key returns at once.
    EXPECT_EXIT(
        {
            kwtest::ScratchDir dir;
            std::filesystem::create_directory("resource");  // an empty data tree: nothing loads
            closeWindowSoon();
            std::exit(app::runGame());
        },
        testing::ExitedWithCode(0), "");
    // The quit scene: 1.
    EXPECT_EXIT(
        {
            kwtest::ScratchDir dir;
            kwtest::FrameDriver driver;
            driver.finishStartupLoading();
            driver.application().getSceneController()->getCurrentScene()->setNext(app::SCENE_QUIT);
            class Quit : public app::Scene {
            public:
                using Scene::Scene;
                int update() override { return app::SCENE_QUIT; }
            };
            auto* sc = driver.application().getSceneController();
            sc->setScene(0, std::make_shared<Quit>(sc->getHandler()));
            driver.runFrames(2);
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

TEST(Application, ClosingDuringStartupLoadingEndsTheRunAtOnce) {
    kwtest::ScratchDir dir;
    kwtest::FrameDriver driver;
    ASSERT_TRUE(driver.started());
    driver.application().beginStartupLoading();
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(driver.application().step());
    EXPECT_TRUE(driver.application().getResourceLoader()->isStartupLoading());
}
