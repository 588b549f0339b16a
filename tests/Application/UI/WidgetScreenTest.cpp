/*
 * Draws the menu widgets onto a real back screen through ScreenTest and checks pixels: popup boxes
 * blended over the known background, the message window's fade, shop rows kept inside their band,
 * and a composed screen against a reference picture. Each test puts update and draw lambdas into
 * scene, advances with frames(n), then reads with pixel() or count(). Timings match the windowless
 * tests: the choice popup shows on its seventh frame and the confirm popup at once.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Application/UI/GOImageScrollHoliSelector.h"
#include "Application/UI/GOMChoicesSelector.h"
#include "Application/UI/GOMConfirmSelector.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Application/UI/GOMShopSelector.h"
#include "Application/UI/MessageWindowUI.h"
#include "ReferencePicture.h"
#include "ScreenTestSupport.h"
#include "library/LibHelper/LibHelper.h"

namespace widgettest {
namespace {

// The popup box (25, 25, 55) at alpha a over the background.
Rgb boxOver(int a) {
    // Integer blend per channel, truncated: box × a plus background × (255 − a), all divided by
    // 255. At a 255 it gives the box colour, and at 0 the background.
    const auto mix = [a](int box, int back) { return (box * a + back * (255 - a)) / 255; };
    return {mix(25, kBackground.r), mix(25, kBackground.g), mix(55, kBackground.b)};
}

// A default tolerance of 2 per channel allows for rounding in the renderer's blend against the
// truncated blend above.
void expectNear(Rgb actual, Rgb expected, int tolerance = 2) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << actual << " against " << expected;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << actual << " against " << expected;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << actual << " against " << expected;
}

class WidgetScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Menu resources load only if the base SetUp neither skipped nor failed fatally.
        if (!IsSkipped() && !HasFatalFailure()) loadMenuResources();
    }
    // A solid picture loaded straight from the scratch folder.
    int picture(const std::string& name, Rgb c, int w = 64, int h = 64) {
        // Starts with no pixels and appends four bytes, opaque RGBA, for each of the w × h pixels.
        kwtest::Image image{w, h, {}};
        for (int i = 0; i < w * h; ++i)
            image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g),
                                                 static_cast<uint8_t>(c.b), 255});
        EXPECT_TRUE(kwtest::writePng("resource/" + name, image));
        int handle = 0;
        // The picture is written under resource/ but loaded by "/" + name. A handle of 0 or less
        // means the load failed.
        LibHelper::loadImage("/" + name, &handle);
        EXPECT_GT(handle, 0);
        return handle;
    }
};

// Six frames after opening, the choice popup is not drawn. On the seventh its box shows at alpha
// 200.
TEST_F(WidgetScreen, PopupBoxesAreTranslucentAndShowOnlyWhileOpen) {
    obj::GOMChoicesSelector choices(handler());
    scene->updates.push_back([&] { choices.update(); });
    scene->draws.push_back([&] { choices.draw(); });
    choices.open({"装備する", "削除する"}, {[] {}, [] {}}, true);
    frames(6);
    EXPECT_EQ(pixel(660, 360), kBackground);  // not shown yet
    frames(1);
    expectNear(pixel(660, 360), boxOver(200));  // a corner of the 650 x 400 box, clear of the labels
    EXPECT_EQ(pixel(634, 540), kBackground);    // just left of it

    scene->updates.clear();
    scene->draws.clear();
    // The confirm popup draws from its first frame with no update registered, since it is active
    // as soon as open returns.
    obj::GOMConfirmSelector confirm(handler());
    scene->draws.push_back([&] { confirm.draw(); });
    confirm.open("ココに記録しますか？", [] {});
    frames(1);
    expectNear(pixel(1280, 720), boxOver(200));
}

TEST_F(WidgetScreen, MessageBoxFadesWithItsAlpha) {
    ui::MessageWindowUI window(handler());
    scene->updates.push_back([&] { window.update(); });
    scene->draws.push_back([&] { window.draw(); });
    window.setText("セーブしました！");
    window.open();
    frames(10);  // alpha 127
    expectNear(pixel(770, 495), boxOver(127));
    EXPECT_EQ(pixel(759, 495), kBackground);  // the 400 x 100 box runs from x 760
    frames(20);  // holding
    expectNear(pixel(770, 495), boxOver(255));
    frames(70);  // hidden after the 100th update
    EXPECT_EQ(pixel(770, 495), kBackground);
}

// Eight rows of a magenta picture. The band runs from y 146 to 941, so no ware colour may show
// above it or below it down to 1080. Inside it, more than five full 100 × 100 pictures must show.
TEST_F(WidgetScreen, ShopRowsStayInsideTheirBand) {
    const Rgb ware{255, 0, 128};
    const int image = picture("ware.png", ware);
    obj::GOMShopSelector shop(handler());
    for (int i = 0; i < 8; ++i) shop.addItem(image, 10 * i, "品" + std::to_string(i), "説明", [] {});
    scene->updates.push_back([&] { shop.update(); });
    scene->draws.push_back([&] { shop.draw(); });
    // Rows at 102 + 110 i: rows 0 (52..152) and 8 cross the band's edges.
    for (int step = 0; step < 3; ++step) {
        frames(1);
        SCOPED_TRACE(step);
        EXPECT_EQ(count(ware, 900, 0, 200, 146), 0);
        EXPECT_EQ(count(ware, 900, 941, 200, 139), 0);
        EXPECT_GT(count(ware, 900, 146, 200, 795), 5 * 100 * 100);
        // The selected ware's picture, 200 x 200 at (535, 340).
        EXPECT_EQ(count(ware, 435, 240, 200, 200), 200 * 200);
        // Down is held only over step 0's four frames, so the list glides once and steps 1 and 2
        // check while it moves.
        LibHelper::setKeyForTesting(LibHelper::KEY_DOWN, step == 0);
        frames(4);  // mid-glide
    }
}

// Every widget of the menus on one screen, against its reference picture; the
// README says how to remake it after an intended change of the drawing.
TEST_F(WidgetScreen, ComposedScreenMatchesItsReference) {
    const int red = picture("red.png", {220, 40, 40}), green = picture("green.png", {40, 200, 60}),
              blue = picture("blue.png", {40, 80, 220}), white = picture("white.png", {240, 240, 240});
    obj::GOMShopSelector shop(handler());
    shop.addItem(red, 100, "人形", "ふしぎな人形", [] {});
    shop.addItem(green, 20, "チップ", "幸運のチップ", [] {});
    shop.addItem(blue, 340, "ステッキ", "魔法のステッキ", [] {});
    obj::GOImageScrollHoliSelector carousel(handler(), {red, green, blue, white});
    carousel.setSpacing(120);
    carousel.setOffset(1500, 200);
    carousel.setSize(0.8f);
    obj::GOMScrollSelector list(handler(), {"一つ目", "二つ目", "三つ目"});
    list.setSpacing(100);
    list.setOffset(1500, 600);
    obj::GOMChoicesSelector choices(handler());
    choices.open({"装備する", "削除する"}, {[] {}, [] {}}, true);
    ui::MessageWindowUI window(handler());
    window.setText("セーブしました！");
    window.open();
    // The shop, carousel, list and choice popup share the GameObject update and draw; the message
    // window is registered on its own.
    for (auto* o : std::vector<obj::GameObject*>{&shop, &carousel, &list, &choices}) {
        scene->updates.push_back([o] { o->update(); });
        scene->draws.push_back([o] { o->draw(); });
    }
    scene->updates.push_back([&] { window.update(); });
    scene->draws.push_back([&] { window.draw(); });
    // Thirty frames are enough for the choice popup to show, from its seventh frame, and for the
    // message window to reach full alpha, as in the fade test.
    frames(30);
    EXPECT_TRUE(kwtest::matchesReference(driver->captureBackScreenImage(), "Application/UI/reference/widget_screen.png", 24,
                                         0.002));
}

}  // namespace
}  // namespace widgettest
