/*
 * Draws HUD widgets through the running game and checks the pixels on screen: the boss health
 * rings, the player's life pictures, the bomb gauge and the weapon charge bar. Each test pushes
 * the widget's update and draw calls onto the scene's hook lists, changes health, player status or
 * weapon state, and runs frames. It then samples points whose solid picture colour shows which
 * picture covers them. The fixture adds a player action and a player weapon action to a fresh
 * action component once the base set-up has passed, and it puts the handler into 3D mode at both
 * ends of each test. onRing turns a gauge percentage into the screen point to sample.
 */
#include <cmath>
#include <memory>
#include <numbers>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEHealthPoint.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Application/UI/BossHealthUI.h"
#include "Application/UI/PlayerBomUI.h"
#include "Application/UI/PlayerLifeUI.h"
#include "Application/UI/PlayerWeaponUI.h"
#include "ScreenTestSupport.h"

namespace widgettest {
namespace {

// A point at radius r from the centre, p percent clockwise from twelve o'clock.
struct Point {
    int x, y;
};
Point onRing(int cx, int cy, double r, double percent) {
    const double a = percent / 100 * 2 * std::numbers::pi;
    // Screen y grows downward here, so the cosine is subtracted to put 0 percent straight above
    // the centre. For example, 25 percent at radius 100 around (960, 540) has sin 1 and cos 0,
    // which gives the point (1060, 540).
    return {static_cast<int>(std::lround(cx + r * std::sin(a))), static_cast<int>(std::lround(cy - r * std::cos(a)))};
}

class HudScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The scene, and so handler(), only exists once the base set-up has passed its display and
        // start checks, so a skipped or failed base set-up must stop here.
        if (IsSkipped() || HasFatalFailure()) return;
        handler()->set2DMode(false);
        actions = std::make_unique<component::ObjectActionComponent>(handler());
        player = actions->addAction<act::PlayerAction>();
        weapon = actions->addAction<act::PlayerWeaponAction>();
    }
    void TearDown() override {
        // The handler belongs to the long-lived scene controller, so 2D mode switched on by one
        // test would otherwise carry into the next.
        handler()->set2DMode(false);
        ScreenTest::TearDown();
    }
    Rgb at(Point p) { return pixel(p.x, p.y); }
    obj::GOCPlayerStatus& status() { return *player->getPlayer()->getStatus(); }

    std::unique_ptr<component::ObjectActionComponent> actions;
    // player and weapon are the pointers addAction returned, and they are used only while actions
    // lives.
    act::PlayerAction* player = nullptr;
    act::PlayerWeaponAction* weapon = nullptr;
};

TEST_F(HudScreen, BossRingsShowHealthOverTrailingDamage) {
    ui::BossHealthUI ring(handler());
    obj::GOCEHealthPoint health;
    health.set(1000);
    health.damage(579);
    for (int i = 0; i < 300; ++i) health.decay();  // the recent damage stops at 29
    // Damage 150 is the 29 left after the decay plus the new 121, and hp is 1000 - 579 - 121 =
    // 300.
    health.damage(121);
    ASSERT_EQ(health.getHp(), 300);
    ASSERT_EQ(health.getDamage(), 150);
    scene->updates.push_back([&] { ring.update(); });
    scene->draws.push_back([&] { ring.drawGauge(960.7f, 540.2f, health); });

    // The fill runs over 60 frames. After 30 of them both rings reach 50 percent, which is past
    // the final 45, so 47 percent shows the health ring on top and 53 percent shows the bare box.
    ring.startFill(health, 60);
    frames(30);  // half filled: both rings at 50 percent
    EXPECT_EQ(at(onRing(960, 540, 100, 47)), kBossHealth);
    EXPECT_EQ(at(onRing(960, 540, 100, 53)), kBossBox);
    // This makes 61 frames in all, one past the fill length, so the rings show their final
    // percentages.
    frames(31);
    // Health is 300 / 1000 = 30 percent, and the damage ring reaches (300 + 150) / 1000 = 45
    // percent. The samples sit two percent either side of each boundary: 28 and 32, then 43 and
    // 47.
    EXPECT_EQ(ring.percentsOf(health).damage, 45.0);
    EXPECT_EQ(ring.percentsOf(health).health, 30.0);
    EXPECT_EQ(at(onRing(960, 540, 100, 15)), kBossHealth);
    EXPECT_EQ(at(onRing(960, 540, 100, 28)), kBossHealth);
    EXPECT_EQ(at(onRing(960, 540, 100, 32)), kBossDamage);
    EXPECT_EQ(at(onRing(960, 540, 100, 43)), kBossDamage);
    EXPECT_EQ(at(onRing(960, 540, 100, 47)), kBossBox);
    EXPECT_EQ(at(onRing(960, 540, 100, 80)), kBossBox);
    // The point 140 px above the centre stays background, so the rings don't reach that far.
    EXPECT_EQ(pixel(960, 540 - 140), kBackground);

    health.damage(300);  // hp 0: the box only
    frames(1);
    EXPECT_EQ(at(onRing(960, 540, 100, 15)), kBossBox);

    obj::GOCEHealthPoint none;  // hp_max 0: nothing
    // The box picture is a solid square with no hole, so its centre pixel shows whether anything
    // of the gauge was drawn. The earlier draw hook is replaced here, not added to.
    scene->draws = {[&] { ring.drawGauge(960, 540, none); }};
    frames(1);
    EXPECT_EQ(pixel(960, 540), kBackground);
    // hide stops the drawing even for a gauge that still has hp.
    ring.hide();
    scene->draws = {[&] { ring.drawGauge(960, 540, health); }};
    frames(1);
    EXPECT_EQ(pixel(960, 540), kBackground);
}

