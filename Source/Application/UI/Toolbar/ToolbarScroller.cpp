/*
 * Stores a scroll area and step; update turns wheel notches into step pixels each, so step 30 and
 * two notches give 60.
 */
#include "Application/UI/Toolbar/ToolbarScroller.h"

#include "library/LibHelper/LibHelperInput.h"

namespace app {

void ToolbarScroller::setup(int x1, int y1, int x2, int y2, int a, int b, int step) {
    enabled_ = true;
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    a_ = a;
    b_ = b;
    step_ = step;
}

void ToolbarScroller::update() {
    if (enabled_) offset_ = step_ * LibHelper::getMouseWheel();
}

}  // namespace app
