#pragma once
// A started platform layer with a scratch data root, and back-screen read-back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace drawtest {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Rgba& c);

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

// A w x h picture filled with one colour.
std::vector<uint8_t> solid(int w, int h, Rgba c);
// A w x h picture whose quadrants are red (top left), green (top right),
// blue (bottom left) and white (bottom right).
std::vector<uint8_t> quadrants(int w, int h);

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes ./resource/image/<name> as PNG.
    void writeImage(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba);
    // One pixel of the back screen, after flushing queued drawing.
    Rgba pixel(int x, int y);
    // The bounding box of the pixels of one colour within a window of the back
    // screen: {left, top, right, bottom}, right and bottom exclusive; all -1 when none.
    std::vector<int> boundsOf(Rgba colour, int x, int y, int w, int h);
    // One pixel of a render target.
    Rgba targetPixel(int handle, int x, int y);

    kwtest::ScratchDir dir_;
    bool started_ = false;
};

}  // namespace drawtest
