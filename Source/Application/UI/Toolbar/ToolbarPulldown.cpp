/*
 * Keeps a list of label rows with parallel values, lays the rows out one box height apart below
 * the box, and on each update hit-tests the mouse to open the list, pick a row or close it. place
 * must come first, since it sizes the row positions and hover flags that setY, update and drawList
 * index by label; setValues then trims or pads the values to that count. update writes the open,
 * hover and selection state that drawBox and drawList only read, so call it before drawing each
 * frame. After a pick or an outside close, update sleeps once and keeps changed true until the
 * next update.
 */
#include "Application/UI/Toolbar/ToolbarPulldown.h"

#include <algorithm>

#include "Application/UI/Toolbar/ToolbarButton.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace app {

// Leaves selected_ as it was, so an earlier selection index carries over to the new labels.
void ToolbarPulldown::place(const std::vector<std::string>& labels, int x, int y) {
    labels_ = labels;
    position_ = Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
    open_ = false;
    rowY_.assign(labels_.size(), 0);
    rowHovered_.assign(labels_.size(), false);
    setY(y);
}

void ToolbarPulldown::setValues(const std::vector<std::string>& values) {
    values_ = values;
    // Pads or drops so each label row has one value; three labels and two values give a third
    // value that is empty.
    values_.resize(labels_.size());
}

void ToolbarPulldown::selectContaining(const std::string& s) {
    // There is no break, so with several matches the last one wins, and with no match the
    // selection stays as it was.
    for (size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i].find(s) != std::string::npos) selected_ = static_cast<int>(i);
}

void ToolbarPulldown::selectValue(const std::string& s) {
    for (size_t i = 0; i < values_.size(); ++i)
        if (values_[i] == s) selected_ = static_cast<int>(i);
}

std::string ToolbarPulldown::getSelectedValue() const {
    // A -1 selection reads as row 0, so this returns row 0's value even before any choice is made.
    const size_t row = static_cast<size_t>(std::max(selected_, 0));
    return row < values_.size() ? values_[row] : std::string();
}

std::string ToolbarPulldown::getSelectedLabel() const {
    const size_t row = static_cast<size_t>(std::max(selected_, 0));
    return row < labels_.size() ? labels_[row] : std::string();
}

void ToolbarPulldown::setY(int y) {
    position_.y = static_cast<float>(y);
    // Row i sits (i+1) heights below y: with y 100 and height 50, the rows sit at 150, 200 and
    // 250.
    for (size_t i = 0; i < rowY_.size(); ++i) rowY_[i] = static_cast<int>(i + 1) * height_ + y;
}

void ToolbarPulldown::update() {
    // Rebuilt on every update so that the hit test follows position changes made by setY.
    collider_ = DebugGUICollider(position_);
    const MouseSample m = sampleMouse();
    hovered_ = collider_.hitTest(m.x, m.y, width_, height_);
    if (hovered_ && m.down) {
        open_ = true;
        framesOpen_ = 0;
    }
    if (open_) {
        bool onRow = false;
        for (size_t i = 0; i < labels_.size(); ++i) {
            rowHovered_[i] = DebugGUICollider::hitTestAt(m.x, m.y, position_.x, static_cast<float>(rowY_[i]), width_,
                                                         height_);
            if (!rowHovered_[i]) continue;
            onRow = true;
            if (m.down) {
                selected_ = static_cast<int>(i);
                open_ = false;
                changed_ = true;
                debounce_ = kDebounce;
            }
        }
        // The guard keeps the click that opened the list from closing it at once; every click on
        // the box resets framesOpen_ to 0.
        if (!onRow && framesOpen_ > kOpenGuard && m.down) {
            open_ = false;
            debounce_ = kDebounce;
        }
        ++framesOpen_;
    }
    // changed_ lasts only for the update that set it: the next update, with debounce_ back at 0,
    // clears it.
    if (debounce_ > 0) LibHelper::sleep(kDebounceSleepMs);
    else changed_ = false;
    debounce_ = 0;
}

void ToolbarPulldown::drawBox() const {
    const int x = static_cast<int>(position_.x);
    const int y = static_cast<int>(position_.y);
    const unsigned fill = hovered_ ? LibHelper::getColor(173, 163, 193) : LibHelper::getColor(100, 100, 163);
    LibHelper::drawBoxCentred(x, y, width_, height_, fill, 1);
    // Only a real selection is shown; unlike getSelectedLabel, a -1 selection does not fall back
    // to row 0.
    if (selected_ >= 0)
        LibHelper::drawMultilineString(x, y, getSelectedLabel(), LibHelper::getColor(255, 255, 255),
                                       toolbarFont(handler_));
}

void ToolbarPulldown::drawList() const {
    if (!open_) return;
    const int x = static_cast<int>(position_.x);
    const int font = toolbarFont(handler_);
    for (size_t i = 0; i < labels_.size(); ++i) {
        const bool hot = rowHovered_[i];
        const unsigned fill = hot ? LibHelper::getColor(93, 93, 193) : LibHelper::getColor(203, 223, 223);
        const unsigned text = hot ? LibHelper::getColor(255, 255, 255) : LibHelper::getColor(0, 0, 0);
        LibHelper::drawBoxCentred(x, rowY_[i], width_, height_, fill, 1);
        LibHelper::drawMultilineString(x, rowY_[i], labels_[i], text, font);
    }
}

}  // namespace app
