#pragma once
// A cursor over a number of rows that passes over disabled rows.
#include <vector>

#include "Application/UI/UIElement.h"

namespace ui {

class UIScroller : public UIElement {
public:
    using UIElement::UIElement;

    // One row forward or back among n rows; nothing without rows. Each disabled
    // entry is tested once, in list order.
    void moveNext(int n);
    void movePrevious(int n);

    int getCursor() const { return cursor_; }
    void setCursor(int cursor) { cursor_ = cursor; }
    int getRepeatInterval() const { return repeatInterval_; }
    // Also the length of one glide in frames.
    void setRepeatInterval(int frames) { repeatInterval_ = frames; }
    void setDisabledRows(std::vector<int> rows) { disabledRows_ = std::move(rows); }

private:
    std::vector<int> disabledRows_;
    int cursor_ = 0;
    int repeatInterval_ = 0;
};

}  // namespace ui
