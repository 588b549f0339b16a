/*
 * Checks the key-driven selector widgets without a window: a plain selector's held-key repeat and
 * cursor wrapping, a choice popup and a yes/no confirm popup. Keys go through the WidgetTest
 * helpers hold, release and sample, so one frame here is always hold, then sample, then the
 * widget's update or query. The popup tests count frames closely because both showing a choice
 * popup and acting on a choice go through a delayed call that fires several updates later. Each
 * frame that presses a key is followed by an empty frame so the next press is fresh.
 */
#include <string>
#include <vector>

#include "Application/UI/GOMChoicesSelector.h"
#include "Application/UI/GOMConfirmSelector.h"
#include "Application/UI/GOMSelector.h"
#include "WidgetTestSupport.h"

namespace widgettest {
namespace {

using LibHelper::KEY_DOWN;
using LibHelper::KEY_ESCAPE;
using LibHelper::KEY_LEFT;
using LibHelper::KEY_RIGHT;
using LibHelper::KEY_UP;
using LibHelper::KEY_X;
using LibHelper::KEY_Z;

// Needs nothing beyond WidgetTest's handler and key hooks.
class Selector : public WidgetTest {};

// Frames (1-based held counts) on which a held down key fires.
std::vector<int> firingFrames(obj::GOMSelector& s, int frames) {
    // The caller must release and sample first, so that frame 1 here is a fresh press of the down
    // key.
    std::vector<int> fired;
    // Each pass holds the key for one more sampled frame, so f is the held count the selector sees
    // on that frame.
    for (int f = 1; f <= frames; ++f) {
        WidgetTest::hold({KEY_DOWN});
        WidgetTest::sample();
        if (s.isDownPressed()) fired.push_back(f);
    }
    return fired;
}

// The table expects a fire on the fresh press, then only on held counts f above twice the interval
// with f mod interval equal to 1. For interval 4 the first repeat is frame 9, since 9 > 8 and 9
// mod 4 = 1, and after that every 4 frames. For interval 6 the first repeat is 13, and for 7 it is
// 15.
TEST_F(Selector, HeldKeyRepeatsAfterTwoIntervals) {
    struct Case {
        int interval;
        std::vector<int> fired;  // within 30 held frames
    };
    const Case cases[] = {
        {4, {1, 9, 13, 17, 21, 25, 29}},
        {6, {1, 13, 19, 25}},
        {7, {1, 15, 22, 29}},
        {1, {1}},  // c mod 1 is never 1
        {0, {1}},  // no interval: fresh presses only
        {-3, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        obj::GOMSelector s(&handler);
        s.setRepeatInterval(c.interval);
        // Input state carries over between cases, so a released and sampled frame is needed before
        // the next hold counts as fresh.
        release();
        sample();
        EXPECT_EQ(firingFrames(s, 30), c.fired);
    }
}

// Held for exactly 2r frames, no count yet exceeds 2r, so only the press fires. For r = 4 over 8
// frames only frame 1 fires, and frame 9 would be the first repeat.
TEST_F(Selector, KeyHeldExactlyTwoIntervalsFiresOnce) {
    for (int r : {4, 6, 7}) {
        SCOPED_TRACE(r);
        obj::GOMSelector s(&handler);
        s.setRepeatInterval(r);
        release();
        sample();
        EXPECT_EQ(firingFrames(s, 2 * r).size(), 1u);
    }
}

// Each pass releases, samples, then holds one key for a single frame, so only the query in the
// same position as that key, in the order up, down, right, left, may answer true.
TEST_F(Selector, EachDirectionReadsItsOwnKey) {
    obj::GOMSelector s(&handler);
    s.setRepeatInterval(6);
    const int codes[] = {KEY_UP, KEY_DOWN, KEY_RIGHT, KEY_LEFT};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        release();
        sample();
        hold({codes[i]});
        sample();
        const bool answers[] = {s.isUpPressed(), s.isDownPressed(), s.isRightPressed(), s.isLeftPressed()};
        for (int j = 0; j < 4; ++j) EXPECT_EQ(answers[j], i == j);
    }
}

// The row count is passed on every move, and moves wrap around it. With one row, next and prev
// both stay on 0. Prev from 0 over 5 rows gives 4, and five nexts from 4 run 0, 1, 2, 3 and back
// to 4.
TEST_F(Selector, MovesWrapOverTheRowsTheCallerPasses) {
    obj::GOMSelector s(&handler);
    s.moveCursorNext(1);
    EXPECT_EQ(s.getCursor(), 0);
    s.moveCursorPrev(1);
    EXPECT_EQ(s.getCursor(), 0);

    s.moveCursorPrev(5);
    EXPECT_EQ(s.getCursor(), 4);
    for (int i = 0; i < 5; ++i) s.moveCursorNext(5);
    EXPECT_EQ(s.getCursor(), 4);
    s.moveCursorNext(5);
    EXPECT_EQ(s.getCursor(), 0);

    // No rows: nothing moves (and nothing divides by zero).
    s.setCursor(0);
    // A row count of zero leaves the cursor where it is.
    s.moveCursorNext(0);
    s.moveCursorPrev(0);
    EXPECT_EQ(s.getCursor(), 0);
}

// ---- choice popup ----

class ChoicePopup : public WidgetTest {
protected:
    // One main-loop frame: the given keys down, input sampled, popup updated. The default of no
    // keys releases everything.
    void frame(std::initializer_list<int> keys = {}) {
        hold(keys);
        sample();
        popup.update();
    }
    // Each row's callback records its own index in chosen, so tests see which row ran and how many
    // times.
    void openTwo(bool cancelAllowed) {
        popup.open({"装備する", "削除する"}, {[this] { chosen.push_back(0); }, [this] { chosen.push_back(1); }},
                   cancelAllowed);
    }

