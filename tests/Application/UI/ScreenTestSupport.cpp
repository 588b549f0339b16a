/*
 * Runs widgets inside the real game for pixel tests. Once per suite, if a display exists, it makes
 * a scratch directory, links the sample resource tree with solid-colour HUD pictures, starts a
 * frame driver and loads the scoreboard pictures. Each test then asserts that the driver started
 * with no failed loads, and it installs a fresh WidgetScene whose update and draw hooks the test
 * fills. pixel and count flush the drawing and read RGB back from the back-screen framebuffer. The
 * static directory and driver are freed when the suite ends.
 */
#include "ScreenTestSupport.h"

#include <epoxy/gl.h>

#include <map>
#include <ostream>
#include <string>

#include "Application/Application.h"
#include "Application/Scene/SceneController.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/Images/ShopPanelImage.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace widgettest {

// Lets gtest print Rgb values in failure messages.
std::ostream& operator<<(std::ostream& os, const Rgb& c) { return os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }

// The scratch directory and frame driver are shared by every test in a suite, and they live from
// SetUpTestSuite to TearDownTestSuite.
kwtest::ScratchDir* ScreenTest::dir = nullptr;
kwtest::FrameDriver* ScreenTest::driver = nullptr;

namespace {

// A w x h picture of one colour; a ring when hole > 0 (a transparent disc of that radius).
kwtest::Image solid(int w, int h, Rgb c, float hole = 0) {
    kwtest::Image image{w, h, {}};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Distances are measured from each pixel's centre. So a 160 px picture with a 55 px
            // hole clears a disc centred exactly on (80, 80), leaving a ring 25 px wide.
            const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2,
                        dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2;
            const bool clear = hole > 0 && dx * dx + dy * dy < hole * hole;
            // Pixels are appended row by row as RGBA bytes, and only alpha marks the hole.
            image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                                 static_cast<uint8_t>(c.b), static_cast<uint8_t>(clear ? 0 : 255)});
        }
    return image;
}

// Maps paths under the scoreboard picture folder to solid pictures. The four numbered frames and
// icons each get distinct colours, so a pixel tells which number was drawn.
std::map<std::string, kwtest::Image> hudPictures() {
    const std::string d = "image/GUI/ScoreBoard/";
    std::map<std::string, kwtest::Image> p{
        {d + "Enemy/Boss/hp_box.png", solid(256, 256, kBossBox)},
        {d + "Enemy/Boss/hp_damage_bar.png", solid(256, 256, kBossDamage)},
        {d + "Enemy/Boss/hp_bar.png", solid(256, 256, kBossHealth)},
        {d + "Life/life_edge.png", solid(40, 40, kLifeEdge)},
        {d + "Bom/edge.png", solid(200, 200, kBomEdge)},
        {d + "Bom/gage.png", solid(160, 160, kBomGauge, 55)},
        {d + "Bom/max_state.png", solid(60, 20, kBomReady)},
        {d + "Bom/CharacterIcon/mira.png", solid(100, 100, kMiraIcon)},
        {d + "Bom/CharacterIcon/azuma.png", solid(100, 100, kAzumaIcon)},
    };
    for (int n = 0; n < 4; ++n) {
        p[d + "Life/add_edge/" + std::to_string(n) + ".png"] = solid(40, 40, addEdgeColour(n));
        p[d + "Life/icon/" + std::to_string(n) + ".png"] = solid(24, 24, iconColour(n));
        p[d + "Life/ex_icon/" + std::to_string(n) + ".png"] = solid(24, 24, exIconColour(n));
    }
    return p;
}

}  // namespace

int WidgetScene::update() {
    for (auto& u : updates) u();
    return getNext();
}

void WidgetScene::draw() {
    // The full 1920 × 1080 background is painted before the hooks, so anything no widget covers
    // reads kBackground. The hooks then draw in the order they were pushed.
    LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(kBackground.r, kBackground.g, kBackground.b), 1);
    for (auto& d : draws) d();
}

void ScreenTest::SetUpTestSuite() {
    // Without a display neither the directory nor the driver is created, and SetUp skips every
    // test.
    if (!kwtest::haveDisplay()) return;
    dir = new kwtest::ScratchDir;
    restest::linkSampleTree(hudPictures());
    // The failed-load record is cleared before the driver starts, so SetUp's check reports only
    // loads made from here on.
    res::files::clearFailedLoads();
    driver = new kwtest::FrameDriver;
    // If the game didn't start, SetUp's assertion reports it.
    if (!driver->started()) return;
    res::ResourceLoader* loader = driver->application().getResourceLoader();
    // Loads the scoreboard pictures up front, so the HUD pictures are there for every test.
    loader->get<res::ScoreBoradImage>();
}

void ScreenTest::TearDownTestSuite() {
    // Deleting null does nothing, so this also runs cleanly after a suite that created nothing.
    delete driver;
    delete dir;
    driver = nullptr;
    dir = nullptr;
}

void ScreenTest::SetUp() {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    ASSERT_TRUE(driver->started());
    // Any resource that failed to load fails each test.
    ASSERT_EQ(res::files::failedLoads(), std::vector<std::string>{});
    auto* controller = driver->application().getSceneController();
    scene = std::make_shared<WidgetScene>(controller->getHandler());
    // The new scene replaces the one at the controller's current index, so hooks from the previous
    // test are dropped.
    controller->setScene(controller->getCurrentIndex(), scene);
    LibHelper::clearInputForTesting();
}

void ScreenTest::TearDown() { LibHelper::clearInputForTesting(); }

Rgb ScreenTest::pixel(int x, int y) {
    // Pending library drawing is flushed before the read, so the read sees the latest draws.
    LibHelper::gfx::flush();
    uint8_t p[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    // A pack alignment of 1 adds no row padding, so the bytes land packed in the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    // Alpha is dropped, so colours compare on RGB only.
    return {p[0], p[1], p[2]};
}

int ScreenTest::count(Rgb colour, int x, int y, int w, int h) {
    LibHelper::gfx::flush();
    // The byte count is computed in size_t, so w × h × 4 is not limited by int.
    std::vector<uint8_t> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    int n = 0;
    // A pixel counts only when all three channels match exactly.
    for (size_t i = 0; i < p.size(); i += 4) n += p[i] == colour.r && p[i + 1] == colour.g && p[i + 2] == colour.b;
    return n;
}

void ScreenTest::loadMenuResources() {
    res::ResourceLoader* loader = driver->application().getResourceLoader();
    // The fonts and the shop panel are loaded only by tests that call this.
    loader->get<res::FontImage>();
    loader->get<res::ShopPanelImage>();
}

}  // namespace widgettest
