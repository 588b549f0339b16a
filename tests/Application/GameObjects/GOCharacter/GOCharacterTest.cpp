/*
 * Tests the character base through Walker, a minimal subclass that owns its own motion. The tests
 * cover the starting facing and shadow, the mapping between the eight directions and their angles
 * in both directions, and motion-image lookup that falls back to the record's first drawn
 * direction. They also cover the abnormal-state list that registration builds, the reset of those
 * states together with the character, and the abort when states are asked for before any
 * registration. Each test builds a handler with no resources and a fresh Walker, so no state
 * carries from one test to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCharacter.h"

namespace {

// A character with a motion of its own, as the player and the NPCs have.
class Walker : public obj::GOCharacter<Walker> {
public:
    // Walker passes itself as the self pointer, which getSelf must return, and it creates its
    // motion at once so getMotion is never empty in these tests.
    explicit Walker(GameMasterHandler* handler)
        : GOCharacter(handler, this), motion_(std::make_shared<obj::GameObjectMotion>()) {}
    std::shared_ptr<obj::GameObjectMotion>& getMotion() { return motion_; }

private:
    std::shared_ptr<obj::GameObjectMotion> motion_;
};

// Adds a counter on top of the base reset, so a test can see how many times a state has been
// restarted.
class CountingState : public obj::GOCAbnormalState {
public:
    using GOCAbnormalState::GOCAbnormalState;
    void reset() override {
        GOCAbnormalState::reset();
        ++resets;
    }
    int resets = 0;
};

TEST(GOCharacter, StartsFacingTwoWithAShadowUnderIt) {
    GameMasterHandler handler(nullptr);
    Walker w(&handler);
    EXPECT_EQ(w.getSelf(), &w);
    EXPECT_EQ(w.getDirection(), 2);
    ASSERT_NE(w.getShadow(), nullptr);
    EXPECT_EQ(w.getShadow()->getOwner(), &w);
    EXPECT_EQ(w.getEffectAction(), nullptr);
}

TEST(GOCharacter, DirectionSetsTheAngleOfItsSector) {
    GameMasterHandler handler(nullptr);
    Walker w(&handler);
    // One 45° sector is π/4, and direction d in 0..7 sets the angle d·π/4; for example, 6 gives
    // 3π/2, about 4.712.
    const float quarter = static_cast<float>(std::numbers::pi / 4.0);
    struct Case {
        int direction;
        float angle;
    };
    // Directions outside 0..7 (8, 9 and -1) are still stored as given but leave the angle at 0.
    const Case cases[] = {{0, 0.0f},        {1, quarter},       {2, 2 * quarter}, {4, 4 * quarter},
                          {6, 6 * quarter}, {7, 7 * quarter},   {8, 0.0f},        {9, 0.0f},
                          {-1, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        w.setDirection(c.direction);
        EXPECT_EQ(w.getDirection(), c.direction);
        EXPECT_FLOAT_EQ(w.getAngle(), c.angle);
    }
    // The loop ends on direction -1, so the angle here is exactly 0; direction 6 must then give
    // the float cast of 6π/4 exactly, not just approximately.
    EXPECT_EQ(w.getAngle(), 0.0f);
    w.setDirection(6);
    EXPECT_EQ(w.getAngle(), static_cast<float>(6 * std::numbers::pi / 4.0));
}

TEST(GOCharacter, AnglesFallIntoFortyFiveDegreeSectors) {
    struct Case {
        float angle;
        int direction;
    };
    const double deg = std::numbers::pi / 180.0;
    // Sectors are centred on multiples of 45° with edges at 22.5° past each one, so 22.4° gives 0,
    // 23° gives 1, 337° gives 7 and 338° gives 0. Angles are wrapped first: -90° gives 6, 0.5 rad
    // (about 28.6°) gives 1, and 720° plus 1 rad (about 57.3°) gives 1.
    const Case cases[] = {{0.5f, 1},
                          {-0.1f, 0},
                          {static_cast<float>(22.4 * deg), 0},
                          {static_cast<float>(23.0 * deg), 1},
                          {static_cast<float>(337.0 * deg), 7},
                          {static_cast<float>(338.0 * deg), 0},
                          {static_cast<float>(270.0 * deg), 6},
                          {static_cast<float>(-90.0 * deg), 6},
                          {static_cast<float>(720.0 * deg + 1.0), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        EXPECT_EQ(obj::angleToDirection(c.angle), c.direction);
    }
}

TEST(GOCharacter, MotionImageFallsBackToTheRecordsFirstDirection) {
    GameMasterHandler handler(nullptr);
    Walker w(&handler);
    // Drawn from direction 2 on (cells 20, 21, 22), and from direction 5 with one cell only.
    res::CharacterMotion m;
    m.cellCount = 3;
    m.ticksPerCell = 1;
    m.loop = true;
    m.direction = 2;
    m.frames[2] = {20, 21, 22};
    m.frames[5] = {50};
    const std::vector<res::CharacterMotion> table = {m};
    w.getMotion()->setMotionTable(&table);
    w.getMotion()->setMotion(0);
    w.getMotion()->update();
    w.getMotion()->update();  // frame 1
    ASSERT_EQ(w.getMotion()->getFrame(), 1);
    struct Case {
        int direction;
        int image;
    };
    // Directions with no cells (0 and 7), and direction 5, whose single cell does not reach frame
    // 1, all fall back to direction 2's frame 1, which is cell 21. The out-of-range directions 8
    // and -1 give 0.
    const Case cases[] = {{2, 21}, {0, 21}, {7, 21}, {5, 21}, {8, 0}, {-1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        w.setDirection(c.direction);
        EXPECT_EQ(w.getMotionImage(), c.image);
    }
    // Calling setMotion again restarts at frame 0, which direction 5 does have, so its own cell 50
    // is used instead of the fallback.
    w.getMotion()->setMotion(0);  // frame 0: direction 5 has its own cell
    w.setDirection(5);
    EXPECT_EQ(w.getMotionImage(), 50);
}

TEST(GOCharacter, MotionImageOfAnEmptyRecordIsZero) {
    GameMasterHandler handler(nullptr);
    Walker w(&handler);
    // No motion table has been set on this Walker, so there is no record to read and the image is
    // 0.
    EXPECT_EQ(w.getMotionImage(), 0);
}

TEST(GOCharacter, RegisteringBuildsTheStateListWithTheEffectAction) {
    GameMasterHandler handler(nullptr);
    component::ObjectActionComponent actions(&handler);
    // The value is only a distinct non-null address, used here for pointer comparison.
    auto* effects = reinterpret_cast<act::EffectAction*>(0x40);
    Walker w(&handler);
    w.setEffectAction(effects);
    // Registration creates the state component, and each state added to it later receives this
    // effect action and action list; the probe state checks both.
    w.registerPlayerStates(&actions);
    auto states = w.getAbnormalStateComponent();
    ASSERT_NE(states, nullptr);
    EXPECT_EQ(states, w.getAbnormalStateComponent());  // shared, not copied
    auto* probe = states->add<CountingState>(reinterpret_cast<obj::GOCPlayer*>(&w), "probe");
    EXPECT_EQ(probe->getEffectAction(), effects);
    EXPECT_EQ(probe->getActionList(), &actions);
    // A fresh registration replaces the list.
    w.registerEnemyStates(&actions);
    // Each registration builds a new component, so the pointer changes.
    EXPECT_NE(w.getAbnormalStateComponent(), states);
}

TEST(GOCharacter, ResetResetsTheStatesToo) {
    GameMasterHandler handler(nullptr);
    Walker w(&handler);
    // Before any registration, reset touches only the object and not the missing state component,
    // which would otherwise abort as the death test below shows.
    w.reset();  // without states: only the object
    w.registerEnemyStates(nullptr);
    auto* s = w.getAbnormalStateComponent()->add<CountingState>(reinterpret_cast<obj::GOCEnemy*>(&w), "s");
    // Applying the state activates it and restarts it once, so its reset count is already 1 before
    // the character's reset.
    s->apply(1, 10);
    w.setActive(true);
    w.setPosition(Vec3(1, 2, 3));
    w.reset();
    EXPECT_FALSE(w.isActive());
    EXPECT_FALSE(s->isActive());
    EXPECT_EQ(s->resets, 2);  // the apply's restart and the character's reset
}

TEST(GOCharacterDeathTest, AskingForMissingStatesEndsTheProgram) {
    // The threadsafe style re-executes the test binary for the death check instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    GameMasterHandler handler(nullptr);
    Walker w(&handler);
    // Asking for the state component before any register call fails an assertion; the pattern must
    // match the assertion's expression text and the source file path in the output.
    EXPECT_DEATH(w.getAbnormalStateComponent(),
                 "0&& \"コンポーネントが不足しています\".*Source/Application/GameObjects/GOCharacter/GOCharacter.*95");
}

}  // namespace
