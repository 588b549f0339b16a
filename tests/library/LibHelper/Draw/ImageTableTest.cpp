#include <gtest/gtest.h>

#include "DrawFixture.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelper.h"

namespace drawtest {
namespace {

using namespace LibHelper;

TEST_F(DrawTest, CreatedImageTakesUpdatesAndDrawsARegionColourMultiplied) {
    const int h = images::create(8, 8);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(images::update(h, 4, 0, 4, 8, solid(4, 8, kWhite).data()));
    EXPECT_FALSE(images::update(h, 6, 0, 4, 8, solid(4, 8, kWhite).data()));  // past the right edge
    // The right half, stretched to 20 x 10 at (100, 50), tinted half-red.
    images::drawRegion(h, 4, 0, 4, 8, 100, 50, 20, 10, 0xFF800000u);
    EXPECT_EQ(pixel(100, 50), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(pixel(119, 59), (Rgba{128, 0, 0, 255}));
    EXPECT_EQ(pixel(120, 59), kBlack);
    EXPECT_EQ(pixel(100, 60), kBlack);
    // The left half is still clear: drawing it changes nothing.
    images::drawRegion(h, 0, 0, 4, 8, 200, 50, 20, 10, 0xFFFFFFFFu);
    EXPECT_EQ(pixel(205, 55), kBlack);
}

TEST_F(DrawTest, ImageCreationRejectsBadSizes) {
    EXPECT_EQ(images::create(0, 4), -1);
    EXPECT_EQ(images::create(4, -1), -1);
    EXPECT_FALSE(images::update(12345, 0, 0, 1, 1, solid(1, 1, kWhite).data()));
}

}  // namespace
}  // namespace drawtest
