/*
 * Runs one live game scene on real pixels and checks the boss fight's displays by counting changed
 * pixels in fixed rectangles of captured frames. The suite builds the game once, finishes its
 * stage load and stops every action but the cut-in, so the tests share a still scene. Each test
 * changes a display, then compares frames taken through `frame()`, which runs one frame before
 * each capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "Resource/UserData/ConfigData.h"
#include "GameScene.h"

namespace {

// Pixels of a rectangle (x, y, w, h) that differ between two pictures.
int differing(const kwtest::Image& a, const kwtest::Image& b, int x, int y, int w, int h) {
    // Counts pixels whose first three bytes differ and ignores any later byte. For example, the
    // 420x380 picture rectangle holds 159,600 pixels, so "more than 20000" means roughly an eighth
    // of it changed.
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            const uint8_t* p = a.at(i, j);
            const uint8_t* q = b.at(i, j);
            if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2]) ++n;
        }
    return n;
}

// The boss fight's displays in the running game scene, on real pixels. One game
// for the whole suite: starting it is the slow part.
class BossDisplay : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Without a display, every pointer stays null and SetUp skips each test.
        if (!kwtest::haveDisplay()) return;
        dir = new kwtest::ScratchDir;
        game = new kwtest::GameScene;
        // A game that is not ready leaves cutIn and attack null, so SetUp's assertion fails every
        // test instead of running on a half-built scene.
        if (!game->ready()) return;
        driver = &game->driver();
        handler = game->handler();
        actions = game->actions();
        // The post effect's grain moves with every drawn frame; the displays are compared
        // between frames over a still scene.
        if (auto* config = handler->getResourceLoader()->find<res::ConfigData>()) {
            nlohmann::json& document = config->getDocument();
            // The document may not be an object yet, so it is replaced before a key is set.
            if (!document.is_object()) document = nlohmann::json::object();
            document["enable_post_effect"] = 1;
        }
        cutIn = game->find<act::BossCutInAction>();
        attack = game->find<act::BossBulletAction>();
        game->finishStageLoad();
        game->frames(60);  // the scene's fade-in (the music title's display counts its draws)
        // A still scene behind the displays: only the cut-in moves.
        for (act::ObjectAction* action : actions->getActions())
            if (action != cutIn) action->setStopped(true);
    }
    // The game is deleted before the scratch folder, the reverse of their creation.
    static void TearDownTestSuite() {
        delete game;
        delete dir;
        game = nullptr;
        driver = nullptr;
        dir = nullptr;
    }
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        ASSERT_TRUE(game && game->ready() && cutIn && attack);
    }
    static kwtest::Image frame() {
        driver->runFrames(1);
        return driver->captureBackScreenImage();
    }

    static inline kwtest::ScratchDir* dir = nullptr;
    static inline kwtest::GameScene* game = nullptr;
    static inline kwtest::FrameDriver* driver = nullptr;
    static inline GameMasterHandler* handler = nullptr;
    static inline component::ObjectActionComponent* actions = nullptr;
    static inline act::BossCutInAction* cutIn = nullptr;
    static inline act::BossBulletAction* attack = nullptr;
};

TEST_F(BossDisplay, TheCutInHoldsAt1210AndAPictureOutsideTheEightDrawsOnlyThePlate) {
    const kwtest::Image before = frame();
    cutIn->cutIn(2, "水符「めぐる輪」");
    driver->runFrames(60);
    ASSERT_TRUE(cutIn->isHolding());
    const kwtest::Image held = frame();
    // The 512-square picture centred at (1210, 540), the plate at (960, 770).
    EXPECT_GT(differing(before, held, 1000, 330, 420, 380), 20000);
    EXPECT_GT(differing(before, held, 600, 740, 700, 60), 2000);
    // Picture 8 lies outside the eight, so the picture rectangle matches the frame before the
    // cut-in while the plate still draws.
    cutIn->cutIn(8, "なし");
    driver->runFrames(40);
    const kwtest::Image noPicture = frame();
    EXPECT_EQ(differing(before, noPicture, 1000, 330, 420, 380), 0);
    EXPECT_GT(differing(before, noPicture, 600, 740, 700, 60), 2000);
    // Index -1 with empty text is expected to clear the picture area within 40 frames.
    cutIn->cutIn(-1, "");
    driver->runFrames(40);
    EXPECT_EQ(differing(before, frame(), 1000, 330, 420, 380), 0);
}

TEST_F(BossDisplay, TheTimerShowsOnlyIn2DDuringAFight) {
    const int x = 1380, y = 40, w = 240, h = 90;  // timer label, digits and the attack markers
    handler->set2DMode(true);
    const kwtest::Image idle = frame();
    attack->setBulletRange(1, 1);
    attack->setTime(6000);
    attack->setState(1);
    const kwtest::Image fight2D = frame();
    EXPECT_GT(differing(idle, fight2D, x, y, w, h), 500);
    handler->set2DMode(false);
    const kwtest::Image idle3D = frame();
    // `idle3D` was captured with the fight still on in 3D, so an unchanged region here means the
    // 3D fight drew no timer. Resetting the state and the mode also leaves the shared game as the
    // next test expects.
    attack->setState(0);
    EXPECT_EQ(differing(idle3D, frame(), x, y, w, h), 0);
}

TEST_F(BossDisplay, BadgesForTheFourDifficultiesOnlyAndNoTitleWithoutAMusicTitle) {
    const int x = 1694, y = 49, w = 160, h = 48;
    kwtest::Image badge[4];
    for (int d = 0; d < 4; ++d) {
        handler->setDifficulty(d);
        badge[d] = frame();
    }
    // Difficulties 4 and -1 must draw the same region, and every difficulty from 0 to 3 must
    // differ from that blank by more than 100 pixels.
    handler->setDifficulty(4);
    const kwtest::Image none = frame();
    handler->setDifficulty(-1);
    EXPECT_EQ(differing(none, frame(), x, y, w, h), 0);
    for (int d = 0; d < 4; ++d) EXPECT_GT(differing(none, badge[d], x, y, w, h), 100) << d;

    auto sounds = handler->getSoundPlayer();
    ASSERT_TRUE(sounds);
    sounds->stopAllBgm();
    const kwtest::Image silent = frame();
    sounds->playBgm(20);
    // Track 20 must leave the title area as it was in silence. Track 3 must draw into it.
    EXPECT_EQ(differing(silent, frame(), 40, 10, 600, 60), 0);
    sounds->playBgm(3);
    EXPECT_GT(differing(silent, frame(), 40, 10, 600, 60), 50);
}

}  // namespace