TEST_F(HudScreen, LifePicturesSitOnTheirPlaces) {
    ui::PlayerLifeUI life(handler(), player);
    scene->updates.push_back([&] { life.update(); });
    scene->draws.push_back([&] { life.draw(); });
    // Places are 67 px apart from x 333. The rim point is 16 px right of a centre: outside the 24
    // px icon (half width 12) but inside the 40 px frame (half width 20), so it shows the frame's
    // colour.
    const auto centre = [](int place) { return Point{333 + 67 * place, 1008}; };
    const auto rim = [](int place) { return Point{333 + 67 * place + 16, 1008}; };

    // Hit points count four per place. hp 9 is 4 + 4 + 1, giving icons 3, 3 and 0, one less than
    // each count. hp max 14 is 4 + 4 + 4 + 2, so place 3 has only frame 1 and place 4 has nothing.
    status().setHpMax(14);
    status().setHp(9);
    status().setExHeart(5);
    frames(1);
    EXPECT_EQ(at(centre(0)), iconColour(3));
    // Place 0 uses the plain life edge rather than a numbered frame.
    EXPECT_EQ(at(rim(0)), kLifeEdge);
    EXPECT_EQ(at(centre(1)), iconColour(3));
    EXPECT_EQ(at(rim(1)), addEdgeColour(3));
    EXPECT_EQ(at(centre(2)), iconColour(0));
    EXPECT_EQ(at(rim(2)), addEdgeColour(3));
    EXPECT_EQ(at(centre(3)), addEdgeColour(1));
    EXPECT_EQ(at(centre(4)), kBackground);
    // Extra hearts 100 px above their places.
    EXPECT_EQ(at({333, 908}), exIconColour(3));
    // The 5 extra hearts are 4 + 1, so place 0 gets icon 3, place 1 gets icon 0 and place 2 gets
    // nothing.
    EXPECT_EQ(at({400, 908}), exIconColour(0));
    EXPECT_EQ(at({467, 908}), kBackground);

    // 50 fills places 0 to 11 with four each and leaves two for place 12. No extra hearts remain
    // to draw.
    status().setHpMax(50);
    status().setHp(50);
    status().setExHeart(0);
    frames(1);
    for (int place = 0; place < 12; ++place) EXPECT_EQ(at(centre(place)), iconColour(3)) << place;
    EXPECT_EQ(at(rim(11)), addEdgeColour(3));
    EXPECT_EQ(at(centre(12)), kBackground);  // the half heart and half frame of place 12
    EXPECT_EQ(at({333, 908}), kBackground);
}

