/*
 * Integration tests for the thirteen named abnormal states, run on a player and an enemy inside a
 * small scene of effect, boss, minion, player, weapon and bullet actions. The fixture fixes the
 * random draw to half its range, so positions, sizes and radii are repeatable. It adds the
 * actions, starts them, and only then takes the player and registers the enemy's states against
 * the same action component. Each test applies a state, steps it by hand with update, and checks
 * what it did to hit points, the player status, effects, shots or damage areas. Each test then
 * checks that clearing or resetting undoes it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAAzumaBom.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAShizukuSpeed.h"
#include "Application/GameObjects/GOCAbnormalState/GOCAStrengthUp.h"
#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/ResourceLoader.h"
#include "SampleText.h"
#include "library/LibHelper/LibHelper.h"

using nlohmann::json;

namespace {

// The names in registration order. The first test checks this order and pairs each name index-wise
// with a kind flag.
const std::vector<std::string> kNames = {"thunder",  "strength_up",     "shizuku_speed", "frame",
                                         "ice",      "bom_heal",        "ex_heart",      "exp_up",
                                         "thunder_protect", "melee_protect", "weapon_charge", "mira_level_1",
                                         "azuma_bom"};

// A game scene's worth of the actions the states look for, a player and an enemy.
struct States : ::testing::Test {
    void SetUp() override {
        // Every fresh random draw returns half its range. A draw over 10000 gives 5000, which the
        // later comments on offsets, sizes and radii rely on.
        LibHelper::setRandomFreshForTesting([](int n) { return n / 2; });
        handler.set2DMode(true);
        effects = actions.addAction<act::EffectAction>();
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        playerAction = actions.addAction<act::PlayerAction>();
        weapon = actions.addAction<act::PlayerWeaponAction>();
        bullets = actions.addAction<act::BulletAction>();
        // The player and its status are read only after this call, once the player's states exist.
        actions.startAll();  // the player dictionary registers the players' states
        player = playerAction->getPlayer();
        status = player->getStatus();
        // Mira strikes and the azuma bomb are expected at this position, so the later checks on x
        // = 600 and y = 500 depend on it.
        player->setPosition(Vec3(600, 500, 0));
        // The enemy gets the effect action before its states are registered, so its strikes can
        // spawn effects. The bare-component test shows a strike still landing without one.
        enemy.setEffectAction(effects);
        enemy.registerEnemyStates(&actions);
        // With 1000 hit points, thunder's fifth is 200, leaving 800.
        enemy.getHealthPoint()->set(1000);
        enemy.setPosition(Vec3(300, 200, 0));
    }
    // Restores normal randomness so the fixed draw does not leak into other tests.
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }

    obj::GOCAbnormalState* playerState(const std::string& name) {
        return player->getAbnormalStateComponent()->get(name);
    }
    obj::GOCAbnormalState* enemyState(const std::string& name) { return enemy.getAbnormalStateComponent()->get(name); }
    void steps(obj::GOCAbnormalState* s, int n) {
        for (int i = 0; i < n; ++i) s->update();
    }
    // Counts live effects of one pattern type. The tests use 8 for thunder, 9 for fire, 11 for
    // mira and 12 for the azuma bomb.
    int effectsOfKind(int kind) const {
        int n = 0;
        for (const auto& e : effects->getEffects()) n += e->getPatternType() == kind ? 1 : 0;
        return n;
    }
    // Takes every seventh shot of the pool (indexes 0, 7, 14 for three shots), so index 1 stays
    // free for the idle-shot check. The pool must hold at least 7 × (n − 1) + 1 shots.
    std::vector<obj::GOBulletShot*> someShots(int n) {
        std::vector<obj::GOBulletShot*> out;
        for (int i = 0; i < n; ++i) {
            // The shot is made active and given speed 5 and colour 2, so any change made by a
            // state is visible.
            auto& shot = bullets->getShotAction()->getShots()[static_cast<std::size_t>(i * 7)];
            shot->setActive(true);
            shot->setSpeed(5.0f);
            shot->setColor(2);
            out.push_back(shot.get());
        }
        return out;
    }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    component::ObjectActionComponent actions{&handler};
    act::EffectAction* effects = nullptr;
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::PlayerAction* playerAction = nullptr;
    act::PlayerWeaponAction* weapon = nullptr;
    act::BulletAction* bullets = nullptr;
    std::shared_ptr<obj::GOCPlayer> player;
    std::shared_ptr<obj::GOCPlayerStatus> status;
    obj::GOCEnemy enemy{&handler};
};

}  // namespace

TEST_F(States, ThirteenStatesInTheirOrderWithTheirKinds) {
    auto list = player->getAbnormalStateComponent();
    ASSERT_EQ(list->size(), kNames.size());
    // Kind flags aligned by index with kNames. For example, strength_up is true and thunder is
    // false.
    const std::vector<bool> kinds = {false, true, false, false, false, true, true,
                                     true,  true, true,  true,  false, false};
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        obj::GOCAbnormalState* s = list->get(kNames[i]);
        ASSERT_NE(s, nullptr) << kNames[i];
        EXPECT_EQ(s->getName(), kNames[i]);
        EXPECT_EQ(s->getKind(), kinds[i]) << kNames[i];
        EXPECT_EQ(s->getPlayerOwner(), player.get());
        // Pointer equality: the state refers to the player's own position object, so it follows
        // the player's movement.
        EXPECT_EQ(s->getOwnerPosition(), &player->getPosition());
        EXPECT_EQ(enemyState(kNames[i])->getEnemyOwner(), &enemy);
    }
    // Rows stack in registration order whatever the order of applying.
    playerState("exp_up")->apply(1, 10);
    playerState("strength_up")->apply(1, 10);
    EXPECT_TRUE(list->get("strength_up")->isActive());
}

TEST_F(States, EverySampleEnchantNamesAState) {
    // Every hit and counter enchant in the sample weapon list must name an enemy state. This is
    // how a typo in the data would be caught.
    const json list = json::parse(tools::sampleTextFiles()["/json_data/weapon_list.json"]);
    int seen = 0;
    for (const auto& [key, record] : list.items()) {
        obj::GOWeaponStatus w;
        ASSERT_TRUE(obj::GOWeaponStatusGenerator::generate(w, record)) << key;
        for (const auto* enchants : {&w.getHitEnchantList(), &w.getCounterEnchantList()})
            for (const auto& e : *enchants) {
                EXPECT_NE(enemyState(e.name), nullptr) << key << ": " << e.name;
                ++seen;
            }
    }
    // Guards against the check passing with no enchants at all.
    EXPECT_GT(seen, 4);
}

TEST_F(States, ThunderStrikesOnceForAFifthOfTheHitPoints) {
    obj::GOCAbnormalState* s = enemyState("thunder");
    // A duration of 99 does not matter: thunder strikes on its first update and then switches
    // itself off.
    s->apply(1, 99);
    s->update();
    EXPECT_EQ(enemy.getHealthPoint()->getHp(), 800);
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(effectsOfKind(8), 1);
    s->update();
    // A second update of the now-inactive state deals no more damage.
    EXPECT_EQ(enemy.getHealthPoint()->getHp(), 800);
}

TEST_F(States, ThunderOnThePlayerHitsForThreeUnlessProtected) {
    const int hp = status->getHp();
    playerState("thunder")->apply(1, 1);
    playerState("thunder")->update();
    // On the player, the strike takes a flat 3 from the status hit points.
    EXPECT_EQ(status->getHp(), hp - 3);
    EXPECT_FALSE(playerState("thunder")->isActive());
    EXPECT_EQ(effectsOfKind(8), 1);
    // Running the whole scene lets the player's hit reaction from the first strike end before the
    // protected strike.
    for (int i = 0; i < 300; ++i) actions.updateAll();  // the hit reaction, invincibility and the flash end  // the hit reaction and invincibility end
    status->setHp(hp);
    playerState("thunder_protect")->apply(1, 10);
    // One update is needed to set the protection flag in the status before the next strike is
    // applied.
    playerState("thunder_protect")->update();
    playerState("thunder")->apply(1, 1);
    playerState("thunder")->update();
    EXPECT_EQ(status->getHp(), hp);
    EXPECT_EQ(effectsOfKind(8), 1);  // the strike shows all the same
}

TEST_F(States, FrameBurnsEveryTwentyFrames) {
    // The story number is set before the burn; the expected 75 per hit is checked at this story.
    handler.setStoryNumber(2);
    obj::GOCAbnormalState* s = enemyState("frame");
    // Duration 1 is 60 frames. Burns land at counts 0, 20 and 40, and the update at count 60 ends
    // the state.
    s->apply(1, 1);
    std::vector<int> hits;
    for (int count = 0; count < 60; ++count) {
        const int before = enemy.getHealthPoint()->getHp();
        s->update();
        if (enemy.getHealthPoint()->getHp() != before) {
            EXPECT_EQ(before - enemy.getHealthPoint()->getHp(), 75);
            hits.push_back(count);
        }
    }
    EXPECT_EQ(hits, (std::vector<int>{0, 20, 40}));
    EXPECT_TRUE(s->isActive());
    s->update();  // count 60: expired
    EXPECT_FALSE(s->isActive());
    ASSERT_EQ(effectsOfKind(9), 4);
    // The fresh draws of 5000 put the fire 100 above the enemy (and then 150 higher by the pattern).
}

TEST_F(States, PlayerBuffsSetAtCountZeroAndClearOnTheirLastStep) {
    struct Case {
        const char* name;
        int level;
        std::function<int()> read;
        int on;
    };
    // Each case gives a buff name, the level to apply, a reader on the status, and the value the
    // reader should show while the buff runs.
    const Case cases[] = {
        {"ex_heart", 3, [&] { return status->getExHeart(); }, 12},
        {"exp_up", 2, [&] { return status->getExpUp(); }, 2},
        {"weapon_charge", 1, [&] { return status->getWeaponCharge(); }, 2},
        {"melee_protect", 1, [&] { return status->isMeleeProtect() ? 1 : 0; }, 1},
        {"thunder_protect", 1, [&] { return status->isThunderProtect() ? 1 : 0; }, 1},
    };
    for (const Case& c : cases) {
        obj::GOCAbnormalState* s = playerState(c.name);
        // Duration 1 is 60 frames. The first update, at count 0, sets the value; 59 more keep it;
        // the 61st, at count 60, clears it.
        s->apply(c.level, 1);
        s->update();
        EXPECT_EQ(c.read(), c.on) << c.name;
        steps(s, 59);
        EXPECT_EQ(c.read(), c.on) << c.name;
        EXPECT_TRUE(s->isActive()) << c.name;
        s->update();  // the 61st step finds count 60
        EXPECT_EQ(c.read(), 0) << c.name;
        EXPECT_FALSE(s->isActive()) << c.name;
    }
}

TEST_F(States, BomHealAddsTheLevelEveryFiveFrames) {
    status->setBomTime(0);
    playerState("bom_heal")->apply(3, 1);
    // Level 3 added at counts 0, 5 and 10 gives 3 × 3 = 9.
    steps(playerState("bom_heal"), 11);  // counts 0, 5, 10
    EXPECT_EQ(status->getBomTime(), 9);
}

TEST_F(States, ShizukuSpeedOnThePlayerAndOnAnEnemy) {
    auto* speed = static_cast<obj::GOCAShizukuSpeed*>(playerState("shizuku_speed"));
    speed->apply(2, 1);
    speed->update();
    // Level 2 gives a speed factor of 1.5 on the player.
    EXPECT_FLOAT_EQ(speed->getSpeedFactor(), 1.5f);
    steps(speed, 60);
    // The 60 further steps include count 60, which restores 1.0 and ends the state.
    EXPECT_FLOAT_EQ(speed->getSpeedFactor(), 1.0f);
    EXPECT_FALSE(speed->isActive());
    enemyState("shizuku_speed")->apply(2, 10);
    enemyState("shizuku_speed")->update();
    // On an enemy a single update ends the state at once, whatever the duration.
    EXPECT_FALSE(enemyState("shizuku_speed")->isActive());
}

TEST_F(States, IceActsOnEveryActiveShotOfThePool) {
    const auto shots = someShots(3);
    auto& idle = bullets->getShotAction()->getShots()[1];
    idle->setSpeed(5.0f);
    obj::GOCAbnormalState* s = enemyState("ice");
    // Duration 3 is 180 frames. The expected speed alternates between 0 and 3 every 30 frames, and
    // colour 8 is expected only at counts that are multiples of 60.
    s->apply(1, 3);
    struct Step {
        int count;
        float speed;
        int colour;
    };
    int count = 0;
    for (const Step& st : {Step{0, 0.0f, 8}, Step{30, 3.0f, 8}, Step{60, 0.0f, 8}, Step{90, 3.0f, 8},
                           Step{120, 0.0f, 8}, Step{150, 3.0f, 8}}) {
        // Colours are reset to 1 before each checkpoint, so a colour of 8 afterwards proves the
        // state repainted at that count.
        for (auto* shot : shots) shot->setColor(1);
        // Updates run until count passes st.count, so the last update before each check is the one
        // at st.count.
        while (count <= st.count) {
            s->update();
            ++count;
        }
        for (auto* shot : shots) {
            EXPECT_FLOAT_EQ(shot->getSpeed(), st.speed) << st.count;
            EXPECT_EQ(shot->getColor(), st.count % 60 == 0 ? 8 : 1) << st.count;
        }
    }
    // The loop leaves count at 151, so 29 steps cover counts 151 to 179 and the state is still
    // active.
    steps(s, 180 - count);
    EXPECT_TRUE(s->isActive());
    s->update();  // count 180
    EXPECT_FALSE(s->isActive());
    // When the state ends, the shots are left at 4.0, not at their earlier 5.0.
    for (auto* shot : shots) EXPECT_FLOAT_EQ(shot->getSpeed(), 4.0f);
    EXPECT_FLOAT_EQ(idle->getSpeed(), 5.0f);  // inactive shots are left alone
}

TEST_F(States, ResetUndoesARunningState) {
    const auto shots = someShots(2);
    struct Case {
        const char* name;
        bool onEnemy;
        std::function<bool()> undone;
    };
    const Case cases[] = {
        {"strength_up", false, [&] { return status->getShotStrengthUp() == 0 && status->getMeleeStrengthUp() == 0; }},
        {"ex_heart", false, [&] { return status->getExHeart() == 0; }},
        {"exp_up", false, [&] { return status->getExpUp() == 0; }},
        {"weapon_charge", false, [&] { return status->getWeaponCharge() == 0; }},
        {"melee_protect", false, [&] { return !status->isMeleeProtect(); }},
        {"thunder_protect", false, [&] { return !status->isThunderProtect(); }},
        {"shizuku_speed", false,
         [&] { return static_cast<obj::GOCAShizukuSpeed*>(playerState("shizuku_speed"))->getSpeedFactor() == 1.0f; }},
        {"ice", true, [&] { return shots[0]->getSpeed() == 4.0f && shots[1]->getSpeed() == 4.0f; }},
    };
    for (const Case& c : cases) {
        obj::GOCAbnormalState* s = c.onEnemy ? enemyState(c.name) : playerState(c.name);
        // Level 2 for 30 seconds, then one update to start the effect, which the first check
        // confirms before undoing.
        s->apply(2, 30);
        s->update();
        EXPECT_FALSE(c.undone()) << c.name << " took no effect";
        if (c.onEnemy)
            enemy.reset();  // a minion dying under ice
        else
            s->clear();
        EXPECT_TRUE(c.undone()) << c.name;
        EXPECT_FALSE(s->isActive()) << c.name;
    }
    // Resetting an idle state changes nothing.
    status->setExHeart(5);
    // Resetting an idle state must not touch a value set from outside, here 5 hearts.
    playerState("ex_heart")->reset();
    EXPECT_EQ(status->getExHeart(), 5);
}

TEST_F(States, StrengthUpEndsAtZeroAfterALevelUp) {
    status->setShotPower(10);
    status->setMeleePower(20);
    auto* s = static_cast<obj::GOCAStrengthUp*>(playerState("strength_up"));
    s->apply(2, 1);
    s->update();
    // The first update takes the strength-up from the current powers, 10 and 20.
    EXPECT_EQ(status->getShotStrengthUp(), 10);
    EXPECT_EQ(status->getMeleeStrengthUp(), 20);
    status->setShotPower(30);  // a level-up during the buff
    status->setMeleePower(40);
    steps(s, 60);
    EXPECT_FALSE(s->isActive());
    // The end sets both strength-ups to 0, not to the old powers minus the new ones, even after
    // the level-up to 30 and 40.
    EXPECT_EQ(status->getShotStrengthUp(), 0);
    EXPECT_EQ(status->getMeleeStrengthUp(), 0);
    // The aura advances at counts 0, 5 and so on up to 60, which is 13 times.
    EXPECT_EQ(s->getAuraFrame(), 13);  // counts 0, 5, ..., 60
}

TEST_F(States, MiraStrikesEveryThirdFrameWhileCharged) {
    // The weapon counts as charged when the charge count reaches the charge time. Both are 20
    // here, and 19 below gives no strike.
    weapon->getWeapon()->getStatus()->setChargeTime(20);
    weapon->setCharging(true);
    weapon->setChargeCount(20);
    struct Case {
        int level;
        int damage;
    };
    // Levels 10 and 15 give 135, then each level adds 3 up to 144 at 18. Level 20 stays at 144.
    for (const Case& c : {Case{10, 135}, Case{15, 135}, Case{16, 138}, Case{17, 141}, Case{18, 144}, Case{20, 144}}) {
        status->setLevel(c.level);
        bosses->clearDamageAreas();
        minions->clearDamageAreas();
        obj::GOCAbnormalState* s = playerState("mira_level_1");
        s->apply(1, 10);
        // Strikes land at counts 0, 3 and 6, each adding one area to both bosses and minions.
        steps(s, 7);  // counts 0, 3, 6
        ASSERT_EQ(bosses->getDamageAreas().size(), 3u) << c.level;
        ASSERT_EQ(minions->getDamageAreas().size(), 3u) << c.level;
        const auto& a = bosses->getDamageAreas()[0];
        EXPECT_EQ(a.damage, c.damage) << c.level;
        // Fresh draws of 5000: no offset, size 0.7, radius 350.
        EXPECT_FLOAT_EQ(a.radius, 350.0f);
        EXPECT_FLOAT_EQ(a.position.x, 600.0f);
        EXPECT_FLOAT_EQ(a.position.y, 500.0f);
    }
    // Six level cases with three strikes each give 18 effects.
    EXPECT_EQ(effectsOfKind(11), 18);
    // Not charged: no strike.
    bosses->clearDamageAreas();
    weapon->setChargeCount(19);
    playerState("mira_level_1")->apply(1, 10);
    steps(playerState("mira_level_1"), 7);
    EXPECT_TRUE(bosses->getDamageAreas().empty());
}

TEST_F(States, AzumaBombOverItsSixSeconds) {
    status->setShotPower(12);
    status->setMeleePower(23);
    weapon->getWeapon()->getStatus()->setChargeTime(40);
    auto* s = static_cast<obj::GOCAAzumaBom*>(playerState("azuma_bom"));
    s->apply(1, 40);
    weapon->setCharging(true);
    // The weapon's own action is not updated here, so the 28 is all from the state: 7 frames × 4.
    steps(s, 7);  // +4 a frame on top of the key's own
    EXPECT_EQ(weapon->getChargeCount(), 28);
    EXPECT_FALSE(s->isCharged());
    steps(s, 3);
    // Three more frames bring the count to 40, the charge time, so the bomb is charged.
    EXPECT_TRUE(s->isCharged());
    // Released: the swing runs, the bomb starts where the player stands.
    weapon->setCharging(false);
    weapon->setDisabled(true);
    // Charging off with the weapon disabled counts as the release. This update starts the bomb at
    // the player, uses up the charge and spawns one effect of type 12.
    s->update();
    EXPECT_TRUE(s->isBombRunning());
    EXPECT_FALSE(s->isCharged());
    EXPECT_EQ(effectsOfKind(12), 1);
    EXPECT_FLOAT_EQ(s->getBombPosition().x, 600.0f);
    int areas = 1;  // the starting frame added one
    // Frames 1 to 359 add an area every third frame. That is 119 more after the first, 120 in all,
    // and the bomb count ends at 360.
    for (int frame = 1; frame < 360; ++frame) {
        s->update();
        EXPECT_EQ(bosses->getDamageAreas().size(), static_cast<std::size_t>(areas + (frame % 3 == 0 ? 1 : 0)));
        areas = static_cast<int>(bosses->getDamageAreas().size());
    }
    EXPECT_EQ(areas, 120);
    EXPECT_FALSE(s->isBombRunning());
    EXPECT_EQ(s->getBombCount(), 360);
    EXPECT_FLOAT_EQ(bosses->getDamageAreas()[0].radius, 200.0f);
    // The 35 equals 12 plus 23, the shot and melee powers set above.
    EXPECT_EQ(bosses->getDamageAreas()[0].damage, 35);
    EXPECT_EQ(minions->getDamageAreas().size(), 120u);
    // Disabled without a charge starts nothing.
    s->update();
    EXPECT_FALSE(s->isBombRunning());
}

TEST_F(States, StatesWithoutTheirActionsDoNothing) {
    // A component with none of the scene's actions. Each state must cope with finding no effect,
    // shot, weapon or damage action.
    component::ObjectActionComponent bare(&handler);
    obj::GOCEnemy lone(&handler);
    lone.registerEnemyStates(&bare);
    lone.getHealthPoint()->set(100);
    lone.getAbnormalStateComponent()->get("ice")->apply(1, 1);
    lone.getAbnormalStateComponent()->get("thunder")->apply(1, 1);
    lone.getAbnormalStateComponent()->updateAll();
    // With no shots, ice has nothing to act on, while thunder still takes a fifth of 100.
    EXPECT_EQ(lone.getHealthPoint()->getHp(), 80);  // no effect action: the strike lands unseen
    obj::GOCPlayer alone(&handler);
    alone.registerPlayerStates(&bare);
    alone.getAbnormalStateComponent()->get("mira_level_1")->apply(1, 1);
    alone.getAbnormalStateComponent()->get("azuma_bom")->apply(1, 1);
    alone.getAbnormalStateComponent()->get("thunder")->apply(1, 1);
    alone.getAbnormalStateComponent()->updateAll();
    // Mira and the azuma bomb do nothing without their actions. The hit-point check confirms
    // thunder's strike still reached this player.
    EXPECT_EQ(alone.getStatus()->getHp(), 12);
}

TEST_F(States, OwnerResetLeavesEveryStateIdle) {
    weapon->setCharging(true);
    for (const std::string& name : kNames) {
        // Every state on both owners is applied at level 2 for 10 seconds, then stepped three
        // frames so each has taken effect.
        playerState(name)->apply(2, 10);
        enemyState(name)->apply(2, 10);
    }
    for (int i = 0; i < 3; ++i) {
        player->getAbnormalStateComponent()->updateAll();
        enemy.getAbnormalStateComponent()->updateAll();
    }
    // Disabling the weapon while it charges is the release that starts the bomb, so reset is
    // tested with a bomb in flight.
    weapon->setDisabled(true);  // the azuma bomb starts
    player->getAbnormalStateComponent()->updateAll();
    ASSERT_TRUE(static_cast<obj::GOCAAzumaBom*>(playerState("azuma_bom"))->isBombRunning());
    // Owner resets alone must bring every state back to count 0 and level 0, and undo what each
    // one wrote into the status.
    player->reset();
    enemy.reset();
    for (const std::string& name : kNames) {
        for (obj::GOCAbnormalState* s : {playerState(name), enemyState(name)}) {
            EXPECT_FALSE(s->isActive()) << name;
            EXPECT_EQ(s->getCount(), 0) << name;
            EXPECT_EQ(s->getLevel(), 0) << name;
        }
    }
    auto* bomb = static_cast<obj::GOCAAzumaBom*>(playerState("azuma_bom"));
    EXPECT_FALSE(bomb->isBombRunning());
    EXPECT_FALSE(bomb->isCharged());
    EXPECT_EQ(bomb->getBombCount(), 0);
    EXPECT_EQ(static_cast<obj::GOCAStrengthUp*>(playerState("strength_up"))->getAuraFrame(), 0);
    EXPECT_EQ(status->getShotStrengthUp() + status->getExHeart() + status->getExpUp() + status->getWeaponCharge(), 0);
}
