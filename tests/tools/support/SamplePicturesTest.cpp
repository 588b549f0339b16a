#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "SampleBudget.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

kwtest::Image picture(const std::string& path) { return kwtest::readPng(restest::sampleTree() / "resource" / path); }

// Where a picture drawn centred on the screen's middle puts its pixel (x, y).
int screenX(const kwtest::Image& p, int x) { return 960 - p.width / 2 + x; }
int screenY(const kwtest::Image& p, int y) { return 540 - p.height / 2 + y; }

// The frames lie over the play: nothing of them may cover the 2D field.
TEST(SamplePictures, FramesAreClearOverThePlayField) {
    for (const char* path : {"image/GUI/ScoreBoard/panel_2d.png", "image/GUI/ScoreBoard/panel_3d.png"}) {
        const kwtest::Image p = picture(path);
        ASSERT_EQ(p.width, 1920) << path;
        ASSERT_EQ(p.height, 1080) << path;
        int covered = 0;
        for (int y = 110; y < 970; ++y)
            for (int x = 360; x < 1560; ++x) covered += p.at(x, y)[3] != 0;
        EXPECT_EQ(covered, 0) << path;
        // A frame, not an empty picture.
        EXPECT_EQ(p.at(4, 540)[3] != 0 || p.at(6, 540)[3] != 0, true) << path;
    }
}

// The title menu's rows start at y 600, 100 apart, in a font about 44 high:
// the logo (drawn centred) leaves everything from 40 above the first row clear.
TEST(SamplePictures, TitleLogoLeavesTheMenuRowsClear) {
    const kwtest::Image logo = picture("image/GUI/LayerScreen/Title/logo.png");
    ASSERT_GT(logo.width, 0);
    constexpr int kFirstRow = 600, kHalfRow = 40;
    int covering = 0, drawn = 0;
    for (int y = 0; y < logo.height; ++y)
        for (int x = 0; x < logo.width; ++x) {
            const bool opaque = logo.at(x, y)[3] != 0;
            drawn += opaque;
            if (opaque && screenY(logo, y) >= kFirstRow - kHalfRow && screenX(logo, x) >= 0) ++covering;
        }
    EXPECT_EQ(covering, 0);
    EXPECT_GT(drawn, 10000);  // the name is there
}

// The sample fonts as the game loads them, for the sizes of the texts it writes on pictures.
class SampleTexts : public ::testing::Test {
protected:
    void SetUp() override {
        restest::linkSampleTree();
        ASSERT_EQ(LibHelper::setupDataRoot("dat"), 0);  // no archive here: ./resource/
    }
    kwtest::ScratchDir dir_;
    static int font(const std::string& file, int edge) {
        const int handle = LibHelper::loadFontData("/image/Font/" + file, edge);
        EXPECT_GT(handle, 0) << file;
        return handle;
    }
};

// A box of screen pixels, right and bottom excluded.
struct Box {
    int left, top, right, bottom;
};

// Every pixel of the box, taken on a picture whose top-left corner lies at (x0, y0) on the
// screen, is opaque and within the tolerance of the box's first pixel; false when the box
// leaves the picture.
bool plainUnder(const kwtest::Image& p, int x0, int y0, const Box& b, int tolerance, std::string* why) {
    if (b.left < x0 || b.top < y0 || b.right > x0 + p.width || b.bottom > y0 + p.height) {
        *why = "the text leaves the picture";
        return false;
    }
    const uint8_t* first = p.at(b.left - x0, b.top - y0);
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const uint8_t* q = p.at(x - x0, y - y0);
            for (int k = 0; k < 4; ++k)
                if (std::abs(q[k] - first[k]) > (k == 3 ? 0 : tolerance) || q[3] != 255) {
                    *why = "pixel (" + std::to_string(x - x0) + ", " + std::to_string(y - y0) + ") of the picture";
                    return false;
                }
        }
    return true;
}

// The difficulty menu draws card i centred on (960, 240 + 190 i) and writes on it, each
// line centred on x 960, the level's name (its line ending at y + 10) and its description
// (ending at y + 70), with edged fonts: the card holds both with a margin, and nothing of
// its own lies under them.
TEST_F(SampleTexts, DifficultyCardsHoldTheLevelTextsOnPlainGround) {
    act::DifficultyMenuAction menu(nullptr);
    menu.start();
    ASSERT_EQ(menu.getEntries().size(), 4u);
    const int title = font("erif-title.dft", 2), lore = font("erif-lore.dft", 2);
    constexpr int kEdge = 2, kMargin = 16;
    const char* files[] = {"easy.png", "normal.png", "hard.png", "very_hard.png"};
    for (int i = 0; i < 4; ++i) {
        const kwtest::Image card = picture(std::string("image/GUI/DifficultyMenu/") + files[i]);
        ASSERT_GT(card.width, 0) << files[i];
        const int y = 240 + 190 * i, x0 = 960 - card.width / 2, y0 = y - card.height / 2;
        const auto& entry = menu.getEntries()[static_cast<size_t>(i)];
        const struct {
            const std::string& text;
            int font, bottom;
        } lines[] = {{entry.name, title, y + 10}, {entry.description, lore, y + 70}};
        for (const auto& line : lines) {
            const int w = LibHelper::getStringWidth(line.text, line.font), m = LibHelper::getFontLineHeight(line.font);
            ASSERT_GT(w, 0);
            const Box box{960 - w / 2 - kEdge - kMargin, line.bottom - m - kEdge - kMargin / 2,
                          960 + w / 2 + kEdge + kMargin, line.bottom + kEdge + kMargin / 2};
            std::string why;
            EXPECT_TRUE(plainUnder(card, x0, y0, box, 6, &why)) << files[i] << ", " << line.text << ": " << why;
        }
    }
}

// The auto-save notice: the picture drawn with its top-left corner at (0, 1000), then two
// lines written in white from (10, 1020) in the lore font (edge 1): the box holds both with
// a margin (the screen ends at 1080), dark under all of the writing.
TEST_F(SampleTexts, AutoSaveBoxHoldsBothLinesOfTheNotice) {
    const kwtest::Image box = picture("image/GUI/SaveMenu/auto_save.png");
    ASSERT_GT(box.width, 0);
    const int f = font("Rounded-Lore.dft", 1);
    const int w = LibHelper::getStringWidth("自動セーブしました。\nゲームを閉じるまでメニューからやり直すことができます。", f);
    const int m = LibHelper::getFontLineHeight(f);
    ASSERT_GT(w, 0);
    EXPECT_GE(1000 + box.height, 1020 + 2 * m + 4) << "two lines of " << m;
    const Box text{10 - 1, 1020 - 4, 10 + w + 16, std::min(1080, 1020 + 2 * m + 4)};
    ASSERT_LE(text.right, box.width);
    int light = 0;
    for (int y = text.top; y < text.bottom; ++y)
        for (int x = text.left; x < text.right; ++x) {
            const uint8_t* q = box.at(x, y - 1000);
            light += q[3] < 200 || 0.2126 * q[0] + 0.7152 * q[1] + 0.0722 * q[2] > 60.0;
        }
    EXPECT_EQ(light, 0) << "pixels under the notice that are clear or light";
}

TEST(SamplePictures, DecodedPicturesKeepToTheBudget) {
    const tools::PictureBudget b = tools::measurePictures((restest::sampleTree() / "resource").string());
    std::printf("%s", tools::describeBudget(b).c_str());
    EXPECT_GT(b.pictures, 1000);
    EXPECT_LE(b.total - b.fixed, tools::kPictureBudget);
}

}  // namespace
