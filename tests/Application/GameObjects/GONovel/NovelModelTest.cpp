/*
 * Tests the novel-mode character model: blinking, still eye, eyebrow and mouth states, talking
 * patterns, hop and shake motions, facial effects, hiding, and drawing with nothing loaded. The
 * fixture scripts the fresh random source so that every draw returns pick and records the argument
 * it was called with. This lets the tests fix which pattern is chosen and count how often a new
 * one is drawn. Each model update advances every part by one frame, so the expectations are
 * counted in updates.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GONovel/GONovelModel.h"
#include "Resource/ResourceLoader.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

// A model on a handler whose resources are not loaded, with the fresh random
// draws scripted: every draw returns `pick` and is recorded.
class NovelModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The hook is installed for every test and removed in TearDown, so tests outside this
        // fixture use the normal source.
        LibHelper::setRandomFreshForTesting([this](int n) {
            draws.push_back(n);
            return pick;
        });
        model.activate();
        model.setPosition(Vec3{500, 400, 0});
    }
    void TearDown() override { LibHelper::resetRandomFreshForTesting(); }

    // Runs n updates; the update numbers (counted from 1) after which the eye was closed.
    std::set<int> closedEyeUpdates(int n) {
        std::set<int> closed;
        for (int i = 1; i <= n; ++i) {
            model.update();
            if (model.getEye().getPicture() == 1) closed.insert(i);
        }
        return closed;
    }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    obj::GONovelModel model{&handler};
    std::vector<int> draws;
    int pick = 0;
};

// Expands inclusive spans into a set; for example, {{100, 104}} gives 100 through 104.
std::set<int> range(std::initializer_list<std::pair<int, int>> spans) {
    std::set<int> out;
    for (auto [first, last] : spans)
        for (int i = first; i <= last; ++i) out.insert(i);
    return out;
}

TEST_F(NovelModel, BlinkingClosesTheEyeAtTheFramesOfEachPattern) {
    struct Case {
        int pattern;
        int cycle;
        std::set<int> closed;  // over two cycles
    };
    // Pattern 0 on a 200-update cycle closes the eye at updates 100–104 and again 200 updates
    // later. Pattern 1 on a 170-update cycle blinks twice, at 150–154 and 160–164, and repeats 170
    // updates later.
    const Case cases[] = {
        {0, 200, range({{100, 104}, {300, 304}})},
        {1, 170, range({{150, 154}, {160, 164}, {320, 324}, {330, 334}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        obj::GONovelModel eye(&handler);
        eye.activate();
        // Eye state 1 is the blinking state, and picture 1 is the closed eye.
        eye.setEyeState(1);
        pick = c.pattern;
        draws.clear();
        std::set<int> closed;
        for (int i = 1; i <= 2 * c.cycle; ++i) {
            eye.update();
            const int picture = eye.getEye().getPicture();
            EXPECT_TRUE(picture == 0 || picture == 1) << i;
            if (picture == 1) closed.insert(i);
        }
        EXPECT_EQ(closed, c.closed);
        // One draw of 0 or 1 per cycle: at the first update and after each restart.
        EXPECT_EQ(draws, (std::vector<int>{1, 1}));
    }
}

TEST_F(NovelModel, ANewBlinkBaseShowsAtOnceUnlessTheEyeIsClosed) {
    model.setEyeState(1);
    for (int i = 0; i < 10; ++i) model.update();
    model.setEyeState(4);  // on an open frame
    model.update();
    // Eye state 4 blinks like state 1 but shows picture 3 while open, and an open frame switches
    // to it at once.
    EXPECT_EQ(model.getEye().getPicture(), 3);

    obj::GONovelModel closing(&handler);
    closing.activate();
    closing.setEyeState(1);
    // With pattern 0, update 100 is the first closed frame of the blink at 100–104.
    for (int i = 0; i < 100; ++i) closing.update();
    ASSERT_EQ(closing.getEye().getPicture(), 1);
    closing.setEyeState(4);  // on a closed frame: the blink ends first
    for (int i = 101; i <= 104; ++i) {
        closing.update();
        EXPECT_EQ(closing.getEye().getPicture(), 1) << i;
    }
    closing.update();
    EXPECT_EQ(closing.getEye().getPicture(), 3);
}

TEST_F(NovelModel, StillEyeAndEyebrowStates) {
    struct Case {
        int state;
        int picture;
    };
    // The still states map to fixed pictures (0 to 0, 2 to 1, 3 to 2 and 5 to 4) and hold them for
    // 250 updates.
    for (Case c : {Case{0, 0}, Case{2, 1}, Case{3, 2}, Case{5, 4}}) {
        model.setEyeState(c.state);
        for (int i = 0; i < 250; ++i) {
            model.update();
            ASSERT_EQ(model.getEye().getPicture(), c.picture) << c.state;
        }
    }
    for (int state : {0, 1, 2, 3}) {
        model.setEyeBrowState(state);
        model.update();
        EXPECT_EQ(model.getEyeBrow().getPicture(), state);
    }
    model.setEyeBrowState(7);  // unknown: the picture stays
    model.update();
    EXPECT_EQ(model.getEyeBrow().getPicture(), 3);
    // None of the still eye or eyebrow states draws a random number.
    EXPECT_TRUE(draws.empty());
}

TEST_F(NovelModel, MouthStatesZeroTwoAndFourStayStillAndFourResetsTheCount) {
    model.setMouthState(1);
    for (int i = 0; i < 30; ++i) model.update();
    // Mouth state 1 counts updates, so 30 updates leave a count of 30.
    EXPECT_EQ(model.getMouth().getCount(), 30);
    struct Case {
        int state;
        int picture;
    };
    // Each of these states holds its picture for 300 updates without any draw, and state 4 also
    // sets the count to 0.
    for (Case c : {Case{4, 4}, Case{0, 0}, Case{2, 2}}) {
        model.setMouthState(c.state);
        const int drawsBefore = static_cast<int>(draws.size());
        for (int i = 0; i < 300; ++i) {
            model.update();
            ASSERT_EQ(model.getMouth().getPicture(), c.picture) << c.state;
        }
        EXPECT_EQ(static_cast<int>(draws.size()), drawsBefore) << c.state;
        if (c.state == 4) {
            EXPECT_EQ(model.getMouth().getCount(), 0);
        }
    }
}

TEST_F(NovelModel, TalkingPatterns) {
    // Pattern 0 with (closed, open) = (0, 1): open, closed from the 61st update to
    // the 85th, a restart at the 121st that keeps the pattern.
    pick = 0;
    model.setMouthState(1);
    std::set<int> closed;
    for (int i = 1; i <= 240; ++i) {
        model.update();
        if (model.getMouth().getPicture() == 0) closed.insert(i);
    }
    EXPECT_EQ(closed, range({{61, 85}, {181, 205}}));
    // The only draw asked for a pattern up to 2, and the restart at update 121 did not draw again.
    EXPECT_EQ(draws, std::vector<int>{2});

    // Pattern 2 holds the count at 0: every update draws a new pattern.
    obj::GONovelModel still(&handler);
    still.activate();
    still.setMouthState(3);
    pick = 2;
    draws.clear();
    for (int i = 0; i < 5; ++i) still.update();
    EXPECT_EQ(draws.size(), 5u);
    // While pattern 2 holds the count at 0, mouth state 3 shows picture 3.
    EXPECT_EQ(still.getMouth().getPicture(), 3);
    EXPECT_EQ(still.getMouth().getCount(), 0);
}

TEST_F(NovelModel, HopRisesThenFallsFasterAndStaysWhereItEnded) {
    auto motion = model.getMotion();
    motion->start(obj::NovelModelMotionAnimation::HOP, 30);
    float expected = 0.0f;
    for (int n = 0; n <= 30; ++n) {
        model.update();
        // Each of the first 10 updates adds -2, and update n after that adds (n−10)·9.8. After n =
        // 30 the total is -20 + 9.8·(0+1+…+20) = -20 + 9.8·210, about 2038.
        expected += n < 10 ? -2.0f : static_cast<float>(n - 10) * 9.8f;
        ASSERT_NEAR(motion->getOffsetY(), expected, 1e-3) << n;
        ASSERT_EQ(motion->getOffsetX(), 0.0f);
    }
    EXPECT_NEAR(expected, -20.0f + 9.8f * 210.0f, 1e-3);
    for (int i = 0; i < 20; ++i) model.update();
    // Once the hop ends, the model stays at the offset where it landed.
    EXPECT_NEAR(motion->getOffsetY(), expected, 1e-3);
}

TEST_F(NovelModel, ShakeStartsOnItsFirstUpdateAndSettlesBack) {
    auto motion = model.getMotion();
    motion->start(obj::NovelModelMotionAnimation::SHAKE, 20);
    // The first update after start leaves both offsets at 0; the next 20 move within ±15, and the
    // update after those returns both to 0.
    model.update();
    EXPECT_EQ(motion->getOffsetX(), 0.0f);
    EXPECT_EQ(motion->getOffsetY(), 0.0f);
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        model.update();
        EXPECT_LE(std::abs(motion->getOffsetX()), 15.0f);
        EXPECT_LE(std::abs(motion->getOffsetY()), 15.0f);
        moved = moved || motion->getOffsetX() != 0.0f || motion->getOffsetY() != 0.0f;
    }
    EXPECT_TRUE(moved);
    model.update();
    EXPECT_EQ(motion->getOffsetX(), 0.0f);
    EXPECT_EQ(motion->getOffsetY(), 0.0f);
}

TEST_F(NovelModel, ASecondMotionWaitsForTheFirstToEnd) {
    auto motion = model.getMotion();
    motion->start(obj::NovelModelMotionAnimation::HOP, 30);
    for (int i = 0; i < 5; ++i) model.update();
    motion->start(obj::NovelModelMotionAnimation::SHAKE, 10);  // ignored: the hop runs
    for (int i = 5; i <= 30; ++i) {
        EXPECT_TRUE(motion->isRunning());
        model.update();
    }
    EXPECT_FALSE(motion->isRunning());
    const float landed = motion->getOffsetY();
    EXPECT_GT(landed, 1000.0f);
    motion->start(obj::NovelModelMotionAnimation::HOP, 30);  // honoured: afresh from the centre
    EXPECT_EQ(motion->getOffsetY(), 0.0f);
    model.update();
    // A hop started afresh takes its first -2 step from 0.
    EXPECT_FLOAT_EQ(motion->getOffsetY(), -2.0f);
    // After a shake, a new shake runs again.
    for (int i = 0; i < 40; ++i) model.update();
    motion->start(obj::NovelModelMotionAnimation::SHAKE, 10);
    model.update();
    EXPECT_TRUE(motion->isRunning());
    for (int i = 0; i < 10; ++i) model.update();
    EXPECT_FALSE(motion->isRunning());
    model.update();
    EXPECT_EQ(motion->getOffsetY(), 0.0f);
}

TEST_F(NovelModel, FacialEffects) {
    auto effect = model.getFacialEffect();
    // The script's y points up: (40, 30) is right of and above the face centre.
    effect->start(obj::NovelModelFacialEffect::ACCENT, 40, 30);
    EXPECT_EQ(effect->getOffsetX(), 40.0f);
    EXPECT_EQ(effect->getOffsetY(), -30.0f);
    // The two pictures alternate every 25 frames, the second one first.
    std::vector<int> frames;
    for (int i = 0; i < 76; ++i) {
        model.update();
        // This samples updates 1, 26, 51 and 76, where the frames must run 1, 0, 1, 0.
        if (i % 25 == 0) frames.push_back(effect->getFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(effect->getOffsetY(), -30.0f);

    // Sweat starts 50 higher and slides into place over 25 frames.
    effect->start(obj::NovelModelFacialEffect::SWEAT, 40, 30);
    model.update();
    // Sweat starts at -30 − 50 = -80 and moves 2 per update, so it is -78 after one update and
    // reaches -30 after 25 updates.
    EXPECT_EQ(effect->getOffsetY(), -78.0f);
    for (int i = 1; i < 25; ++i) model.update();
    EXPECT_EQ(effect->getOffsetY(), -30.0f);
    for (int i = 0; i < 10; ++i) model.update();
    EXPECT_EQ(effect->getOffsetY(), -30.0f);
    EXPECT_EQ(effect->getOffsetX(), 40.0f);

    // Anger swells to twice the size and back.
    effect->start(obj::NovelModelFacialEffect::ANGRY, 0, 0);
    std::vector<float> scales;
    for (int i = 0; i < 22; ++i) {
        model.update();
        scales.push_back(effect->getScale());
    }
    // The scale rises by 0.2 per update to 2.0 over 5 updates, holds for 10 more, then falls by
    // 0.2 per update to 1.0 over 5 updates and stays there.
    const std::vector<float> expected = {1.2f, 1.4f, 1.6f, 1.8f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f, 2.0f,
                                         2.0f, 2.0f, 2.0f, 2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-4) << i;

    // Type 5 ends the effect; a summon ends any effect.
    effect->start(obj::NovelModelFacialEffect::END, 0, 0);
    // END leaves the effect active until the next update.
    EXPECT_TRUE(effect->isActive());
    model.update();
    EXPECT_FALSE(effect->isActive());
    effect->start(obj::NovelModelFacialEffect::HAPPY, 0, 0);
    model.setEyeState(3);
    // A summon via activate ends the running effect but keeps the eye state set just before it.
    model.activate();
    EXPECT_FALSE(effect->isActive());
    EXPECT_EQ(model.getEye().getState(), 3);
}

TEST_F(NovelModel, HiddenModelsStandStill) {
    model.setEyeState(1);
    model.getMotion()->start(obj::NovelModelMotionAnimation::HOP, 30);
    model.hide();
    // While hidden, updates advance neither the eye count, the motion nor the frame count, and no
    // random numbers are drawn.
    for (int i = 0; i < 300; ++i) model.update();
    EXPECT_EQ(model.getEye().getCount(), 0);
    EXPECT_EQ(model.getMotion()->getOffsetY(), 0.0f);
    EXPECT_EQ(model.getFrameCount(), 0);
    EXPECT_TRUE(draws.empty());
}

TEST_F(NovelModel, ModelsWithoutPicturesDrawNothingAndDoNotFail) {
    // Ids without pictures, ids outside the table, states outside the record.
    for (int id : {1, 2, 3, 4, 15, 1000}) {
        model.setIndex(id);
        model.draw();
    }
    model.setIndex(0);
    // These states include values outside every record (-1 and 99), which must be updated and
    // drawn without failing.
    for (int state : {1, 2, 3, 4, -1, 99}) {
        model.setBodyState(state);
        model.setEyeState(state);
        model.setEyeBrowState(state);
        model.setMouthState(state);
        model.update();
        model.draw();
    }
    // The BLACK effect and the back side are drawn here while no pictures are loaded.
    model.getFacialEffect()->start(obj::NovelModelFacialEffect::BLACK, 10, 10);
    model.setBackSide(true);
    model.update();
    model.draw();
    SUCCEED();
}

}  // namespace
