#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Application/Application.h"
#include "Application/GameObjects/GONovel/GONovelModel.h"
#include "Application/GameObjects/GONovel/GONovelObjectPicture.h"
#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/GameObjects/GONovel/GONovelSystemMessage.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/Scene/SceneController.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/NovelImage.h"
#include "Resource/ResourceFiles.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A scene that updates and draws the novel objects it is given, in order.
class NovelScene : public app::Scene {
public:
    using Scene::Scene;
    int update() override {
        for (auto& o : objects) o->update();
        return getNext();
    }
    void draw() override {
        for (auto& o : objects) o->draw();
    }
    std::vector<std::shared_ptr<obj::GameObject>> objects;
};

// The real game on the sample tree, with only the novel pictures and the fonts
// loaded (the whole start-up load would take most of each test's time).
class NovelSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!kwtest::haveDisplay()) return;
        dir = new kwtest::ScratchDir;
        restest::linkSampleTree();
        res::files::clearFailedLoads();
        driver = new kwtest::FrameDriver;
        if (!driver->started()) return;
        res::ResourceLoader* loader = driver->application().getResourceLoader();
        loader->get<res::NovelImage>();
        loader->get<res::FontImage>();
    }
    static void TearDownTestSuite() {
        delete driver;
        delete dir;
        driver = nullptr;
        dir = nullptr;
    }
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        ASSERT_TRUE(driver->started());
        ASSERT_EQ(res::files::failedLoads(), std::vector<std::string>{});
        LibHelper::setRandomFreshForTesting([](int) { return 0; });
        auto* controller = driver->application().getSceneController();
        scene = std::make_shared<NovelScene>(controller->getHandler());
        controller->setScene(controller->getCurrentIndex(), scene);
    }
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }

    template <class T, class... Args>
    std::shared_ptr<T> add(Args&&... args) {
        auto o = std::make_shared<T>(scene->getHandler(), std::forward<Args>(args)...);
        scene->objects.push_back(o);
        return o;
    }
    void frames(int n) { driver->runFrames(n); }

    // Back-screen pixels, top row first.
    static std::vector<uint8_t> read(int x, int y, int w, int h) {
        LibHelper::gfx::flush();
        std::vector<uint8_t> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return p;
    }
    static Rgb pixel(int x, int y) {
        const auto p = read(x, y, 1, 1);
        return {p[0], p[1], p[2]};
    }
    // Pixels of a rectangle that are nearly white (glyphs drawn in white).
    static int whitePixels(int x, int y, int w, int h) {
        const auto p = read(x, y, w, h);
        int n = 0;
        for (size_t i = 0; i < p.size(); i += 4) n += p[i] > 200 && p[i + 1] > 200 && p[i + 2] > 200;
        return n;
    }

    static kwtest::ScratchDir* dir;
    static kwtest::FrameDriver* driver;
    std::shared_ptr<NovelScene> scene;
};

kwtest::ScratchDir* NovelSceneTest::dir = nullptr;
kwtest::FrameDriver* NovelSceneTest::driver = nullptr;

// A point on the body below the face, clear of the name label.
constexpr int kBodyDx = -120, kBodyDy = 224;
// A point inside the open left eye's iris, below where the closed eye's line runs.
constexpr int kEyeDx = -40, kEyeDy = 2;

TEST_F(NovelSceneTest, TwoModelsOneOnTheBackSideAndABlink) {
    auto front = add<obj::GONovelModel>();
    auto back = add<obj::GONovelModel>();
    auto none = add<obj::GONovelModel>();
    front->setPosition(Vec3{500, 540, 0});
    back->setPosition(Vec3{1400, 540, 0});
    none->setPosition(Vec3{950, 540, 0});
    none->setIndex(3);  // a character without pictures
    back->setBackSide(true);
    front->setEyeState(1);  // blinking, pattern 0: closed after updates 100 to 104
    for (auto& m : {front, back, none}) m->activate();

    frames(1);
    const Rgb lit = pixel(500 + kBodyDx, 540 + kBodyDy);
    const Rgb dark = pixel(1400 + kBodyDx, 540 + kBodyDy);
    EXPECT_GT(lit.r + lit.g + lit.b, 200);
    EXPECT_NEAR(dark.r, lit.r * 100 / 255, 3);
    EXPECT_NEAR(dark.g, lit.g * 100 / 255, 3);
    EXPECT_NEAR(dark.b, lit.b * 100 / 255, 3);
    const Rgb empty = pixel(950 + kBodyDx, 540 + kBodyDy);
    EXPECT_EQ(empty.r + empty.g + empty.b, 0);

    const auto eyeOpen = [&] {
        const Rgb p = pixel(500 + kEyeDx, 540 + kEyeDy);
        return p.r + p.g + p.b < 500;  // the brown iris, not skin
    };
    std::vector<int> closed;
    for (int frame = 2; frame <= 106; ++frame) {
        frames(1);
        if (!eyeOpen()) closed.push_back(frame);
    }
    EXPECT_EQ(closed, (std::vector<int>{100, 101, 102, 103, 104}));
}

