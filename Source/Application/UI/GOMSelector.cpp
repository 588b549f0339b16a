/*
 * Holds the cursor shared by the menus and decides when a held direction key counts as a press.
 * The owner supplies the row count on every move, so the cursor never stores a range of its own.
 */
#include "Application/UI/GOMSelector.h"

#include "Application/KeyInput.h"
#include "Resource/Sound/SoundPlayer.h"

namespace obj {

bool GOMSelector::isRepeat(int held, int interval) {
    if (held == 1) return true;
    if (interval <= 0) return false;
    // With interval 6 a key fires on frame 1, then at 13, 19, 25 and so on. Frames 2 through 12
    // are the pause before repeating starts.
    return held > 2 * interval && held % interval == 1;
}

bool GOMSelector::isUpPressed() const { return isRepeat(app::keyInput().get(app::KEY_UP), repeatInterval_); }
bool GOMSelector::isDownPressed() const { return isRepeat(app::keyInput().get(app::KEY_DOWN), repeatInterval_); }
bool GOMSelector::isRightPressed() const { return isRepeat(app::keyInput().get(app::KEY_RIGHT), repeatInterval_); }
bool GOMSelector::isLeftPressed() const { return isRepeat(app::keyInput().get(app::KEY_LEFT), repeatInterval_); }

void GOMSelector::playSelect() const {
    // With no sound player, the move is silent.
    if (const auto sound = getSoundPlayer()) sound->playSe(kSeSelect);
}

void GOMSelector::moveCursorNext(int n) {
    if (n <= 0) return;
    cursor_ = (cursor_ + 1) % n;
}

void GOMSelector::moveCursorPrev(int n) {
    if (n <= 0) return;
    // Adding n keeps the sum non-negative: with n 4 and cursor 0, the result is 3.
    cursor_ = (cursor_ + n - 1) % n;
}

}  // namespace obj
