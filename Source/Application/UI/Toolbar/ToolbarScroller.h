#pragma once
// Turns the mouse wheel into a pixel offset for the scrollable widgets.
class GameMasterHandler;

namespace app {

class ToolbarScroller {
public:
    explicit ToolbarScroller(GameMasterHandler* handler) : handler_(handler) {}

    // The rectangle and the two middle values are only stored.
    void setup(int x1, int y1, int x2, int y2, int a, int b, int step);
    // Enabled: offset = step times the wheel notches since the last call.
    void update();
    int getOffset() const { return offset_; }
    bool isEnabled() const { return enabled_; }

private:
    GameMasterHandler* handler_;
    bool enabled_ = false;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, a_ = 0, b_ = 0;
    int offset_ = 0;
    int step_ = 0;
};

}  // namespace app
