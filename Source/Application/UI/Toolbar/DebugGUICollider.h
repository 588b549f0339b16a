#pragma once
// Hit test of an editor widget: a rectangle around the widget's position.
#include "library/LibHelper/Vec3.h"

namespace app {

class DebugGUICollider {
public:
    DebugGUICollider() = default;
    explicit DebugGUICollider(const Vec3& position) : position_(position) {}

    // Strictly inside the w x h rectangle centred on the position (halves rounded down).
    bool hitTest(int px, int py, int w, int h) const { return hitTestAt(px, py, position_.x, position_.y, w, h); }
    static bool hitTestAt(int px, int py, float cx, float cy, int w, int h);

private:
    Vec3 position_;
};

// The cursor in back-screen pixels and the left button's level, read once per test.
struct MouseSample {
    int x = 0;
    int y = 0;
    bool down = false;
};
MouseSample sampleMouse();

}  // namespace app
