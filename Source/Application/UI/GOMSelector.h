#pragma once
// The cursor base of every menu: one cursor over rows the owner keeps, and the
// auto-repeat test of the direction keys.
#include "Application/GameObjects/GameObject/GameObject.h"

namespace obj {

class GOMSelector : public GameObject {
public:
    explicit GOMSelector(GameMasterHandler* handler) : GameObject(handler) {}

    int getCursor() const { return cursor_; }
    // No range check: callers pass 0 .. n - 1.
    void setCursor(int cursor) { cursor_ = cursor; }
    int getRepeatInterval() const { return repeatInterval_; }
    void setRepeatInterval(int frames) { repeatInterval_ = frames; }

    bool isUpPressed() const;
    bool isDownPressed() const;
    bool isRightPressed() const;
    bool isLeftPressed() const;

    // Wrap over the owner's n rows; nothing happens without rows.
    void moveCursorNext(int n);
    void moveCursorPrev(int n);

    // A key held for `held` frames fires on its first frame, then, after a pause
    // of a little more than two intervals, once every interval. An interval of 0
    // or less fires on fresh presses only.
    static bool isRepeat(int held, int interval);

    // Sound effect of every cursor move.
    static constexpr int kSeSelect = 26;

protected:
    void playSelect() const;

private:
    int cursor_ = 0;
    int repeatInterval_ = 0;
};

}  // namespace obj
