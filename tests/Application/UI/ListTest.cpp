/*
 * Drives the scrolling label list, the picture carousel, the vertical scroller, the cursor's
 * disabled-row walk and the shop list with held keys. It then checks cursor, selection, glide
 * state and drawn row or slot positions. The fixture's frame holds the given keys, samples input
 * and updates the widget once; step presses one key and then runs idle frames until the glide is
 * over. Row and slot positions are read after draw or through the scroller's row walk. Each widget
 * also gets an empty case and a case with zero spacing or zero repeat interval, where steps do
 * nothing or land at once.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Application/UI/GOImageScrollHoliSelector.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/UIVerticalScroller.h"
#include "WidgetTestSupport.h"

namespace widgettest {
namespace {

using LibHelper::KEY_DOWN;
using LibHelper::KEY_LEFT;
using LibHelper::KEY_RIGHT;
using LibHelper::KEY_UP;

class Lists : public WidgetTest {
protected:
    template <class W>
    void frame(W& widget, std::initializer_list<int> keys = {}) {
        // Keys are held before sampling so that the update in the same frame reads them. An empty
        // list releases every key.
        hold(keys);
        sample();
        widget.update();
    }
    // A press, then idle frames until the glide has ended.
    template <class W>
    void step(W& widget, int key, int frames = 8) {
        frame(widget, {key});
        // Eight idle frames outlast the 7-frame repeat interval that the tests set.
        for (int i = 0; i < frames; ++i) frame(widget);
    }
};

// ---- scrolling list ----

std::vector<int> rowsOf(const obj::GOMScrollSelector& list) {
    std::vector<int> y;
    // Row positions are set by draw, so draw must be called first. An index past the labels reads
    // 0.
    for (int i = 0; i < static_cast<int>(list.getLabels().size()); ++i) y.push_back(list.getRowY(i));
    return y;
}

TEST_F(Lists, ScrollRowsSitOneBelowTheirSpacingAndScrollUnderTheSelection) {
    obj::GOMScrollSelector list(&handler, {"a", "b"});
    list.addItem("c");
    list.setSpacing(100);
    list.setOffset(40, 300);
    list.setRepeatInterval(7);
    list.draw();
    // Row i sits at the offset: 300 + 100 × i + 1.
    EXPECT_EQ(rowsOf(list), (std::vector<int>{301, 401, 501}));
    EXPECT_EQ(list.getSelectedIndex(), 0);

    step(list, KEY_DOWN);
    EXPECT_FALSE(list.isMoving());
    // One step down glides the list up one spacing. The rows then wrap, so label 1 takes the top
    // row at 301 and label 0 moves to the bottom at 500.
    EXPECT_EQ(list.getY(), -100.0f);
    list.draw();
    EXPECT_EQ(rowsOf(list), (std::vector<int>{500, 301, 401}));
    EXPECT_EQ(list.getSelectedIndex(), 1);

    step(list, KEY_UP);
    step(list, KEY_UP);  // wraps to the last label
    list.draw();
    EXPECT_EQ(list.getSelectedIndex(), 2);
    EXPECT_EQ(list.getRowY(2), 301);
    EXPECT_EQ(list.getRowY(3), 0);  // no such row
}

TEST_F(Lists, ScrollListGlideLastsTheRepeatIntervalAndIgnoresKeysMeanwhile) {
    obj::GOMScrollSelector list(&handler, {"a", "b", "c", "d"});
    list.setSpacing(100);
    list.setRepeatInterval(7);
    // Down is held the whole time. The first frame starts the glide, six more keep it running and
    // the eighth lands it, so eight held frames give one step.
    frame(list, {KEY_DOWN});
    EXPECT_TRUE(list.isMoving());
    for (int i = 0; i < 6; ++i) frame(list, {KEY_DOWN});
    EXPECT_TRUE(list.isMoving());
    frame(list, {KEY_DOWN});
    EXPECT_FALSE(list.isMoving());
    EXPECT_EQ(list.getCursor(), 1);
    // Both keys: nothing.
    frame(list);
    frame(list, {KEY_UP, KEY_DOWN});
    EXPECT_FALSE(list.isMoving());
    EXPECT_EQ(list.getCursor(), 1);
}

TEST_F(Lists, SelectIndexScrollsByTheDistanceAndNeverGivesANegativeSelection) {
    obj::GOMScrollSelector list(&handler, {"a", "b", "c", "d"});
    list.setSpacing(100);
    list.setRepeatInterval(7);
    // With index offset 1, selecting index 3 sets cursor 3 - 1 = 2, which is two rows of 100 away.
    list.setIndexOffset(1);
    list.selectIndex(3);  // cursor 2: two rows down, upwards on screen
    EXPECT_EQ(list.getCursor(), 2);
    EXPECT_TRUE(list.isMoving());
    EXPECT_EQ(list.getMover()->getDistance(), 200.0f);
    for (int i = 0; i < 7; ++i) frame(list);
    EXPECT_EQ(list.getY(), -200.0f);
    EXPECT_EQ(list.getSelectedIndex(), 3);

    // An equipped index of -1 puts the cursor below the index offset.
    list.selectIndex(-1);
    // The expected selection 3 matches cursor -2 plus offset 1, that is -1, wrapped among four
    // labels.
    EXPECT_EQ(list.getCursor(), -2);
    EXPECT_EQ(list.getSelectedIndex(), 3);
    for (int i = 0; i < 7; ++i) frame(list);
    // From -200 the list moves four rows of 100 down, to 200.
    EXPECT_EQ(list.getY(), 200.0f);
    list.draw();
    // Even after a negative cursor, each drawn row stays at y 0 or more.
    for (int y : rowsOf(list)) EXPECT_GE(y, 0);
}

TEST_F(Lists, ScrollListWithoutLabelsOrSpacingDoesNothing) {
    // An empty list keeps cursor, selection and position at zero on a key press.
    obj::GOMScrollSelector empty(&handler, {});
    empty.setRepeatInterval(7);
    empty.draw();
    step(empty, KEY_DOWN);
    EXPECT_EQ(empty.getSelectedIndex(), 0);
    EXPECT_EQ(empty.getCursor(), 0);
    EXPECT_EQ(empty.getY(), 0.0f);

    obj::GOMScrollSelector flat(&handler, {"a"});
    flat.draw();  // spacing 0: a band of no height
    EXPECT_EQ(flat.getRowY(0), 0);
    step(flat, KEY_DOWN);  // interval 0: the step lands at once
    // With one label, a step wraps back to cursor 0.
    EXPECT_EQ(flat.getCursor(), 0);
}

// ---- carousel ----

TEST_F(Lists, CarouselCentresItsStripAndSlidesLeftOnRight) {
    obj::GOImageScrollHoliSelector carousel(&handler, {11, 12, 13, 14});
    carousel.setSpacing(100);
    carousel.setOffset(960, 500);
    carousel.setRepeatInterval(7);
    carousel.draw();
    // Slot positions before centring; drawn 1.5 spacings further left.
    EXPECT_EQ((std::vector<int>{carousel.getSlotX(0), carousel.getSlotX(1), carousel.getSlotX(2), carousel.getSlotX(3)}),
              (std::vector<int>{960, 1060, 1160, 1260}));

    // Stepping right from the last slot wraps to 0 and slides the strip left by one spacing, so
    // picture 0 moves to the far end at 1260.
    carousel.setCursor(3);
    step(carousel, KEY_RIGHT);
    EXPECT_EQ(carousel.getCursor(), 0);
    EXPECT_EQ(carousel.getX(), -100.0f);
    EXPECT_EQ(carousel.getY(), 0.0f);
    carousel.draw();
    EXPECT_EQ((std::vector<int>{carousel.getSlotX(0), carousel.getSlotX(1), carousel.getSlotX(2), carousel.getSlotX(3)}),
              (std::vector<int>{1260, 960, 1060, 1160}));

    step(carousel, KEY_LEFT);
    EXPECT_EQ(carousel.getCursor(), 3);
    EXPECT_EQ(carousel.getX(), 0.0f);
    // Cursor 3 plus offset 1 wraps to 0 among four pictures.
    carousel.setIndexOffset(1);
    EXPECT_EQ(carousel.getSelectedIndex(), 0);

    frame(carousel);
    // After the release, both arrows pressed together do nothing.
    frame(carousel, {KEY_LEFT, KEY_RIGHT});
    EXPECT_FALSE(carousel.isMoving());
    EXPECT_EQ(carousel.getCursor(), 3);
}

TEST_F(Lists, CarouselWithoutPicturesOrSpacingDoesNothing) {
    obj::GOImageScrollHoliSelector empty(&handler, {});
    empty.setRepeatInterval(7);
    empty.draw();
    step(empty, KEY_RIGHT);
    EXPECT_EQ(empty.getSelectedIndex(), 0);
    EXPECT_EQ(empty.getX(), 0.0f);

    obj::GOImageScrollHoliSelector flat(&handler, {1, 2});
    flat.draw();
    // Spacing and offset are 0, so slot 1 reads 0.
    EXPECT_EQ(flat.getSlotX(1), 0);
    step(flat, KEY_RIGHT);  // interval 0: at once
    EXPECT_EQ(flat.getCursor(), 1);
    EXPECT_FALSE(flat.isMoving());
}

// ---- vertical scroller and shop list ----

std::vector<int> rowsOf(const ui::UIVerticalScroller& scroller, int* selected = nullptr) {
    std::vector<int> y;
    // The second callback argument is the selected row, and rowsOf keeps the last value passed.
    scroller.forEachRow([&](int, int s, int, int rowY) {
        y.push_back(rowY);
        if (selected) *selected = s;
    });
    return y;
}

// Rows start at y 100 with a 110 px pitch. The scroller is returned by value with its rows already
// added.
ui::UIVerticalScroller shopScroller(GameMasterHandler* handler, int rows) {
    ui::UIVerticalScroller s(handler);
    s.setOrigin(960, 100);
    s.setPitch(110);
    s.setRepeatInterval(7);
    s.setLead(2);
    for (int i = 0; i < rows; ++i) s.addRow();
    return s;
}

TEST_F(Lists, ScrollerRowsAndOneNextGlide) {
    auto scroller = shopScroller(&handler, 3);
    int selected = -1;
    // Row i sits at 100 + 110 × i + 2. With three rows, row 2 is selected, at 322.
    EXPECT_EQ(rowsOf(scroller, &selected), (std::vector<int>{102, 212, 322}));
    EXPECT_EQ(selected, 2);
    int x = 0;
    scroller.forEachRow([&](int, int, int rowX, int) { x = rowX; });
    EXPECT_EQ(x, 960);

    step(scroller, KEY_DOWN);
    // After one step down the rows wrap, and row 0 takes the selected position 322.
    EXPECT_EQ(rowsOf(scroller, &selected), (std::vector<int>{322, 102, 212}));
    EXPECT_EQ(selected, 0);
}

TEST_F(Lists, ScrollerStaysOnItsRowsAfterFiftyMixedGlides) {
    auto scroller = shopScroller(&handler, 5);
    const std::vector<int> rows{102, 212, 322, 432, 542};
    unsigned seed = 7;
    for (int g = 0; g < 50; ++g) {
        // A fixed linear congruential sequence makes the mix repeatable, with about two steps in
        // three going down.
        seed = seed * 1103515245u + 12345u;
        step(scroller, (seed >> 16) % 3 ? KEY_DOWN : KEY_UP);
        int selected = -1;
        std::vector<int> y = rowsOf(scroller, &selected);
        ASSERT_EQ(y[static_cast<size_t>(selected)], 322) << g;  // the highlight never moves
        std::sort(y.begin(), y.end());
        // Once sorted, the rows still fill exactly the five starting positions, so the glides
        // leave no drift.
        ASSERT_EQ(y, rows) << g;
    }
    // The cursor object ends on a whole pixel after 50 glides.
    EXPECT_EQ(scroller.getCursorObject()->getY(), std::round(scroller.getCursorObject()->getY()));
}

TEST_F(Lists, ScrollerReadsNoKeysDuringAGlide) {
    auto scroller = shopScroller(&handler, 4);
    std::vector<int> moved;
    int last = scroller.getCursor();
    for (int f = 1; f <= 30; ++f) {
        frame(scroller, {KEY_DOWN});
        if (scroller.getCursor() != last) moved.push_back(f);
        last = scroller.getCursor();
    }
    // The first press moves at once. With the key still held, the next move comes at frame 15 and
    // then every 7 frames, and no key is read while a glide runs.
    EXPECT_EQ(moved, (std::vector<int>{1, 15, 22, 29}));
    frame(scroller);
    // Eight more idle frames finish any glide before both keys are pressed together.
    for (int i = 0; i < 8; ++i) frame(scroller);
    frame(scroller, {KEY_UP, KEY_DOWN});
    EXPECT_EQ(scroller.getCursor(), last);
    EXPECT_FALSE(scroller.isMoving());
}

TEST_F(Lists, ScrollerWithoutRowsOrIntervalDividesByNothing) {
    auto empty = shopScroller(&handler, 0);
    // With no rows, a step leaves the selection at 0, and there are no rows to visit.
    step(empty, KEY_DOWN);
    EXPECT_EQ(empty.getSelected(), 0);
    EXPECT_TRUE(rowsOf(empty).empty());

    ui::UIVerticalScroller instant(&handler);
    instant.setPitch(50);
    instant.addRow();
    instant.addRow();
    // With no repeat interval a press lands at once, and the cursor object moves one pitch up, to
    // -50.
    frame(instant, {KEY_DOWN});
    EXPECT_FALSE(instant.isMoving());
    EXPECT_EQ(instant.getCursor(), 1);
    EXPECT_EQ(instant.getCursorObject()->getY(), -50.0f);
    frame(instant, {KEY_DOWN});  // held: no repeat without an interval
    EXPECT_EQ(instant.getCursor(), 1);
}

TEST_F(Lists, ScrollerPassesOverDisabledRows) {
    ui::UIScroller s(&handler);
    s.setDisabledRows({1, 2});
    // Moving next from 0 over five rows passes rows 1 and 2 and stops on 3.
    s.moveNext(5);
    EXPECT_EQ(s.getCursor(), 3);
    s.setDisabledRows({2, 1});  // tested once each, in list order
    s.setCursor(0);
    // From 0, the next row 1 matches the second entry and moves on to 2. Entry 2 was already
    // checked, so 2 is kept.
    s.moveNext(5);
    EXPECT_EQ(s.getCursor(), 2);
    s.setDisabledRows({4});
    s.setCursor(0);
    // Moving previous from 0 wraps to 4, which is disabled, so it stops on 3.
    s.movePrevious(5);
    EXPECT_EQ(s.getCursor(), 3);
}

TEST_F(Lists, FreshShopSelectsWareTwoAndAffordsAtEquality) {
    obj::GOMShopSelector shop(&handler);
    std::vector<int> bought;
    shop.addItem(1, 100, "人形", "a", [&] { bought.push_back(0); });
    shop.addItem(2, 20, "チップ", "b", [&] { bought.push_back(1); });
    shop.addItem(3, 340, "ステッキ", "c", [&] { bought.push_back(2); });
    // A fresh shop selects its third ware, index 2.
    EXPECT_EQ(shop.getSelectedIndex(), 2);
    EXPECT_EQ(shop.getSelectedName(), "ステッキ");
    // Affording needs money of at least the price: 340 buys the 340 ware, and 339 doesn't.
    EXPECT_TRUE(shop.canAfford(340));
    EXPECT_FALSE(shop.canAfford(339));
    // buy runs only the selected ware's callback.
    shop.buy();
    EXPECT_EQ(bought, std::vector<int>{2});

    // Down wraps from the last ware to the first.
    step(shop, KEY_DOWN);
    EXPECT_EQ(shop.getSelectedName(), "人形");
    EXPECT_TRUE(shop.canAfford(100));
}

TEST_F(Lists, ShopWithoutWaresOrWithoutOnBuyBuysNothing) {
    obj::GOMShopSelector shop(&handler);
    // With no wares nothing is affordable and the name is empty; buy and a key press change
    // nothing.
    EXPECT_FALSE(shop.canAfford(1000000));
    EXPECT_EQ(shop.getSelectedName(), "");
    EXPECT_EQ(shop.getSelectedIndex(), 0);
    shop.buy();
    step(shop, KEY_DOWN);
    EXPECT_EQ(shop.getSelectedIndex(), 0);

    shop.addItem(1, 0, "ただ", "", nullptr);
    shop.buy();  // skipped, not called
    // A price of 0 is affordable with 0.
    EXPECT_TRUE(shop.canAfford(0));
}

}  // namespace
}  // namespace widgettest
