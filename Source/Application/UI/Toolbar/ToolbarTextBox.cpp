/*
 * Wraps one platform key input as a clickable text box, and adds two parsers that read the leading
 * number of a box's text. place creates the key input again. On a click, update takes the
 * platform's single input lock and seeds it with text_. While the box is active, draw both shows
 * and reads the key input: it commits the typed text on state 1, keeps the old text on state 2,
 * and commits after update has ended editing through a click outside. holdsLock_ records whether
 * this box owns the lock, so the lock is given back at most once and only by its owner.
 */
#include "Application/UI/Toolbar/ToolbarTextBox.h"

#include <charconv>
#include <climits>

#include "Application/UI/Toolbar/ToolbarButton.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace app {

namespace {

// Only spaces and tabs count here; std::from_chars would not skip them by itself.
size_t skipSpaces(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    return i;
}

}  // namespace

int leadingInt(const std::string& text) {
    size_t i = skipSpaces(text);
    bool negative = false;
    // A sign is consumed either way, but only '-' makes the number negative.
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps long digit runs from overflowing long long while still
        // letting "-2147483648" reach INT_MIN exactly; "99999999999" clamps to INT_MAX.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double leadingDouble(const std::string& text) {
    size_t i = skipSpaces(text);
    // std::from_chars rejects a leading '+', so it is stepped over here; "+2.5" reads as 2.5.
    if (i < text.size() && text[i] == '+') ++i;
    double value = 0.0;
    const auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
    // Text with no number at its start, such as "abc", gives 0.
    if (result.ec == std::errc::invalid_argument) return 0.0;
    return value;  // out of range leaves 0
}

void ToolbarTextBox::place(int x, int y) {
    hovered_ = editing_ = active_ = filled_ = false;
    position_ = Vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
    // Gives back any earlier key input and its lock before making the new one, so placing the box
    // again leaks neither.
    deleteKeyInput();
    keyInput_ = LibHelper::makeKeyInput(maxLength_, 1, numbersOnly_ ? 1 : 0);
}

void ToolbarTextBox::releaseLock() {
    if (!holdsLock_) return;
    LibHelper::releaseKeyInput();
    holdsLock_ = false;
}

void ToolbarTextBox::deleteKeyInput() {
    releaseLock();
    if (keyInput_ != -1) LibHelper::deleteKeyInput(keyInput_);
    keyInput_ = -1;
}

void ToolbarTextBox::update() {
    if (hidden_) return;
    collider_ = DebugGUICollider(position_);
    const MouseSample m = sampleMouse();
    // While this box edits, only a click outside it matters; hover and new clicks are not
    // processed.
    if (editing_ && holdsLock_ && LibHelper::isKeyInputLocked()) {
        if (!collider_.hitTest(m.x, m.y, width_, height_) && m.down) {
            releaseLock();
            // active_ stays true, so the next draw commits the typed text in its final branch.
            editing_ = false;
        }
        return;
    }
    // When nobody holds the platform lock any more, this box cannot be holding it either.
    if (!LibHelper::isKeyInputLocked()) holdsLock_ = false;
    hovered_ = collider_.hitTest(m.x, m.y, width_, height_);
    if (hovered_ && m.down) {
        // Refused while another box edits; the held button retries next update.
        if (LibHelper::activateKeyInput(keyInput_) != 0) return;
        holdsLock_ = true;
        LibHelper::setKeyInputString(text_, keyInput_);
        editing_ = active_ = true;
        // Clears a state left over from an earlier edit before draw reads a new one.
        inputState_ = 0;
    }
}

void ToolbarTextBox::draw() {
    if (hidden_) return;
    const int x = static_cast<int>(position_.x);
    const int y = static_cast<int>(position_.y);
    unsigned fill = LibHelper::getColor(60, 60, 60);
    if (hovered_) fill = editing_ ? LibHelper::getColor(0, 0, 0) : LibHelper::getColor(100, 100, 100);
    LibHelper::drawBoxCentred(x, y, width_, height_, fill, 1);
    const int font = toolbarFont(handler_);
    const unsigned white = LibHelper::getColor(255, 255, 255);
    // The text starts 5 pixels inside the left edge: with x 400 and width 150 it starts at 330.
    const int textX = x - width_ / 2 + 5;
    if (!active_) {
        // When utf8Text_ is off, text_ is kept in the code page and is converted to UTF-8 for
        // drawing.
        LibHelper::drawString(textX, y - 10, utf8Text_ ? text_ : LibHelper::toUtf8(text_), white, font);
        return;
    }
    std::string typed;
    inputState_ = LibHelper::drawKeyInput(textX, y - 10, typed, keyInput_);
    // The typed text stands in for the committed one while the box is active.
    LibHelper::drawString(textX, y - 10, typed, white, font);
    const std::string composition = LibHelper::getKeyInputComposition();
    // An unfinished composition, if there is one, shows 80 pixels below the typed text.
    if (!composition.empty()) LibHelper::drawString(textX, y + 70, composition, white, font);
    const std::string converted = utf8Text_ ? typed : LibHelper::toAcp(typed);
    if (editing_) {
        // text_ is not touched while editing, so state 2 leaves it exactly as it was when editing
        // began.
        savedText_ = text_;
        filled_ = false;
        if (inputState_ == 1) {
            text_ = converted;
            releaseLock();
            active_ = editing_ = false;
            filled_ = true;
        } else if (inputState_ == 2) {
            releaseLock();
            text_ = savedText_;
            active_ = editing_ = false;
            filled_ = true;
        }
    } else {
        // Ended by a click outside: the lock went back in update.
        text_ = converted;
        releaseLock();
        active_ = false;
        filled_ = true;
    }
    // An empty result never counts as filled, whichever branch ran.
    if (text_.empty()) filled_ = false;
}

}  // namespace app