    obj::GOMChoicesSelector popup{&handler};
    std::vector<int> chosen;
    // Counts on-close calls, for the tests that install a counter with setOnClose.
    int closes = 0;
};

// Before any open, the popup holds two default labels. Setting the cursor to 1 first shows that
// opening puts the cursor back on row 0.
TEST_F(ChoicePopup, ShowsOnTheFirstRowSixFramesAfterOpening) {
    EXPECT_EQ(popup.getLabels(), (std::vector<std::string>{"選択肢1", "選択肢2"}));
    popup.setCursor(1);
    openTwo(true);
    // The opening frame's update, then six more.
    for (int i = 0; i < 6; ++i) {
        frame();
        EXPECT_FALSE(popup.isActive()) << i;
    }
    frame();
    EXPECT_TRUE(popup.isActive());
    EXPECT_EQ(popup.getCursor(), 0);
    EXPECT_EQ(popup.getLabels(), (std::vector<std::string>{"装備する", "削除する"}));
}

// The two labels with only one callback are refused: after ten frames the popup is still hidden
// and its labels are unchanged.
TEST_F(ChoicePopup, ListsOfUnequalLengthOpenNothing) {
    popup.open({"a", "b"}, {[] {}}, true);
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_EQ(popup.getLabels(), (std::vector<std::string>{"選択肢1", "選択肢2"}));
}

// In this popup up moves to the next row and wraps, 0 to 1 and then 1 to 0. Down moves 0 to 1 over
// two rows. Pressing both in one frame moves nothing.
TEST_F(ChoicePopup, UpGoesToTheNextRowAndBothKeysMoveNothing) {
    openTwo(true);
    // Seven frames bring the popup to active, as the opening test shows.
    for (int i = 0; i < 7; ++i) frame();
    frame({KEY_UP});
    EXPECT_EQ(popup.getCursor(), 1);
    frame();
    frame({KEY_UP});
    EXPECT_EQ(popup.getCursor(), 0);
    frame();
    frame({KEY_DOWN});
    EXPECT_EQ(popup.getCursor(), 1);
    frame();
    frame({KEY_UP, KEY_DOWN});
    EXPECT_EQ(popup.getCursor(), 1);
}

// Choose and cancel pressed in one frame: the choice wins. Row 0's callback and on-close run
// together on the seventh update after the press, when the popup hides.
TEST_F(ChoicePopup, ChoiceAndCancelInOneFrameGiveTheChoiceAndOnCloseRunsEachTime) {
    popup.setOnClose([this] { ++closes; });
    openTwo(true);
    for (int i = 0; i < 7; ++i) frame();
    frame({KEY_Z, KEY_X});
    // Started after this frame's step of the delayed call: it acts in the 7th update.
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(popup.isActive());  // the last frame is still seen
    EXPECT_TRUE(chosen.empty());
    frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_EQ(closes, 1);

    // Cancel: hidden and on-close, no row's callback.
    openTwo(true);
    for (int i = 0; i < 7; ++i) frame();
    frame({KEY_ESCAPE});
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_EQ(chosen, std::vector<int>{0});
    EXPECT_EQ(closes, 2);
}

// When cancel is not allowed, neither X nor Escape closes the popup, and on-close never runs.
TEST_F(ChoicePopup, CancelIsRefusedWhenNotAllowed) {
    popup.setOnClose([this] { ++closes; });
    openTwo(false);
    for (int i = 0; i < 7; ++i) frame();
    frame({KEY_X});
    frame();
    frame({KEY_ESCAPE});
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(popup.isActive());
    EXPECT_EQ(closes, 0);
}

// A null row callback and a null on-close are both passed over: choosing row 0 still closes the
// popup, and nothing is recorded.
TEST_F(ChoicePopup, EmptyCallbacksAreSkipped) {
    popup.open({"a", "b"}, {nullptr, [this] { chosen.push_back(1); }}, true);
    popup.setOnClose(nullptr);
    for (int i = 0; i < 7; ++i) frame();
    frame({KEY_Z});
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_TRUE(chosen.empty());
}

// Empty lists are of equal length, so the popup opens with no rows. Down keeps the cursor at 0,
// and choosing still closes it and runs on-close.
TEST_F(ChoicePopup, NoRowsShowsAnEmptyPopupThatStillCloses) {
    popup.setOnClose([this] { ++closes; });
    popup.open({}, {}, true);
    for (int i = 0; i < 7; ++i) frame();
    ASSERT_TRUE(popup.isActive());
    frame({KEY_DOWN});
    EXPECT_EQ(popup.getCursor(), 0);
    frame({KEY_Z});
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_EQ(closes, 1);
}

// ---- yes/no popup ----

class ConfirmPopup : public WidgetTest {
protected:
    // Same frame as ChoicePopup: the given keys down, input sampled, popup updated.
    void frame(std::initializer_list<int> keys = {}) {
        hold(keys);
        sample();
        popup.update();
    }
    obj::GOMConfirmSelector popup{&handler};
    int yes = 0;
};

// Unlike the choice popup, the confirm popup is active as soon as open returns, with its cursor on
// 1, "no". Confirming "no" hides it on the seventh update after the press without running the yes
// callback.
TEST_F(ConfirmPopup, OpensAtOnceOnNoAndNoRunsNothing) {
    popup.open("ココに記録しますか？", [this] { ++yes; });
    EXPECT_TRUE(popup.isActive());
    EXPECT_EQ(popup.getCursor(), 1);
    frame({KEY_Z});
    for (int i = 0; i < 6; ++i) frame();
    EXPECT_TRUE(popup.isActive());
    frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_EQ(yes, 0);
}

// Left and right both toggle between 0 and 1, and both keys in one frame move nothing. Confirming
// on 0 runs the yes callback once, then hides the popup.
TEST_F(ConfirmPopup, LeftAndRightToggleAndYesRunsTheCallback) {
    popup.open("?", [this] { ++yes; });
    frame({KEY_LEFT});
    EXPECT_EQ(popup.getCursor(), 0);
    frame();
    frame({KEY_RIGHT});
    EXPECT_EQ(popup.getCursor(), 1);
    frame();
    frame({KEY_LEFT, KEY_RIGHT});
    EXPECT_EQ(popup.getCursor(), 1);
    frame();
    frame({KEY_RIGHT});
    EXPECT_EQ(popup.getCursor(), 0);
    frame();
    frame({KEY_Z});
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_FALSE(popup.isActive());
    EXPECT_EQ(yes, 1);
}

// X and Escape do nothing here. After left and confirm, the delayed call is pending; hiding the
// popup with setActive(false) freezes it, so after 20 frames it is still pending and yes is still
// 0.
TEST_F(ConfirmPopup, NoCancelKeyAndNoDelayWhileHidden) {
    popup.open("?", [this] { ++yes; });
    frame({KEY_X});
    frame();
    frame({KEY_ESCAPE});
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_TRUE(popup.isActive());

    // The delayed call advances only while shown.
    frame({KEY_LEFT});
    frame({KEY_Z});
    EXPECT_TRUE(popup.isPending());
    popup.setActive(false);
    for (int i = 0; i < 20; ++i) frame();
    EXPECT_TRUE(popup.isPending());
    EXPECT_EQ(yes, 0);
}

// A null yes callback is passed over: confirming "yes" still hides the popup.
TEST_F(ConfirmPopup, AnEmptyOnYesIsSkipped) {
    popup.open("?", nullptr);
    frame({KEY_LEFT});
    frame({KEY_Z});
    for (int i = 0; i < 7; ++i) frame();
    EXPECT_FALSE(popup.isActive());
}

}  // namespace
}  // namespace widgettest
