/*
 * Draws a boss and a minion on a real display and checks the pixels that result. The fixture skips
 * every test when no display is present, then builds a kwtest::GameDrawing and one started
 * EffectAction, which make() hands to each enemy together with null enemy states and a picture
 * kind. Each test hooks onUpdate and onDraw on the scene, so driver().runFrames updates and draws
 * the enemy once per frame, and pixels are then read back with GameDrawing::pixel.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "GameDrawing.h"
#include "library/LibHelper/LibHelper3D.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace {

using kwtest::Pixel;

class EnemyDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        game = std::make_unique<kwtest::GameDrawing>();
        ASSERT_TRUE(game->ready());
        effects = std::make_unique<act::EffectAction>(game->handler());
        effects->start();
    }

    template <class E>
    std::unique_ptr<E> make(int kind) {
        auto e = std::make_unique<E>(game->handler());
        e->setEffectAction(effects.get());
        e->registerEnemyStates(nullptr);
        e->setIndex(kind);
        return e;
    }

    std::unique_ptr<kwtest::GameDrawing> game;
    std::unique_ptr<act::EffectAction> effects;
};

TEST_F(EnemyDrawing, BossGrowsInWithItsGreenHeldDownThenShowsItsTrueColours) {
    game->handler()->set2DMode(true);
    // Kind 4 stands still in one picture; just above its centre lies an even patch of skin that
    // the grow-in's smaller scales still sample (the centre row itself is the chin's edge).
    auto boss = make<obj::GOCEBoss>(4);
    boss->setPosition(Vec3(960, 540, 0));
    game->scene().onUpdate = [&] { boss->update(); };
    game->scene().onDraw = [&] { boss->draw(); };

    // The picture as it is: after the spawn-in has run out.
    boss->activate();
    // Forty frames run past the 30-update grow-in and tint, so the pixel read next is the boss's
    // untinted picture at full scale.
    game->driver().runFrames(40);
    const Pixel truth = kwtest::GameDrawing::pixel(960, 539);
    ASSERT_GT(truth.g, 100) << "the sample boss picture needs green there";

    // After k updates the brightness is (200 + 55k/30, 255k/30, 55 + 200k/30).
    const auto expectTint = [&](int k) {
        const Pixel p = kwtest::GameDrawing::pixel(960, 539);
        SCOPED_TRACE(testing::Message() << k << " updates: " << p << " against " << truth);
        EXPECT_NEAR(p.r, truth.r * (200 + 55 * k / 30) / 255, 6);
        EXPECT_NEAR(p.g, truth.g * k / 30, 6);
        EXPECT_NEAR(p.b, truth.b * (55 + 200 * k / 30) / 255, 6);
    };
    // Activating again restarts the grow-in and tint, so k counts updates from this point.
    boss->activate();
    game->driver().runFrames(6);
    expectTint(6);
    game->driver().runFrames(9);
    expectTint(15);
    game->driver().runFrames(15);  // 30 updates: the tweens have ended
    // The pixel must now match the untinted sample exactly, and the scale must have reached 1.
    EXPECT_EQ(kwtest::GameDrawing::pixel(960, 539), truth);
    EXPECT_EQ(boss->getDrawScale(), 1.0f);
}

TEST_F(EnemyDrawing, MinionIn3DStandsOverItsShadow) {
    game->handler()->set2DMode(false);
    auto minion = make<obj::GOCEMinion>(0);
    minion->setPosition(Vec3(0, 0, 0));
    minion->setSize(2.0f);
    // Near, far, eye and target are set before each draw and again before worldToScreen, so the
    // projections read back below match what was drawn.
    const auto camera = [] {
        LibHelper::setCameraNearFar(100.0f, 27000.0f);
        LibHelper::setCameraPositionAndTarget(Vec3(0, 400, -900), Vec3(0, 150, 0));
    };
    bool drawMinion = false;
    game->scene().onUpdate = [&] { minion->update(); };
    game->scene().onDraw = [&] {
        // A grey floor for the dark shadow to show on.
        LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(128, 128, 128), 1);
        camera();
        if (drawMinion) minion->draw();
    };
    // One frame without the minion captures the bare floor colour at the screen point of (0, 1,
    // 0), just above the minion's feet at the origin.
    game->driver().runFrames(1);
    camera();
    const Vec3 floor = LibHelper::worldToScreen(Vec3(0, 1, 0));
    const int fx = static_cast<int>(floor.x), fy = static_cast<int>(floor.y);
    const Pixel emptyFloor = kwtest::GameDrawing::pixel(fx, fy);

    drawMinion = true;
    minion->activate();
    // Forty frames take the minion past its grow-in before its draw position is projected.
    game->driver().runFrames(40);
    const Vec3 body = LibHelper::worldToScreen(minion->getDrawPosition());
    const int bx = static_cast<int>(body.x), by = static_cast<int>(body.y);
    ASSERT_TRUE(bx > 0 && bx < 1920 && by > 0 && by < 1080) << bx << "," << by;
    // The shadow must lower the floor's red by more than 40, and the body point must differ from
    // bare floor.
    EXPECT_LT(kwtest::GameDrawing::pixel(fx, fy).r, emptyFloor.r - 40) << "no shadow under the minion";
    EXPECT_NE(kwtest::GameDrawing::pixel(bx, by), emptyFloor) << "no minion at its draw position";
    EXPECT_TRUE(minion->isOnScreen());
}

}  // namespace
