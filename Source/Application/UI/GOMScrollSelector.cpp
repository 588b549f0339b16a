/*
 * Shows a wrapping vertical list of text rows. update reads the up and down keys, moves the cursor
 * and starts a glide of one spacing. selectIndex jumps to a label with a glide sized to the
 * distance. draw turns the object's y position into a scroll offset and wraps every row into the
 * band. It also records each row's y for getRowY, and the selected row is drawn white.
 */
#include "Application/UI/GOMScrollSelector.h"

#include <cstdlib>
#include <numbers>

#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

namespace {
// Screen y grows downwards, so -π/2 points up.
constexpr float kUp = -std::numbers::pi_v<float> / 2;  // upwards on screen
constexpr float kDown = std::numbers::pi_v<float> / 2;
}  // namespace

GOMScrollSelector::GOMScrollSelector(GameMasterHandler* handler, const std::vector<std::string>& labels)
    : GOMSelector(handler), glide_(this), labels_(labels), rowY_(labels.size(), 0) {}

void GOMScrollSelector::addItem(const std::string& label) {
    // rowY_ grows with labels_ so that draw can index both with the same i.
    labels_.push_back(label);
    rowY_.push_back(0);
}

int GOMScrollSelector::getSelectedIndex() const {
    const int n = rowCount();
    if (n == 0) return 0;
    return (n + (getCursor() + indexOffset_) % n) % n;
}

int GOMScrollSelector::getRowY(int i) const {
    if (i < 0 || i >= rowCount()) return 0;
    return rowY_[static_cast<size_t>(i)];
}

void GOMScrollSelector::selectIndex(int i) {
    if ((isDownPressed() && isUpPressed()) || glide_.isMoving()) return;
    const int old = getCursor();
    // Subtracting the index offset makes getSelectedIndex return i whenever the cursor lands in
    // range.
    setCursor(i - indexOffset_);
    const int d = getCursor() - old;
    if (d == 0) return;
    // The glide covers every row crossed: going from cursor 3 to 1 gives d = -2 and slides two
    // spacings down.
    glide_.start(std::abs(d) * spacing_, d < 0 ? kDown : kUp, getRepeatInterval());
}

void GOMScrollSelector::update() {
    glide_.update();
    if (glide_.isMoving() || rowCount() == 0) return;
    const bool down = isDownPressed(), up = isUpPressed();
    if (down && up) return;
    if (down) {
        playSelect();
        moveCursorNext(rowCount());
        // Moving to the next row slides the list up, so the new row takes the old one's place.
        glide_.start(spacing_, kUp, getRepeatInterval());
    } else if (up) {
        playSelect();
        moveCursorPrev(rowCount());
        glide_.start(spacing_, kDown, getRepeatInterval());
    }
}

void GOMScrollSelector::draw() {
    const int n = rowCount();
    if (n == 0) return;
    const int selected = getSelectedIndex();
    const int band = n * spacing_;
    // The wrap is one pixel short of the band, which puts the rows at 1, h + 1, ...
    const int wrap = band - 1;
    const int scroll = static_cast<int>(getY());
    const int x = static_cast<int>(getX()) + offsetX_;
    const int font = getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SELECT);
    for (int i = 0; i < n; ++i) {
        const int m = band != 0 ? (i * spacing_ + indexOffset_ + scroll) % band : 0;
        // Adding band first makes a negative m positive: with band 120, wrap 119 and m -50, y is
        // 70 past the offset.
        const int y = offsetY_ + (wrap > 0 ? (band + m) % wrap : 0);
        rowY_[static_cast<size_t>(i)] = y;
        const unsigned colour =
            i == selected ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(120, 120, 120);
        LibHelper::drawMultilineString(x, y, LibHelper::toAcp(labels_[static_cast<size_t>(i)]), colour, font);
    }
}

}  // namespace obj
