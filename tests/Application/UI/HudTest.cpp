/*
 * Checks HUD widget arithmetic without sampling the screen: where life places sit for a rotation
 * angle, how a rotation steps and lands, the bomb gauge percentage, the charge bar width and the
 * motion view's own character. Tests call update, setters and static helpers directly on the
 * widget-test handler, and the life widget gets no player action.
 */
#include <cmath>
#include <numbers>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover2D.h"
#include "Application/UI/PlayerBomUI.h"
#include "Application/UI/PlayerLifeUI.h"
#include "Application/UI/PlayerMotionViewForUI.h"
#include "Application/UI/PlayerWeaponUI.h"
#include "WidgetTestSupport.h"

namespace widgettest {
namespace {

class Hud : public WidgetTest {};

constexpr double kPi = std::numbers::pi;

TEST_F(Hud, LifePlacesRunFromTheBombGaugeAlongTheAngle) {
    ui::PlayerLifeUI life(&handler, nullptr);
    // Places are worked out in update, so one call comes before reading them.
    life.update();
    for (int i : {0, 1, 11}) {
        SCOPED_TRACE(i);
        // The row starts 200 px from the bomb gauge centre (148, 932) at the angle plus pi/8, then
        // runs 67 px per place along the angle. At angle 0, place 1 has x 148 + 67 + 184.78 =
        // 399.78.
        EXPECT_NEAR(life.getPlaceX(i), 148 + 67 * i + 200 * std::cos(kPi / 8), 1e-3);
        EXPECT_NEAR(life.getPlaceY(i), 932 + 200 * std::sin(kPi / 8), 1e-3);
    }
    life.setAngle(static_cast<float>(-kPi / 2));
    life.update();
    for (int i : {0, 1, 11}) {
        SCOPED_TRACE(i);
        // At -pi/2 the start sits at -3pi/8, and places step 67 px up the screen.
        EXPECT_NEAR(life.getPlaceX(i), 148 + 200 * std::cos(-3 * kPi / 8), 1e-3);
        EXPECT_NEAR(life.getPlaceY(i), 932 - 67 * i + 200 * std::sin(-3 * kPi / 8), 1e-3);
    }
}

TEST_F(Hud, ARotationLandsOnItsTargetOneUpdateAfterItsFrames) {
    ui::PlayerLifeUI life(&handler, nullptr);
    life.setAngle(0);
    life.startRotate(60, static_cast<float>(-kPi / 2), static_cast<float>(-kPi / 2));
    for (int n = 1; n <= 60; ++n) {
        life.update();
        ASSERT_TRUE(life.isRotating()) << n;
        // The angle moves linearly; for example, update 30 gives -pi/4.
        ASSERT_NEAR(life.getAngle(), -kPi / 2 * n / 60, 1e-4) << n;
    }
    // The 61st update ends the rotation and sets the angle exactly to the target.
    life.update();
    EXPECT_FALSE(life.isRotating());
    EXPECT_EQ(life.getAngle(), static_cast<float>(-kPi / 2));
    // Places follow one update behind the angle.
    life.update();
    // For place 1 this is 932 - 67 - 184.78 = 680.22.
    EXPECT_NEAR(life.getPlaceY(1), 932 - 67 + 200 * std::sin(-3 * kPi / 8), 1e-3);

    life.startRotate(0, 1.0f, 0.0f);  // no frames: straight onto the target
    life.update();
    EXPECT_FALSE(life.isRotating());
    EXPECT_EQ(life.getAngle(), 0.0f);
}

TEST_F(Hud, BombGaugeIsTheCooldownLeftClampedAndGuarded) {
    struct Case {
        int cooldown, bomTime;
        double percent;
    };
    const Case cases[] = {
        {300, 0, 100},   {300, 150, 50}, {300, 300, 0},  // 0: ready
        {300, 400, 0},                                  // was -33: clamped, still ready
        {300, -100, 100},                               // was 133
        {0, 0, 0},       {0, 50, 0},     {-10, 0, 0},   // no cooldown: always ready, no division
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cooldown << " " << c.bomTime);
        // The gauge is (cooldown - bom time) / cooldown as a percent, held in 0 to 100. For
        // example, 300 and 150 give 50.
        EXPECT_DOUBLE_EQ(ui::PlayerBomUI::gaugePercent(c.cooldown, c.bomTime), c.percent);
    }
}

TEST_F(Hud, ChargeBarWidthIsTheTruncatedPercentAndNoneWithoutAChargeTime) {
    struct Case {
        int count, time, width;
    };
    const Case cases[] = {{0, 60, 0}, {30, 60, 50}, {59, 60, 98}, {60, 60, 100}, {90, 60, 100},
                          {1, 3, 33}, {5, 0, -1},   {5, -4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " " << c.time);
        // Width is count × 100 / time, truncated and capped at 100, or -1 for a time of zero or
        // less. 59 of 60 is 98.3, so the width is 98.
        EXPECT_EQ(ui::PlayerWeaponUI::barWidth(c.count, c.time), c.width);
    }
}

TEST_F(Hud, MotionViewPlacesItsOwnCharacter) {
    ui::PlayerMotionViewForUI view(&handler);
    // place returns the view's own character, active and with the given index and size.
    const auto character = view.place(Vec3(960, 540, 0), 1, 0.5f);
    EXPECT_EQ(character, view.getCharacter());
    EXPECT_TRUE(character->isActive());
    EXPECT_EQ(character->getIndex(), 1);
    EXPECT_EQ(character->getSize(), 0.5f);
    // The caller moves it; the view steps the mover.
    character->getMover2D()->setTarget(660, 320, 10);
    character->getMover2D()->start();
    // Ten updates step the mover through its ten frames to its target.
    for (int i = 0; i < 10; ++i) view.update();
    EXPECT_NEAR(character->getX(), 660, 1e-2);
    EXPECT_NEAR(character->getY(), 320, 1e-2);
}

}  // namespace
}  // namespace widgettest
