/*
 * Tests a point against a rectangle centred on a position, and reads the mouse position and left
 * button into a MouseSample.
 */
#include "Application/UI/Toolbar/DebugGUICollider.h"

#include "library/LibHelper/LibHelperInput.h"

namespace app {

bool DebugGUICollider::hitTestAt(int px, int py, float cx, float cy, int w, int h) {
    // The halves use integer division: width 151 gives 75, so the box spans cx-75 to cx+75, with
    // both edges outside.
    const float hw = static_cast<float>(w / 2);
    const float hh = static_cast<float>(h / 2);
    const float x = static_cast<float>(px);
    const float y = static_cast<float>(py);
    return x > cx - hw && x < cx + hw && y > cy - hh && y < cy + hh;
}

MouseSample sampleMouse() {
    MouseSample m;
    LibHelper::getMousePoint(&m.x, &m.y);
    m.down = LibHelper::isMouseButtonDown(0);
    return m;
}

}  // namespace app
