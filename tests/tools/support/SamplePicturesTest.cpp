#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "SampleBudget.h"
#include "SampleTree.h"
#include "TestSupport.h"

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

TEST(SamplePictures, DecodedPicturesKeepToTheBudget) {
    const tools::PictureBudget b = tools::measurePictures((restest::sampleTree() / "resource").string());
    std::printf("%s", tools::describeBudget(b).c_str());
    EXPECT_GT(b.pictures, 1000);
    EXPECT_LE(b.total - b.fixed, tools::kPictureBudget);
}

}  // namespace
