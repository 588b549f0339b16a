/*
 * Checks the effect action, which keeps a list of live effects and ten registered patterns that
 * spawn effects into it. The tests cover what each spawn sets, how update ages effects and drops
 * ended ones, and how a dropped effect is reused unless someone else still holds it. They also
 * cover the frame on which each kind ends, the look of each kind over time, and the sounds some
 * patterns play. The Effects fixture starts the action so the patterns exist, and the sound
 * fixture links the sample tree and a sound player before that start.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>
#include <typeinfo>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Effect/EffectPatternBossBreak.h"
#include "Application/ObjectAction/Effect/EffectPatternBossMeleeCharge.h"
#include "Application/ObjectAction/Effect/EffectPatternBulletClear.h"
#include "Application/ObjectAction/Effect/EffectPatternDamageArea.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyBreak.h"
#include "Application/ObjectAction/Effect/EffectPatternEnemyHit.h"
#include "Application/ObjectAction/Effect/EffectPatternFire.h"
#include "Application/ObjectAction/Effect/EffectPatternHitCounter.h"
#include "Application/ObjectAction/Effect/EffectPatternRipples.h"
#include "Application/ObjectAction/Effect/EffectPatternThunder.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

// The handler gets its own resource loader, and the action is bound to that handler.
struct Effects : ::testing::Test {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    act::EffectAction action{&handler};
    void SetUp() override { action.start(); }
    template <class P>
    P& pattern() {
        // The pattern is looked up among those registered by start.
        P* p = act::findEffectPattern<P>(&action);
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // New effects are appended, so the newest one is at the back.
    const obj::GOEffect& last() const { return *action.getEffects().back(); }
};

TEST_F(Effects, StartRegistersTheTenPatternsInOrder) {
    const auto& list = *action.getPatternComponent();
    const std::type_info* expected[] = {
        &typeid(act::EffectPatternBossBreak),   &typeid(act::EffectPatternBulletClear),
        &typeid(act::EffectPatternEnemyHit),    &typeid(act::EffectPatternThunder),
        &typeid(act::EffectPatternFire),        &typeid(act::EffectPatternBossMeleeCharge),
        &typeid(act::EffectPatternEnemyBreak),  &typeid(act::EffectPatternHitCounter),
        &typeid(act::EffectPatternRipples),     &typeid(act::EffectPatternDamageArea)};
    ASSERT_EQ(list.size(), 10u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const act::EffectPattern& p = *list.at(i);
        EXPECT_EQ(typeid(p), *expected[i]) << i;
        // Each pattern's owner is the pattern list itself.
        EXPECT_EQ(p.getOwner(), &list);
    }
}

TEST_F(Effects, EachSpawnMakesItsKindAtItsPlace) {
    const Vec3 at(100, 400, 0);
    pattern<act::EffectPatternBulletClear>().spawn(at, 3);
    // Pattern types by spawner: bullet clear 1, enemy hit 2, enemy break 3, melee charge 4, boss
    // break 5, thunder 8, fire 9, hit counter 10, ripples 11, damage area 12.
    EXPECT_EQ(last().getPatternType(), 1);
    pattern<act::EffectPatternEnemyHit>().spawn(at);
    EXPECT_EQ(last().getPatternType(), 2);
    pattern<act::EffectPatternEnemyBreak>().spawn(at);
    // Three spawns leave seven effects, so at least one of them adds more than one effect.
    EXPECT_EQ(action.getEffects().size(), 7u);
    EXPECT_EQ(last().getPatternType(), 3);
    Vec3 boss(10, 20, 0);
    pattern<act::EffectPatternBossMeleeCharge>().spawn(&boss);
    EXPECT_EQ(last().getPatternType(), 4);
    // The melee charge follows the given position and starts at that position with alpha 0.
    EXPECT_EQ(last().getFollowTarget(), &boss);
    EXPECT_EQ(last().getAlpha(), 0);
    EXPECT_EQ(last().getBlendMode(), 2);
    EXPECT_TRUE(LibHelper::equals(last().getPosition(), boss));
    pattern<act::EffectPatternBossBreak>().spawn(at);
    EXPECT_EQ(last().getPatternType(), 5);
    obj::GOEffect* thunder = pattern<act::EffectPatternThunder>().spawn(at);
    EXPECT_EQ(thunder, &last());
    EXPECT_EQ(thunder->getPatternType(), 8);
    // Thunder and fire are placed 150 above the spawn point, with y 400 becoming 250.
    EXPECT_TRUE(LibHelper::equals(thunder->getPosition(), Vec3(100, 250, 0)));
    obj::GOEffect* fire = pattern<act::EffectPatternFire>().spawn(at);
    EXPECT_EQ(fire->getPatternType(), 9);
    EXPECT_TRUE(LibHelper::equals(fire->getPosition(), Vec3(100, 250, 0)));
    EXPECT_EQ(pattern<act::EffectPatternHitCounter>().spawn(at)->getPatternType(), 10);
    obj::GOEffect* ripples = pattern<act::EffectPatternRipples>().spawn(at, 77);
    ASSERT_EQ(ripples, &last());
    EXPECT_EQ(ripples->getPatternType(), 11);
    EXPECT_EQ(ripples->getImage(), 77);
    EXPECT_EQ(ripples->getBlendMode(), 2);
    EXPECT_EQ(ripples->getAlpha(), 255);
    obj::GOEffect* area = pattern<act::EffectPatternDamageArea>().spawn(at, 4, 88);
    EXPECT_EQ(area->getPatternType(), 12);
    EXPECT_EQ(area->getDuration(), 4);
    EXPECT_EQ(area->getImage(), 88);
    EXPECT_EQ(area->getState(), 1);
    EXPECT_EQ(area->getSize(), 0.0f);
    EXPECT_EQ(action.getEffects().size(), 14u);
    for (const auto& e : action.getEffects()) {
        // Every new effect is active, and its frame count stays at 0 until an update.
        EXPECT_TRUE(e->isActive());
        EXPECT_EQ(e->getFrameCount(), 0);
    }
}

TEST_F(Effects, UpdateAgesEffectsAndDropsTheEndedOnes) {
    action.update();  // nothing lives: nothing happens
    // spawn takes a kind, an image and a position.
    obj::GOEffect* a = action.spawn(0, 1, Vec3());
    obj::GOEffect* b = action.spawn(0, 2, Vec3());
    action.update();
    EXPECT_EQ(a->getFrameCount(), 1);
    // reset ends b, and the next update removes it while a ages on.
    b->reset();
    action.update();
    ASSERT_EQ(action.getEffects().size(), 1u);
    EXPECT_EQ(action.getEffects()[0].get(), a);
    EXPECT_EQ(a->getFrameCount(), 2);
}

TEST_F(Effects, AnEndedEffectIsSpawnedAgainAsNew) {
    obj::GOEffect* old = action.spawn(3, 7, Vec3(10, 20, 0));
    old->setAlpha(40);
    old->setBlendMode(2);
    old->setAngle(1.5f);
    old->setDuration(9);
    old->addScale(2.0f);
    Vec3 followed(1, 2, 0);
    old->setFollowTarget(&followed);
    action.update();
    old->reset();
    // The update removes the effect from the live list, but the object is kept for reuse.
    action.update();  // dropped, kept for the next spawn
    ASSERT_TRUE(action.getEffects().empty());
    obj::GOEffect* again = action.spawn(0, 5, Vec3(30, 40, 0));
    EXPECT_EQ(again, old);
    // A newly constructed effect provides the default values that the reused one must match.
    obj::GOEffect fresh(&handler);
    EXPECT_TRUE(again->isActive());
    EXPECT_EQ(again->getPatternType(), 0);
    EXPECT_EQ(again->getImage(), 5);
    EXPECT_FLOAT_EQ(again->getPosition().x, 30.0f);
    EXPECT_FLOAT_EQ(again->getPosition().y, 40.0f);
    EXPECT_EQ(again->getFrameCount(), 0);
    EXPECT_EQ(again->getAlpha(), fresh.getAlpha());
    EXPECT_EQ(again->getBlendMode(), fresh.getBlendMode());
    EXPECT_FLOAT_EQ(again->getAngle(), fresh.getAngle());
    EXPECT_EQ(again->getDuration(), fresh.getDuration());
    EXPECT_FLOAT_EQ(again->getSize(), fresh.getSize());
    EXPECT_EQ(again->getFollowTarget(), nullptr);
    // An effect somebody else still holds is not taken again.
    std::shared_ptr<obj::GOEffect> held = action.getEffects().back();
    again->reset();
    action.update();
    EXPECT_NE(action.spawn(0, 5, Vec3()), held.get());
}

// Updates until the effect has been dropped; the number of updates it lived.
int lifetime(act::EffectAction& action, const obj::GOEffect* effect, int limit = 1000) {
    // The count includes the update that dropped the effect, and -1 means it still lived after
    // limit updates.
    for (int n = 1; n <= limit; ++n) {
        action.update();
        bool alive = false;
        for (const auto& e : action.getEffects()) alive = alive || e.get() == effect;
        if (!alive) return n;
    }
    return -1;
}

TEST_F(Effects, EachKindEndsOnItsOwnFrame) {
    const Vec3 at(500, 500, 0);
    Vec3 followed(1, 2, 0);
    struct Case {
        const char* kind;
        obj::GOEffect* effect;
        int updates;
    };
    const auto spawned = [&] { return action.getEffects().back().get(); };
    // 2D mode is set before the spawns, because the damage area's size and lifetime depend on the
    // mode.
    handler.set2DMode(true);
    pattern<act::EffectPatternEnemyBreak>().spawn(at);
    obj::GOEffect* breakEffect = spawned();
    pattern<act::EffectPatternBossMeleeCharge>().spawn(&followed);
    obj::GOEffect* charge = spawned();
    pattern<act::EffectPatternBossBreak>().spawn(at);
    obj::GOEffect* bossBreak = spawned();
    const Case cases[] = {
        {"enemy break", breakEffect, 31},
        {"melee charge", charge, 110},
        {"boss break", bossBreak, 52},
        {"thunder", pattern<act::EffectPatternThunder>().spawn(at), 30},
        {"fire", pattern<act::EffectPatternFire>().spawn(at), 60},
        {"hit counter", pattern<act::EffectPatternHitCounter>().spawn(at), 60},
        {"ripples", pattern<act::EffectPatternRipples>().spawn(at, 1), 40},
        {"damage area of 1 s", pattern<act::EffectPatternDamageArea>().spawn(at, 1, 1), 129},
    };
    // All live side by side: each ends on its own frame.
    int frame = 0;
    std::vector<int> ended(std::size(cases), 0);
    // Everything is updated together, and the loop stops once every effect is gone or after 1000
    // frames.
    while (!action.getEffects().empty() && frame < 1000) {
        ++frame;
        // The followed point moves every frame, so the melee charge must track it.
        followed.x += 1.0f;
        action.update();
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            bool alive = false;
            for (const auto& e : action.getEffects()) alive = alive || e.get() == cases[i].effect;
            // Only the first frame on which an effect is missing is recorded.
            if (!alive && ended[i] == 0) ended[i] = frame;
        }
        if (frame == 50) {
            EXPECT_TRUE(LibHelper::equals(charge->getPosition(), followed));
        }
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ended[i], cases[i].updates) << cases[i].kind;
}

TEST_F(Effects, BulletClearSpinsAndShrinksForAboutTwentyFrames) {
    obj::GOEffect* e = action.spawn(1, 0, Vec3());
    action.update();
    // After one update the bullet clear has alpha 190, blend 2 and size 0.95.
    EXPECT_EQ(e->getAlpha(), 190);
    EXPECT_EQ(e->getBlendMode(), 2);
    EXPECT_FLOAT_EQ(e->getSize(), 0.95f);
    action.update();
    // By the second update it has turned by minus pi over 12.
    EXPECT_FLOAT_EQ(e->getAngle(), static_cast<float>(-3.1415926535898 / 12));
    const int rest = lifetime(action, e);
    // The two updates already done plus the remaining ones give a total lifetime of 20 or 21
    // updates.
    EXPECT_GE(rest + 2, 20);
    EXPECT_LE(rest + 2, 21);
}

TEST_F(Effects, ABulletClearOfAColourWithoutATileShowsNothing) {
    const std::size_t before = action.getEffects().size();
    // These colours add no effect, while colour 9 below adds one.
    for (int colour : {-1, 10, 1000000}) pattern<act::EffectPatternBulletClear>().spawn(Vec3(), colour);
    EXPECT_EQ(action.getEffects().size(), before);
    pattern<act::EffectPatternBulletClear>().spawn(Vec3(), 9);
    EXPECT_EQ(action.getEffects().size(), before + 1);
}

TEST_F(Effects, EnemyBreakFadesToSevenAndBossBreakToForty) {
    obj::GOEffect* enemy = action.spawn(3, 0, Vec3());
    obj::GOEffect* boss = action.spawn(5, 0, Vec3());
    for (int i = 0; i < 30; ++i) action.update();
    // Enemy break loses 8 alpha per update, so after 30 updates it has 255 - 240 = 15.
    EXPECT_EQ(enemy->getAlpha(), 255 - 8 * 30);
    EXPECT_EQ(boss->getAlpha(), 40);
    EXPECT_EQ(boss->getBlendMode(), 1);
}

TEST_F(Effects, DamageAreaGrowsHoldsAndShrinksBySizeOfTheMode) {
    handler.set2DMode(false);
    obj::GOEffect* e = pattern<act::EffectPatternDamageArea>().spawn(Vec3(), 1, 0);
    for (int i = 0; i < 14; ++i) action.update();
    // In 3D mode the target size is 3, and the area grows by 3/15 per update, giving 3 * 14 / 15
    // after 14 updates.
    EXPECT_NEAR(e->getSize(), 3.0f * 14 / 15, 1e-4);
    for (int i = 14; i < 59; ++i) action.update();
    EXPECT_NEAR(e->getSize(), 3.0f * 14 / 15, 1e-4);
    // The area turns 0.034906585 rad, or 2 degrees, per update while it holds.
    EXPECT_NEAR(e->getAngle(), 59 * 0.034906585f, 1e-4);
    action.update();  // frame 60: the shrinking starts in the same frame
    EXPECT_EQ(e->getState(), 2);
    for (int i = 0; i < 10; ++i) action.update();
    // There are eleven shrinking updates, 60 through 70, at 3/70 each.
    EXPECT_NEAR(e->getSize(), 3.0f * 14 / 15 - 11 * 3.0f / 70, 1e-4);
}

TEST_F(Effects, HitCounterShowsFivePicturesThenHides) {
    obj::GOEffect* e = pattern<act::EffectPatternHitCounter>().spawn(Vec3());
    for (int i = 0; i < 13; ++i) action.update();
    // State 4 is reached by update 13 at full alpha, and update 14 moves to state 5 and hides the
    // effect.
    EXPECT_EQ(e->getState(), 4);
    EXPECT_EQ(e->getAlpha(), 255);
    action.update();
    EXPECT_EQ(e->getState(), 5);
    EXPECT_EQ(e->getAlpha(), 0);
}

TEST_F(Effects, FinalLooksPerKind) {
    struct Case {
        int kind;
        int updates;  // the update on which it ends
        int alpha;    // on its last drawn frame
        float scale;
    } cases[] = {
        {1, 20, 190, 0.05f}, {2, 20, 255, 0.05f}, {3, 31, 15, 2.0f}, {11, 40, 5, 3.0f},
    };
    for (const Case& c : cases) {
        obj::GOEffect* e = action.spawn(c.kind, 0, Vec3());
        // The loop stops one update short, so the effect's last drawn look can be read before it
        // is dropped.
        for (int i = 1; i < c.updates; ++i) action.update();
        ASSERT_EQ(action.getEffects().size(), 1u) << c.kind;
        EXPECT_EQ(e->getAlpha(), c.alpha) << c.kind;
        EXPECT_NEAR(e->getSize(), c.scale, 1e-4) << c.kind;
        action.update();
        EXPECT_TRUE(action.getEffects().empty()) << c.kind;
    }
}

TEST_F(Effects, DamageAreaIn2DGrowsToOne) {
    handler.set2DMode(true);
    obj::GOEffect* e = pattern<act::EffectPatternDamageArea>().spawn(Vec3(), 2, 0);
    for (int i = 0; i < 119; ++i) action.update();
    // In 2D the target size is 1, so 14 updates of growth give 14/15.
    EXPECT_NEAR(e->getSize(), 14.0f / 15, 1e-4);
    // 119 + 70 = 189 updates, which is 60 more than the one-second area's 129, so each second of
    // duration adds 60 updates.
    EXPECT_EQ(lifetime(action, e), 70);
}

TEST_F(Effects, FireEffectsShareOneFrameIndex) {
    auto& fire = pattern<act::EffectPatternFire>();
    fire.spawn(Vec3());
    for (int i = 0; i < 5; ++i) action.update();
    // Both fire effects step at their own frame 10, so the shared index ends at 2.
    fire.spawn(Vec3());  // resets the shared index
    for (int i = 0; i < 10; ++i) action.update();
    // The first one stepped at its frame 10, the second at its frame 10 too.
    EXPECT_EQ(fire.getFrameIndex(), 2);
}

// The sounds the patterns play and the frames they play them on, heard
// through the sample tree's effects on a held mixer.
struct EffectSounds : Effects {
    // Audio runs through SDL's dummy driver unless the variable is already set, because setenv's
    // last argument 0 keeps an existing value.
    static void SetUpTestSuite() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LibHelper::sound::startMixer();
        LibHelper::sound::holdDeviceForTesting(true);
    }
    static void TearDownTestSuite() { LibHelper::sound::endMixer(); }
    // The sound player is attached before Effects::SetUp starts the action.
    void SetUp() override {
        restest::linkSampleTree();
        sounds = loader->get<res::SoundData>();
        handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(loader->getResourceList()));
        Effects::SetUp();
    }
    // The update on which the effect first sets the sound going; 0 when never.
    int frameOfSe(int se, int limit) {
        // The sound is stopped before each update, so a playing sound means this update started
        // it.
        for (int n = 1; n <= limit; ++n) {
            LibHelper::stopSound(sounds->getSe(se));
            action.update();
            if (LibHelper::isSoundPlaying(sounds->getSe(se)) == 1) return n;
        }
        return 0;
    }
    kwtest::ScratchDir dir;
    // This is initialised from handler, which the base class constructs first.
    std::shared_ptr<res::ResourceLoader> loader = handler.getResourceLoader();
    res::SoundData* sounds = nullptr;
};

TEST_F(EffectSounds, EachSoundOnItsFrame) {
    pattern<act::EffectPatternBossBreak>().spawn(Vec3());
    // Boss break and thunder start their sounds on their first update, and the hit counter starts
    // its sound on update 5.
    EXPECT_EQ(frameOfSe(11, 60), 1);
    pattern<act::EffectPatternThunder>().spawn(Vec3());
    EXPECT_EQ(frameOfSe(5, 40), 1);
    pattern<act::EffectPatternHitCounter>().spawn(Vec3());
    EXPECT_EQ(frameOfSe(18, 60), 5);
}

TEST(EffectActionLookup, NoActionOrNoStartFindsNoPattern) {
    GameMasterHandler handler(nullptr);
    act::EffectAction idle(&handler);
    // With a null action, or an action never started, no pattern is found.
    EXPECT_EQ(act::findEffectPattern<act::EffectPatternBossBreak>(nullptr), nullptr);
    EXPECT_EQ(act::findEffectPattern<act::EffectPatternBossBreak>(&idle), nullptr);
}

}  // namespace
