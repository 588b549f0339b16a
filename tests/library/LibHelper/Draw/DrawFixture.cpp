/*
 * Builds RGBA byte pictures for draw tests and implements the fixture that runs each test against
 * a started library drawing to the back screen. SetUp starts the library on a 640 x 360 window and
 * clears the screen. It sets started_ only once startLibrary has returned 0. TearDown undoes blend
 * mode, brightness and images only when started_ is set, so a skipped or failed start is not torn
 * down. The read-back helpers flush queued drawing and then read bytes straight from a framebuffer
 * with OpenGL: the back screen for pixel and boundsOf, a render target's framebuffer for
 * targetPixel.
 */
#include "DrawFixture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <ostream>

#include "PngWriter.h"
#include "library/LibHelper/DrawBatch.h"
#include "library/LibHelper/ImageTable.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/Platform.h"

namespace drawtest {

std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Four bytes per pixel in r, g, b, a order, each channel cast to a byte, so w = 2, h = 3 gives 24
// bytes, and a zero or negative size gives an empty vector.
std::vector<uint8_t> solid(int w, int h, Rgba c) {
    std::vector<uint8_t> out;
    for (int i = 0; i < w * h; ++i)
        out.insert(out.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                               static_cast<uint8_t>(c.a)});
    return out;
}

std::vector<uint8_t> quadrants(int w, int h) {
    std::vector<uint8_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer halving puts an odd middle column or row on the right or bottom side: for w
            // = 5, w / 2 is 2, so columns 2 to 4 are right and only 0 and 1 are left.
            const bool right = x >= w / 2, bottom = y >= h / 2;
            const Rgba c = bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
            out.insert(out.end(), {static_cast<uint8_t>(c.r), static_cast<uint8_t>(c.g), static_cast<uint8_t>(c.b),
                                   static_cast<uint8_t>(c.a)});
        }
    return out;
}

void DrawTest::SetUp() {
    // Skipping here leaves started_ false, so TearDown does nothing.
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    LibHelper::setWindowSize(640, 360);
    // ASSERT_EQ returns from SetUp on failure, before started_ is set.
    ASSERT_EQ(LibHelper::startLibrary(), 0);
    started_ = true;
    LibHelper::setDrawTarget(1);
    LibHelper::setDrawMode(0);
    LibHelper::clearScreen();
}

void DrawTest::TearDown() {
    if (!started_) return;
    // Restores the blend mode and brightness a test may have changed before images are deleted and
    // the library ends.
    LibHelper::setDrawBlendMode(0, 255);
    LibHelper::setDrawBright(255, 255, 255);
    LibHelper::deleteAllImages();
    LibHelper::endLibrary();
}

void DrawTest::writeImage(const std::string& name, int w, int h, const std::vector<uint8_t>& rgba) {
    ASSERT_TRUE(tools::writePng("resource/image/" + name, w, h, rgba));
}

namespace {
// gfx::finish runs first, or the pixel could predate the last queued draw; a pack alignment of 1
// lets a single RGBA pixel be read into the four-byte buffer.
Rgba readAt(unsigned framebuffer, int x, int y) {
    LibHelper::gfx::finish();
    uint8_t p[4] = {0, 0, 0, 0};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}
}  // namespace

Rgba DrawTest::pixel(int x, int y) { return readAt(LibHelper::platform::backScreenFramebuffer(), x, y); }

// Reads the whole window in one call and keeps pixels whose r, g and b match, ignoring alpha. Scan
// order is row by row: matches at window cells (col 5, row 1) and then (col 2, row 3) with x = y =
// 10 give {15, 11, 16, 12} and then {12, 11, 16, 14}.
std::vector<int> DrawTest::boundsOf(Rgba colour, int x, int y, int w, int h) {
    LibHelper::gfx::finish();
    // Widened to size_t before multiplying so a large window's byte count cannot overflow int.
    std::vector<uint8_t> p(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, LibHelper::platform::backScreenFramebuffer());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    std::vector<int> box{-1, -1, -1, -1};
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) {
            const uint8_t* q = &p[(static_cast<size_t>(row) * w + col) * 4];
            if (q[0] != colour.r || q[1] != colour.g || q[2] != colour.b) continue;
            // The first match seeds the box with its own one-pixel extent, so the min and max
            // below start from a real pixel rather than from -1.
            if (box[0] < 0) box = {x + col, y + row, x + col + 1, y + row + 1};
            box[0] = std::min(box[0], x + col);
            box[1] = std::min(box[1], y + row);
            box[2] = std::max(box[2], x + col + 1);
            box[3] = std::max(box[3], y + row + 1);
        }
    return box;
}

// Returns {-1, -1, -1, -1}, which no byte read can produce, when images::target refuses the
// handle.
Rgba DrawTest::targetPixel(int handle, int x, int y) {
    unsigned fb = 0;
    int w = 0, h = 0;
    if (!LibHelper::images::target(handle, fb, w, h)) return {-1, -1, -1, -1};
    return readAt(fb, x, y);
}

}  // namespace drawtest
