/*
 * Moves a wrapping cursor among n rows and steps past disabled ones: with 5 rows, cursor 1 and row
 * 2 disabled, moveNext lands on 3.
 */
#include "Application/UI/UIScroller.h"

namespace ui {

void UIScroller::moveNext(int n) {
    if (n <= 0) return;
    int c = cursor_ + 1;
    for (int d : disabledRows_)
        if (c % n == d) c += 1;
    cursor_ = c % n;
}

void UIScroller::movePrevious(int n) {
    if (n <= 0) return;
    int c = cursor_ + n - 1;
    for (int d : disabledRows_)
        if (c % n == d) c += n - 1;
    cursor_ = c % n;
}

}  // namespace ui
