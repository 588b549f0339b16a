/*
 * Steps the message window's update and checks its alpha and visibility: a fade-in, a hold, a
 * fade-out, and a fresh fade when it is opened again.
 */
#include <vector>

#include "Application/UI/MessageWindowUI.h"
#include "WidgetTestSupport.h"

namespace widgettest {
namespace {

class MessageWindow : public WidgetTest {};

TEST_F(MessageWindow, FadesInHoldsAndFadesOutOverAHundredUpdates) {
    ui::MessageWindowUI window(&handler);
    EXPECT_FALSE(window.isVisible());
    window.setText("セーブしました！");
    window.open();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.getAlpha(), 0);
    for (int k = 1; k <= 100; ++k) {
        window.update();
        SCOPED_TRACE(k);
        if (k <= 20) {
            // Alpha rises 12.75 per update, truncated, so update 1 gives 12 and update 20 gives
            // 255.
            EXPECT_EQ(window.getAlpha(), static_cast<int>(12.75 * k));
        } else if (k <= 80) {
            EXPECT_EQ(window.getAlpha(), 255);
        } else if (k < 100) {
            // The fade-out mirrors the fade-in; update 90 gives 255 - 127.5, so 127.
            EXPECT_EQ(window.getAlpha(), static_cast<int>(255 - 12.75 * (k - 80)));
        }
        // The window closes on the 100th update: 20 in, 60 held and 20 out.
        EXPECT_EQ(window.isVisible(), k < 100);
    }
    window.update();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MessageWindow, ShopHoldKeepsItFor180UpdatesAndReopeningRestartsTheFade) {
    ui::MessageWindowUI window(&handler);
    window.setSize(600, 200);
    window.setHoldFrames(140);
    window.open();
    int shown = 0;
    while (window.isVisible() && shown < 1000) {
        window.update();
        ++shown;
    }
    // The total is 20 in + 140 held + 20 out = 180 updates.
    EXPECT_EQ(shown, 180);

    window.open();
    for (int i = 0; i < 50; ++i) window.update();
    EXPECT_EQ(window.getAlpha(), 255);
    // Reopening at full alpha starts the fade from 0 again.
    window.open();
    EXPECT_EQ(window.getAlpha(), 0);
    window.update();
    EXPECT_EQ(window.getAlpha(), 12);
}

TEST_F(MessageWindow, NoHoldGoesStraightToTheFadeOut) {
    ui::MessageWindowUI window(&handler);
    window.setHoldFrames(0);
    window.open();
    int shown = 0;
    while (window.isVisible() && shown < 1000) {
        window.update();
        ++shown;
    }
    // Without a hold, the window stays for 41 updates.
    EXPECT_EQ(shown, 41);
}

}  // namespace
}  // namespace widgettest
