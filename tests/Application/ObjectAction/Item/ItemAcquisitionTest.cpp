/*
 * Checks ItemAcquisitionPattern::acquire for each item kind against a player made from
 * EffectAction and PlayerAction in an ObjectActionComponent. Sounds come from the sample tree and
 * play through a mixer on the dummy SDL audio driver. soundsOf stops the four item sounds, runs a
 * call, and reports which of them are playing afterwards. Each test can therefore check both an
 * item's effect on status, abnormal states and points and the sound it made. Where an outcome
 * depends on a random draw, the draw is replaced by a fixed function and reset after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "Application/Component/GOCAbnormalStateComponent.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Item/ItemAcquisitionPattern.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/SoundMixer.h"

namespace {

// The item effects on the first character, heard through the sample tree's
// sounds on a held mixer.
struct ItemEffects : ::testing::Test {
    static void SetUpTestSuite() {
        // The final 0 keeps any audio driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LibHelper::sound::startMixer();
        LibHelper::sound::holdDeviceForTesting(true);
    }
    static void TearDownTestSuite() { LibHelper::sound::endMixer(); }

    // The sample tree is linked before SoundData is fetched, and the sound player is set on the
    // handler before the actions start.
    void SetUp() override {
        restest::linkSampleTree();
        sounds = loader->get<res::SoundData>();
        handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(loader->getResourceList()));
        actions.addAction<act::EffectAction>();
        player = actions.addAction<act::PlayerAction>();
        actions.startAll();
        // The experience and common data actions are not added here; they are found as siblings of
        // the player action after startAll, and the asserts end the test if either is missing.
        experience = player->findSibling<act::PlayerExperienceAction>();
        common = player->findSibling<act::PlayerCommonDataAction>();
        ASSERT_NE(experience, nullptr);
        ASSERT_NE(common, nullptr);
        pattern = std::make_unique<act::ItemAcquisitionPattern>(&handler, &actions);
    }
    // Clears the fixed random draw so it cannot reach the next test.
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }

    obj::GOCPlayerStatus& status() { return *player->getPlayer()->getStatus(); }
    component::GOCAbnormalStateComponent& states() { return *player->getPlayer()->getAbnormalStateComponent(); }
    // The item sounds (21..24) that start while the call runs.
    template <class F>
    std::set<int> soundsOf(F&& call) {
        // Stopping first means a sound still playing from an earlier call is not counted as heard.
        for (int se = 21; se <= 24; ++se) LibHelper::stopSound(sounds->getSe(se));
        call();
        std::set<int> heard;
        for (int se = 21; se <= 24; ++se)
            if (LibHelper::isSoundPlaying(sounds->getSe(se)) == 1) heard.insert(se);
        return heard;
    }

    kwtest::ScratchDir dir;
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
    component::ObjectActionComponent actions{&handler};
    res::SoundData* sounds = nullptr;
    act::PlayerAction* player = nullptr;
    act::PlayerExperienceAction* experience = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    std::unique_ptr<act::ItemAcquisitionPattern> pattern;
};

// Each case gives the item kind, the expected sound, the single abnormal state that should be
// active with its level and duration, and the resulting experience, hp and point gain. Every case
// starts from hp 5, experience 0 and 10 points. For example, kind 0 gives 7 experience on this
// difficulty, kind 2 with a winning draw fills hp to 12 with sound 22, and kind 3 adds one point.
TEST_F(ItemEffects, EveryKindOnNormalDifficulty) {
    handler.setDifficulty(1);
    LibHelper::setRandomFreshForTesting([](int) { return 1; });  // lucky chips win
    struct Case {
        int kind;
        int se;  // -1: none
        const char* state;
        int level, seconds;
        int experience, hp, points;
    } cases[] = {
        {-1, -1, nullptr, 0, 0, 0, 5, 0},
        {0, -1, nullptr, 0, 0, 7, 5, 0},
        {1, -1, nullptr, 0, 0, 0, 9, 0},
        {2, 22, nullptr, 0, 0, 0, 12, 0},
        {3, -1, nullptr, 0, 0, 0, 5, 1},
        {4, 24, nullptr, 0, 0, 0, 9, 0},
        {5, -1, nullptr, 0, 0, 0, 5, 0},
        {6, -1, "shizuku_speed", 2, 10, 0, 5, 0},
        {7, -1, "shizuku_speed", 1, 5, 0, 5, 0},
        {8, -1, "shizuku_speed", 2, 10, 0, 5, 0},
        {9, -1, "shizuku_speed", 3, 30, 0, 5, 0},
        {10, -1, "shizuku_speed", 4, 45, 0, 5, 0},
        {11, 22, "melee_protect", 1, 1824, 0, 5, 0},
        {12, 22, "melee_protect", 1, 624, 0, 5, 0},
        {13, 22, "melee_protect", 1, 1224, 0, 5, 0},
        {14, 22, "melee_protect", 1, 1824, 0, 5, 0},
        {15, 22, "melee_protect", 1, 2424, 0, 5, 0},
        {16, -1, "strength_up", 1, 20, 0, 5, 0},
        {17, -1, "strength_up", 1, 15, 0, 5, 0},
        {18, -1, "strength_up", 1, 20, 0, 5, 0},
        {19, -1, "strength_up", 1, 50, 0, 5, 0},
        {20, -1, "strength_up", 1, 80, 0, 5, 0},
        {21, 22, "bom_heal", 1, 320, 0, 5, 0},
        {22, 22, "ex_heart", 2, 291, 0, 5, 0},
        {23, 22, "exp_up", 2, 291, 0, 5, 0},
        {24, 22, "strength_up", 1, 207, 0, 5, 0},
        {25, 22, "melee_protect", 1, 260, 0, 5, 0},
        {26, 22, "weapon_charge", 1, 543, 0, 5, 0},
        {27, 22, "thunder_protect", 1, 638, 0, 5, 0},
        {28, 23, nullptr, 0, 0, 0, 12, 0},  // the status reset: hp back to 12
        {29, -1, "ex_heart", 4, 365, 0, 5, 0},
        {30, -1, "ex_heart", 2, 354, 0, 5, 0},
        {31, -1, "ex_heart", 4, 365, 0, 5, 0},
        {32, -1, "ex_heart", 6, 432, 0, 5, 0},
        {33, -1, "ex_heart", 7, 509, 0, 5, 0},
        {34, -1, "thunder", 2, 1, 0, 5, 0},
        {35, -1, "thunder", 2, 1, 0, 5, 0},
        {36, -1, "thunder", 2, 1, 0, 5, 0},
        {37, -1, "thunder", 2, 1, 0, 5, 0},
        {38, -1, "thunder", 2, 1, 0, 5, 0},
        {39, -1, "azuma_bom", 2, 99, 0, 5, 0},
        {40, -1, "weapon_charge", 1, 50, 0, 5, 0},
        {41, -1, "weapon_charge", 1, 110, 0, 5, 0},
        {42, -1, "weapon_charge", 1, 140, 0, 5, 0},
        {43, -1, "weapon_charge", 1, 190, 0, 5, 0},
        {44, -1, nullptr, 0, 0, 100, 5, 0},
        {45, -1, nullptr, 0, 0, 0, 5, 0},
    };
    // States, hp, experience and points are reset for every case so no effect carries over to the
    // next kind.
    for (const Case& c : cases) {
        states().resetAll();
        status().setHp(5);
        status().setExperience(0);
        common->setPoint(10);
        const std::set<int> heard = soundsOf([&] { pattern->acquire(c.kind); });
        EXPECT_EQ(heard, c.se < 0 ? std::set<int>{} : std::set<int>{c.se}) << "kind " << c.kind;
        // Counts active states over ten names, so an item that set a second state besides the
        // expected one would fail here.
        int active = 0;
        for (const char* name : {"shizuku_speed", "melee_protect", "strength_up", "ex_heart", "thunder", "azuma_bom",
                                 "weapon_charge", "bom_heal", "exp_up", "thunder_protect"})
            active += states().get(name)->isActive() ? 1 : 0;
        EXPECT_EQ(active, c.state ? 1 : 0) << "kind " << c.kind;
        if (c.state) {
            const obj::GOCAbnormalState* s = states().get(c.state);
            EXPECT_TRUE(s->isActive()) << "kind " << c.kind;
            EXPECT_EQ(s->getLevel(), c.level) << "kind " << c.kind;
            EXPECT_EQ(s->getDuration(), c.seconds) << "kind " << c.kind;
        }
        EXPECT_EQ(status().getExperience(), c.experience) << "kind " << c.kind;
        EXPECT_EQ(status().getHp(), c.hp) << "kind " << c.kind;
        // Points are compared against the starting 10, so only kind 3's single point shows as a
        // gain.
        EXPECT_EQ(common->getPoint(), 10 + c.points) << "kind " << c.kind;
    }
}

// Kind 32 gives ex_heart level 6 for 432, and 100 updates bring its count to 100. Kind 22 would
// give only level 2, so level, duration and count stay as they were although its sound still
// plays. Kind 33 at level 7 replaces the state and sets the count back to 0.
TEST_F(ItemEffects, AStrongerExHeartStaysAndAStrongerOneStillRestarts) {
    pattern->acquire(32);
    obj::GOCAbnormalState& heart = *states().get("ex_heart");
    for (int i = 0; i < 100; ++i) heart.update();
    const std::set<int> heard = soundsOf([&] { pattern->acquire(22); });
    EXPECT_EQ(heard, std::set<int>{22});  // the potion's sound, for nothing
    EXPECT_EQ(heart.getLevel(), 6);
    EXPECT_EQ(heart.getDuration(), 432);
    EXPECT_EQ(heart.getCount(), 100);
    pattern->acquire(33);
    EXPECT_EQ(heart.getLevel(), 7);
    EXPECT_EQ(heart.getDuration(), 509);
    EXPECT_EQ(heart.getCount(), 0);
}

// The draw function must be asked for 1. A draw of 0 empties hp with sound 23 and a draw of 1
// fills it to 12 with sound 22, whatever hp was before.
TEST_F(ItemEffects, LuckyChipsGiveAllOrNothing) {
    int draw = 0;
    LibHelper::setRandomFreshForTesting([&](int n) {
        EXPECT_EQ(n, 1);
        return draw;
    });
    for (int hp : {1, 7, 12}) {
        draw = 0;
        status().setHp(hp);
        EXPECT_EQ(soundsOf([&] { pattern->acquire(2); }), std::set<int>{23});
        EXPECT_EQ(status().getHp(), 0);
        draw = 1;
        status().setHp(hp);
        EXPECT_EQ(soundsOf([&] { pattern->acquire(2); }), std::set<int>{22});
        EXPECT_EQ(status().getHp(), 12);
    }
}

// Kinds 1 and 4 heal 4 up to the maximum of 12: 10 becomes 12, 12 stays, 0 becomes 4.
TEST_F(ItemEffects, HealingStopsAtTheMaximum) {
    for (int kind : {1, 4}) {
        for (const auto& [before, after] : {std::pair{10, 12}, std::pair{12, 12}, std::pair{0, 4}}) {
            status().setHp(before);
            pattern->acquire(kind);
            EXPECT_EQ(status().getHp(), after) << kind << " from " << before;
        }
    }
}

// Kind 0 gives 9, 7, 5, 1, 1 experience for difficulties 0 to 4, while kind 44 gives 100 on every
// difficulty.
TEST_F(ItemEffects, ExperienceByDifficultyAndTheBigOneAlways) {
    const int expected[] = {9, 7, 5, 1, 1};
    for (int difficulty = 0; difficulty <= 4; ++difficulty) {
        handler.setDifficulty(difficulty);
        status().setExperience(0);
        pattern->acquire(0);
        EXPECT_EQ(status().getExperience(), expected[difficulty]) << difficulty;
        status().setExperience(0);
        pattern->acquire(44);
        EXPECT_EQ(status().getExperience(), 100) << difficulty;
    }
}

// Kind 28 returns level, hp maximum and shot power to 1, 12 and 8.
TEST_F(ItemEffects, TheStatusResetGivesTheStartingStatusBack) {
    status().setLevel(9);
    status().setHpMax(20);
    status().setShotPower(30);
    pattern->acquire(28);
    EXPECT_EQ(status().getLevel(), 1);
    EXPECT_EQ(status().getHpMax(), 12);
    EXPECT_EQ(status().getShotPower(), 8);
}

// Kind 36 costs 3 of 10 hp, unless kind 27's thunder_protect has been through one updateAll first.
TEST_F(ItemEffects, HuyouItemsHurtUnlessThunderProtectionRuns) {
    for (bool protectedFirst : {false, true}) {
        states().resetAll();
        status().setHp(10);
        if (protectedFirst) {
            pattern->acquire(27);
            states().updateAll();
        }
        pattern->acquire(36);
        states().updateAll();
        EXPECT_EQ(status().getHp(), protectedFirst ? 10 : 7) << protectedFirst;
        for (int i = 0; i < 400; ++i) actions.updateAll();  // the hit phase and invincibility pass
    }
}

}  // namespace