TEST_F(NovelSceneTest, TheTextBoxTypesAJapaneseLine) {
    auto box = add<obj::GONovelText>(nullptr);
    const std::string line = "こんにちは、世界";  // 8 characters
    box->setLine(0, line);
    box->setColour(0, 255, 255, 255);
    box->setName("ミラ");
    box->activate();
    std::vector<int> area;
    for (int frame = 1; frame <= 30; ++frame) {
        frames(1);
        area.push_back(whitePixels(460, 780, 1000, 48));
    }
    // A character more every 3 frames from the 4th frame on; the same in between.
    for (int frame = 2; frame <= 30; ++frame) {
        const int before = area[static_cast<size_t>(frame - 2)], now = area[static_cast<size_t>(frame - 1)];
        if (frame % 3 == 1 && frame <= 25) {
            EXPECT_GT(now, before) << frame;
        } else {
            EXPECT_EQ(now, before) << frame;
        }
    }
    EXPECT_GT(whitePixels(480 - 10, 700, 200, 40), 50);  // the name
}

TEST_F(NovelSceneTest, TheOverlayPageOverItsPanel) {
    act::EventAreaSceneCounterAction counter(scene->getHandler());
    auto overlay = add<obj::GONovelOverRayText>(&counter);
    overlay->setLine(0, "オーバーレイ");
    overlay->activate();
    // The page-turn symbol, a downward triangle 24 pixels tall, bobs by 10
    // around (1460, 900); this point on its axis stays on it at every height.
    const auto turnSymbolShown = [] {
        const Rgb p = pixel(1460, 902);
        return p.r + p.g + p.b > 150;
    };
    frames(2);
    EXPECT_FALSE(turnSymbolShown());  // typing
    overlay->revealAll();
    frames(3);
    EXPECT_TRUE(turnSymbolShown());
    counter.waitAndSkip(60);
    frames(1);
    EXPECT_FALSE(turnSymbolShown());  // the scene goes on by itself
    counter.clear();
    frames(1);
    EXPECT_TRUE(turnSymbolShown());
    for (int frame = 1; frame <= 60; ++frame) {  // a whole bob
        frames(1);
        EXPECT_TRUE(turnSymbolShown()) << frame;
    }
    // (25, 25, 55) at alpha 120 over black.
    const Rgb panel = pixel(400, 600);
    EXPECT_NEAR(panel.r, 25 * 120 / 255, 2);
    EXPECT_NEAR(panel.g, 25 * 120 / 255, 2);
    EXPECT_NEAR(panel.b, 55 * 120 / 255, 2);
    const Rgb outside = pixel(300, 600);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
    EXPECT_GT(whitePixels(460, 150, 600, 48), 100);
}

TEST_F(NovelSceneTest, ASystemMessageDarkensTheScreen) {
    auto model = add<obj::GONovelModel>();
    auto message = add<obj::GONovelSystemMessage>();
    model->setPosition(Vec3{500, 540, 0});
    model->activate();
    message->setText("システムメッセージ\n二行目");
    frames(1);
    const Rgb lit = pixel(500 + kBodyDx, 540 + kBodyDy);
    message->activate();
    for (int frame = 1; frame <= 40; ++frame) {
        frames(1);
        // The darkening does not fade: alpha 150 of black from the first frame on.
        const Rgb dark = pixel(500 + kBodyDx, 540 + kBodyDy);
        ASSERT_NEAR(dark.r, lit.r * 105 / 255, 3) << frame;
        ASSERT_NEAR(dark.g, lit.g * 105 / 255, 3) << frame;
    }
    EXPECT_GT(whitePixels(760, 440, 400, 200), 100);  // the text, at full opacity
    message->close();
    frames(30);
    EXPECT_FALSE(message->isActive());
    const Rgb after = pixel(500 + kBodyDx, 540 + kBodyDy);
    EXPECT_NEAR(after.r, lit.r, 1);
}

TEST_F(NovelSceneTest, AnObjectPictureFadesInOverThirtyFrames) {
    auto picture = add<obj::GONovelObjectPicture>();
    picture->spawn(960, 540, 0);
    const int x = 960 + 30, y = 540;  // inside the picture, on the innermost of its gold arcs
    std::vector<int> values;
    for (int frame = 1; frame <= 32; ++frame) {
        frames(1);
        const Rgb p = pixel(x, y);
        values.push_back(p.r + p.g + p.b);
    }
    const int full = values.back();
    ASSERT_GT(full, 150);
    for (int frame = 1; frame <= 29; ++frame) {
        const int alpha = static_cast<int>(255.0f / 30.0f * static_cast<float>(frame));
        EXPECT_NEAR(values[static_cast<size_t>(frame - 1)], full * alpha / 255, 6) << frame;
    }
    EXPECT_EQ(values[29], full);
    picture->closeNow();
    frames(1);
    EXPECT_FALSE(picture->isActive());
    const Rgb gone = pixel(x, y);
    EXPECT_EQ(gone.r + gone.g + gone.b, 0);
}

}  // namespace
