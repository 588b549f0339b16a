/*
 * Checks the debug toolbar widgets: the collider hit test, buttons, pulldowns, text boxes, the
 * toolbar that owns them, and its number-reading helpers. Input is synthetic SDL mouse, wheel,
 * text and key events from ToolbarInput.h. The mouse state set by mouse() stays until it is
 * changed, and each widget reads it on its own update, so the order of update calls matters. The
 * fixture's fake clock records sleeps so tests can check the pause a pulldown takes, and TearDown
 * releases key input and the mouse between tests.
 */
#include <gtest/gtest.h>

#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "ToolbarInput.h"

namespace {

using namespace toolbartest;

// The collider's point must lie strictly inside a rectangle centred on (x, y), with half sizes w /
// 2 and h / 2 in integer division. With w 150, half 75: x 25 is exactly 75 away and misses, and x
// 26 hits. With 51 the half is 25, so x 75 misses and x 76 hits.
TEST(DebugGUIColliderTest, StrictlyInsideTheHalvedRectangle) {
    const app::DebugGUICollider c(Vec3(100, 100, 0));
    struct Case {
        int x, y, w, h;
        bool inside;
    } cases[] = {
        {25, 100, 150, 50, false}, {26, 100, 150, 50, true}, {174, 100, 150, 50, true}, {175, 100, 150, 50, false},
        {100, 75, 150, 50, false}, {100, 76, 150, 50, true}, {100, 124, 150, 50, true}, {100, 125, 150, 50, false},
        // Odd sizes halve downwards: 51 -> 25.
        {75, 100, 51, 51, false},  {76, 100, 51, 51, true},  {124, 100, 51, 51, true}, {125, 100, 51, 51, false},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.hitTest(k.x, k.y, k.w, k.h), k.inside) << k.x << "," << k.y << " in " << k.w << "x" << k.h;
}

// No edge detection: a button held over its box reports a click on every update. Released, it is
// only hovered. Held at x 300, outside the box, it is neither hovered nor clicked.
TEST_F(ToolbarTest, HeldButtonClicksOnEveryUpdateAndOnlyOverItsBox) {
    app::ToolbarButton b(nullptr);
    b.place("go", 100, 100);
    mouse(100, 100, true);
    for (int i = 0; i < 3; ++i) {
        b.update();
        EXPECT_TRUE(b.isClicked()) << "update " << i;
    }
    mouse(100, 100, false);
    b.update();
    EXPECT_TRUE(b.isHovered());
    EXPECT_FALSE(b.isClicked());
    mouse(300, 100, true);
    b.update();
    EXPECT_FALSE(b.isHovered());
    EXPECT_FALSE(b.isClicked());
}

// A pulldown at (500, 100) with rows at y 150 and 200.
app::ToolbarPulldown twoRows() {
    // Rows sit 50 apart below the box, and the values pair with the labels by index.
    app::ToolbarPulldown p(nullptr);
    p.place({"有効", "無効"}, 500, 100);
    p.setValues({"true", "false"});
    return p;
}

TEST_F(ToolbarTest, OutsideClickClosesOnlyAfterThirtyOpenUpdates) {
    // Updates spent holding the button on the closed box, and the update at
    // which a held click outside the rows first closes the list.
    struct Case {
        int holdOnBox, closesAt;
    } cases[] = {{1, 32}, {5, 36}};
    // Each case starts with row 1 preselected and the sleep record cleared, so only sleeps from
    // the interaction are counted.
    for (const Case& k : cases) {
        app::ToolbarPulldown p = twoRows();
        p.selectContaining("無効");
        clock.clearSleeps();
        int update = 0;
        mouse(500, 100, true);
        for (; update < k.holdOnBox; ++update) p.update();
        EXPECT_TRUE(p.isOpen());
        mouse(900, 900, true);
        // The cap of 100 stops the loop if the list never closes.
        while (p.isOpen() && update < 100) {
            ++update;
            p.update();
        }
        // closesAt is holdOnBox + 31 in both cases, so the count runs from the last update on the
        // box, not from when the list opened.
        EXPECT_EQ(update, k.closesAt) << "held on the box " << k.holdOnBox;
        // Closing by an outside click keeps the earlier selection and does not report a change,
        // yet still records one sleep of 170.
        EXPECT_EQ(p.getSelected(), 1);
        EXPECT_FALSE(p.isChanged());
        EXPECT_EQ(clock.sleeps(), std::vector<int>{170});
        // The button is released so the next case starts with it up.
        mouse(900, 900, false);
    }
}

// Pressing and releasing on the box opens the list. A press on the row at y 200 picks row 1 in
// that same update, closes the list and sets changed. The next update clears changed.
TEST_F(ToolbarTest, ChoosingARowSleepsOnceAndReportsChangedForOneUpdate) {
    app::ToolbarPulldown p = twoRows();
    mouse(500, 100, true);
    p.update();
    mouse(500, 100, false);
    p.update();
    ASSERT_TRUE(p.isOpen());
    mouse(500, 200, true);
    p.update();
    EXPECT_FALSE(p.isOpen());
    EXPECT_TRUE(p.isChanged());
    EXPECT_EQ(p.getSelectedValue(), "false");
    EXPECT_EQ(p.getSelectedLabel(), "無効");
    mouse(500, 200, false);
    p.update();
    EXPECT_FALSE(p.isChanged());
    EXPECT_EQ(clock.sleeps(), std::vector<int>{170});
}

// An empty pulldown reads "" for both value and label. With nothing chosen, the value read is row
// 0's. A failed selectContaining keeps the selection. Rows sit at box y + 50 (i + 1), so after
// setY(300) row 0 is at 350.
TEST_F(ToolbarTest, PulldownSelectionReads) {
    app::ToolbarPulldown empty(nullptr);
    empty.place({}, 0, 0);
    EXPECT_EQ(empty.getSelectedValue(), "");
    EXPECT_EQ(empty.getSelectedLabel(), "");

    app::ToolbarPulldown p = twoRows();
    EXPECT_FALSE(p.hasSelection());
    EXPECT_EQ(p.getSelectedValue(), "true");  // nothing chosen reads row 0
    p.selectContaining("無効");
    EXPECT_EQ(p.getSelected(), 1);
    p.selectContaining("absent");
    EXPECT_EQ(p.getSelected(), 1);
    p.selectValue("true");
    EXPECT_EQ(p.getSelected(), 0);
    EXPECT_EQ(p.getRowY(1), 200);
    p.setY(300);
    EXPECT_EQ(p.getRowY(0), 350);
}

// A box at (200, 300), clicked and typed into; ended with the given key.
struct TextCase {
    const char* before;
    const char* typed;
    SDL_Scancode end;  // SDL_SCANCODE_UNKNOWN: a click outside ends it
    const char* after;
    // Whether the box should report filled once editing ends.
    bool filled;
};

// Enter commits the typed text. Escape puts the earlier text back, so the box is filled only if
// that text was not empty. A click outside commits the text so far. Ending with empty text leaves
// the box unfilled.
TEST_F(ToolbarTest, TextBoxCommitsOnEnterKeepsOnEscAndCommitsOnClickOutside) {
    const TextCase cases[] = {
        {"", "abc", SDL_SCANCODE_RETURN, "abc", true},
        {"xyz", "123", SDL_SCANCODE_ESCAPE, "xyz", true},
        {"", "123", SDL_SCANCODE_ESCAPE, "", false},
        {"7", "", SDL_SCANCODE_UNKNOWN, "7", true},
        {"", "12", SDL_SCANCODE_UNKNOWN, "12", true},
        {"", "", SDL_SCANCODE_RETURN, "", false},
    };
    for (const TextCase& k : cases) {
        app::ToolbarTextBox box(nullptr);
        box.place(200, 300);
        box.setText(k.before);
        mouse(200, 300, true);
        box.update();
        box.draw();
        ASSERT_TRUE(box.isEditing());
        // While editing, filled is false even when the box held text before.
        EXPECT_FALSE(box.isFilled());
        mouse(200, 300, false);
        type(k.typed);
        if (k.end != SDL_SCANCODE_UNKNOWN) {
            press(k.end);
        } else {
            mouse(600, 600, true);
            box.update();
            mouse(600, 600, false);
        }
        box.draw();
        std::string expected = k.after;
        // A click outside keeps the earlier text plus what was typed, for example "7" + "" is "7".
        if (k.end == SDL_SCANCODE_UNKNOWN) expected = std::string(k.before) + k.typed;
        EXPECT_EQ(box.getText(), expected) << k.typed;
        EXPECT_EQ(box.isFilled(), k.filled) << k.typed;
        EXPECT_FALSE(box.isActive());
        // However editing ends, the box gives up the key input lock.
        EXPECT_FALSE(LibHelper::isKeyInputLocked());
        box.deleteKeyInput();
    }
}

TEST_F(ToolbarTest, ClickingFromOneBoxToAnotherMovesTheSingleLock) {
    app::BrimoEngineToolbar bar(nullptr);
    const int a = bar.addTextBox(false);
    const int b = bar.addTextBox(false);
    bar.getTextBox(a).place(200, 300);
    bar.getTextBox(b).place(200, 400);
    // Updates every box before drawing any, as one toolbar frame.
    auto frame = [&] {
        for (int i : {a, b}) bar.getTextBox(i).update();
        for (int i : {a, b}) bar.getTextBox(i).draw();
    };
    mouse(200, 300, true);
    frame();
    mouse(200, 300, false);
    type("one");
    frame();
    mouse(200, 400, true);
    frame();
    mouse(200, 400, false);
    // Clicking box b commits box a's "one" and moves the one key input lock to b, so the lock
    // stays taken.
    EXPECT_EQ(bar.getTextBox(a).getText(), "one");
    EXPECT_TRUE(bar.getTextBox(a).isFilled());
    EXPECT_TRUE(bar.getTextBox(b).isEditing());
    EXPECT_TRUE(LibHelper::isKeyInputLocked());
    type("two");
    press(SDL_SCANCODE_RETURN);
    frame();
    EXPECT_EQ(bar.getTextBox(b).getText(), "two");
    // Neither box is required, so the form is complete.
    EXPECT_TRUE(bar.isFormComplete());
    bar.clearTextBoxes();
    // Clearing the boxes frees the lock that b held.
    EXPECT_FALSE(LibHelper::isKeyInputLocked());
}

// The lock is held until its owner sees the outside click. Here b updates first and is refused; on
// the next round a lets go before b updates, so b takes over.
TEST_F(ToolbarTest, AnotherBoxCannotActivateWhileOneEdits) {
    app::ToolbarTextBox a(nullptr), b(nullptr);
    a.place(200, 300);
    b.place(200, 400);
    mouse(200, 300, true);
    a.update();
    // b is updated before a notices the click outside: refused, retried next update.
    mouse(200, 400, true);
    b.update();
    EXPECT_FALSE(b.isEditing());
    a.update();
    b.update();
    EXPECT_TRUE(b.isEditing());
    EXPECT_FALSE(a.isEditing());
    a.deleteKeyInput();
    b.deleteKeyInput();
}

// A bar with no widgets is complete. A required pulldown needs a selected row and a required text
// box needs filled, so only after both does the form read complete.
TEST_F(ToolbarTest, FormCompleteNeedsEveryRequiredWidget) {
    app::BrimoEngineToolbar bar(nullptr);
    EXPECT_TRUE(bar.isFormComplete());
    const int p = bar.addPulldown(false);
    bar.getPulldown(p).place({"a", "b"}, 0, 0);
    bar.getPulldown(p).setRequired(true);
    const int t = bar.addTextBox(false);
    bar.getTextBox(t).place(0, 0);
    bar.getTextBox(t).setRequired(true);
    EXPECT_FALSE(bar.isFormComplete());
    bar.getPulldown(p).selectValue("");  // values all "" after no setValues: no row matches
    bar.getPulldown(p).selectContaining("b");
    EXPECT_FALSE(bar.isFormComplete());
    bar.getTextBox(t).setFilled(true);
    EXPECT_TRUE(bar.isFormComplete());
}

// The last setup argument is the scroll step. Widgets added with true move with the wheel and the
// others stay put. One notch moves them from y 100 to 150, and the pulldown row with them to 200.
// Two notches back bring the text box from 150 to 50.
TEST_F(ToolbarTest, OneWheelNotchWithStepFiftyMovesScrollableWidgetsDown) {
    app::BrimoEngineToolbar bar(nullptr);
    bar.createScroller();
    bar.getScroller()->setup(1390, 0, 1920, 1080, -1, -1, 50);
    const int sb = bar.addButton(true), fb = bar.addButton(false);
    const int sp = bar.addPulldown(true), st = bar.addTextBox(true);
    bar.getButton(sb).place("s", 10, 100);
    bar.getButton(fb).place("f", 10, 100);
    bar.getPulldown(sp).place({"a"}, 10, 100);
    bar.getTextBox(st).place(10, 100);
    wheel(1);
    bar.scroll();
    EXPECT_EQ(bar.getButton(sb).getY(), 150);
    EXPECT_EQ(bar.getButton(fb).getY(), 100);
    EXPECT_EQ(bar.getPulldown(sp).getY(), 150);
    EXPECT_EQ(bar.getPulldown(sp).getRowY(0), 200);
    EXPECT_EQ(bar.getTextBox(st).getY(), 150);
    bar.scroll();  // no further notch
    EXPECT_EQ(bar.getButton(sb).getY(), 150);
    wheel(-2);
    bar.scroll();
    EXPECT_EQ(bar.getTextBox(st).getY(), 50);
}

// leadingInt reads the leading integer: it skips a leading space, takes a sign, stops at the first
// non-digit and clamps overflow to the int range. Text with no digits gives 0. leadingDouble gives
// 0.0 for "x" and also for the out-of-range "1e999".
TEST(ToolbarNumbersTest, TypedTextReadsAsNumbersWithoutThrowing) {
    struct Case {
        const char* text;
        int asInt;
    } cases[] = {{"12", 12}, {"12abc", 12}, {"-7", -7}, {"abc", 0}, {"", 0}, {" 5", 5},
                 {"99999999999", 2147483647}, {"-99999999999", -2147483647 - 1}, {"+3", 3}, {"-", 0}};
    for (const Case& k : cases) EXPECT_EQ(app::leadingInt(k.text), k.asInt) << k.text;
    EXPECT_DOUBLE_EQ(app::leadingDouble("1.5"), 1.5);
    EXPECT_DOUBLE_EQ(app::leadingDouble("2abc"), 2.0);
    EXPECT_DOUBLE_EQ(app::leadingDouble("x"), 0.0);
    EXPECT_DOUBLE_EQ(app::leadingDouble("1e999"), 0.0);
}

}  // namespace