TEST_F(HudScreen, BombGaugeFullEmptyAndWithoutCooldown) {
    ui::PlayerBomUI bom(handler(), player);
    scene->draws.push_back([&] { bom.draw(); });
    // With 300 cooldown frames and bom time 0 the gauge is full. Radius 70 falls between the gauge
    // picture's 55 px hole and its 80 px half width. 90 px above the centre is past the gauge but
    // inside the 200 px edge picture.
    status().setBomCooldownTime(300);
    status().setBomTime(0);
    frames(1);
    EXPECT_EQ(at(onRing(148, 932, 70, 10)), kBomGauge);
    EXPECT_EQ(at(onRing(148, 932, 70, 90)), kBomGauge);
    EXPECT_EQ(pixel(148, 932), kMiraIcon);
    EXPECT_EQ(pixel(148, 932 - 90), kBomEdge);

    // Half of 300 gives 50 percent, so the gauge covers 45 but not 55.
    status().setBomTime(150);
    frames(1);
    EXPECT_EQ(at(onRing(148, 932, 70, 45)), kBomGauge);
    EXPECT_EQ(at(onRing(148, 932, 70, 55)), kBomEdge);
    EXPECT_EQ(pixel(148, 932), kMiraIcon);

    // Bom time 300 leaves no cooldown, and cooldown 0 counts as ready at once. Both show only the
    // edge on the ring and the ready picture over the icon.
    for (int cooldown : {300, 0}) {
        SCOPED_TRACE(cooldown);
        status().setBomCooldownTime(cooldown);
        status().setBomTime(300);
        frames(1);
        EXPECT_EQ(at(onRing(148, 932, 70, 10)), kBomEdge);
        EXPECT_EQ(pixel(148, 932), kBomReady);
        // 30 px below the centre is past the 20 px high ready picture, so the icon shows there.
        EXPECT_EQ(pixel(148, 932 + 30), kMiraIcon);
    }
}

TEST_F(HudScreen, ChargeBarUnderTheFocusPoint) {
    ui::PlayerWeaponUI bar(handler(), actions.get());
    scene->draws.push_back([&] { bar.draw(); });
    weapon->getWeapon()->getStatus()->setChargeTime(60);
    const Rgb black{0, 0, 0}, green{0, 255, 0}, orange{255, 100, 0};

    // With no charge, the black back alone spans x 910 to 1009: 100 px centred on 960.
    weapon->setChargeCount(0);  // in 3D the bar sits at (960, 550)
    frames(1);
    EXPECT_EQ(pixel(960, 549), black);
    EXPECT_EQ(pixel(910, 549), black);
    EXPECT_EQ(pixel(909, 549), kBackground);
    EXPECT_EQ(pixel(1010, 549), kBackground);

    weapon->setChargeCount(30);  // 50 px from x 935
    frames(1);
    // The green part is centred too, from 935 to 984, with black back above it, below it and on
    // both sides.
    EXPECT_EQ(pixel(935, 549), green);
    EXPECT_EQ(pixel(984, 551), green);
    EXPECT_EQ(pixel(934, 549), black);
    EXPECT_EQ(pixel(985, 549), black);
    EXPECT_EQ(pixel(960, 547), black);
    EXPECT_EQ(pixel(960, 552), black);

    // Counts at or past the charge time give the full 100 px in orange.
    for (int count : {60, 90}) {
        SCOPED_TRACE(count);
        weapon->setChargeCount(count);
        frames(1);
        EXPECT_EQ(pixel(910, 549), orange);
        EXPECT_EQ(pixel(1009, 549), orange);
        EXPECT_EQ(pixel(1010, 549), kBackground);
    }

    // In 2D the focus point is 40 px above the character.
    handler()->set2DMode(true);
    player->getPlayer()->setPosition(Vec3(500, 600, 0));
    player->update();  // the focus point follows at the player's next update
    weapon->setChargeCount(30);
    frames(1);
    EXPECT_EQ(pixel(500, 659), green);
    handler()->set2DMode(false);

    // A charge time of 0 gives no bar at all, not even the back.
    weapon->getWeapon()->getStatus()->setChargeTime(0);
    frames(1);
    EXPECT_EQ(pixel(960, 549), kBackground);
}

}  // namespace
}  // namespace widgettest
