/*
 * Shows a wrapping horizontal strip of images with one cursor over them. update reads the left and
 * right keys, moves the cursor and starts a glide of one spacing. draw turns the object's x
 * position into a scroll offset, wraps each slot into the strip, centres the strip on its offset
 * and records each slot's x for getSlotX. That means getSlotX reports the most recent draw, not
 * the current cursor.
 */
#include "Application/UI/GOImageScrollHoliSelector.h"

#include <numbers>

#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

GOImageScrollHoliSelector::GOImageScrollHoliSelector(GameMasterHandler* handler, const std::vector<int>& images)
    : GOMSelector(handler), glide_(this), images_(images), slotX_(images.size(), 0) {}

int GOImageScrollHoliSelector::getSelectedIndex() const {
    const int n = slotCount();
    if (n == 0) return 0;
    // Adding n twice keeps the result non-negative, because C++ % keeps the sign of the dividend:
    // n 5, offset -7, cursor 1 gives (-6 % 5) = -1, then (5 - 1) % 5 = 4.
    return (n + (indexOffset_ + getCursor()) % n) % n;
}

int GOImageScrollHoliSelector::getSlotX(int j) const {
    if (j < 0 || j >= slotCount()) return 0;
    return slotX_[static_cast<size_t>(j)];
}

void GOImageScrollHoliSelector::update() {
    glide_.update();
    // Keys are ignored until the current glide finishes, so one press moves exactly one slot.
    if (glide_.isMoving() || slotCount() == 0) return;
    const bool right = isRightPressed(), left = isLeftPressed();
    // Holding both directions cancels them out, with no sound and no move.
    if (right && left) return;
    if (right) {
        playSelect();
        moveCursorNext(slotCount());
        glide_.start(spacing_, std::numbers::pi_v<float>, getRepeatInterval());  // the strip slides left
    } else if (left) {
        playSelect();
        moveCursorPrev(slotCount());
        // Angle 0 slides the strip to the right.
        glide_.start(spacing_, 0.0f, getRepeatInterval());
    }
}

void GOImageScrollHoliSelector::draw() {
    const int n = slotCount();
    if (n == 0) return;
    const int strip = n * spacing_;
    const int scroll = static_cast<int>(getX());
    const float scale = getSize();
    for (int j = 0; j < n; ++j) {
        // This wraps the slot into [0, strip). With n 4, spacing 100 and scroll -150, slot 1 gives
        // (100 - 150) % 400 = -50, which the next line turns into 350.
        int c = strip != 0 ? (j * spacing_ + indexOffset_ + scroll) % strip : 0;
        if (c < 0) c += strip;
        slotX_[static_cast<size_t>(j)] = offsetX_ + c;
        // The strip is shifted left by half its span so it is centred on offsetX_. For n 4 and
        // spacing 100 the shift is 150.
        const int x = offsetX_ + c - (n - 1) * (spacing_ / 2);
        LibHelper::drawRotaGraph(static_cast<float>(x), getY() + static_cast<float>(offsetY_), scale, 0.0,
                                 images_[static_cast<size_t>(j)], 1);
    }
}

}  // namespace obj
