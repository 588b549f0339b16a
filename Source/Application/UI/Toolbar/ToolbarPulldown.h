#pragma once
// A pulldown list of an editor form. A click on the closed box opens it; a
// click on a row chooses it, a click elsewhere closes it once it has been
// open for more than 30 updates. After either, the game sleeps 170 ms once so
// that the held button does not act again at once.
#include <string>
#include <vector>

#include "Application/UI/Toolbar/DebugGUICollider.h"

class GameMasterHandler;

namespace app {

class ToolbarPulldown {
public:
    explicit ToolbarPulldown(GameMasterHandler* handler) : handler_(handler) {}

    void place(const std::vector<std::string>& labels, int x, int y);
    void setValues(const std::vector<std::string>& values);
    void selectContaining(const std::string& s);
    void selectValue(const std::string& s);
    // Of row max(selected, 0); "" without rows.
    std::string getSelectedValue() const;
    std::string getSelectedLabel() const;
    bool hasSelection() const { return selected_ != -1; }
    int getSelected() const { return selected_; }
    bool isChanged() const { return changed_; }
    bool isOpen() const { return open_; }
    bool isBusy() const { return open_ || debounce_ > 0; }
    bool isRequired() const { return required_; }
    void setWidth(int width) { width_ = width; }
    void setRequired(bool on) { required_ = on; }
    int getY() const { return static_cast<int>(position_.y); }
    void setY(int y);
    int getX() const { return static_cast<int>(position_.x); }
    int getRowY(int row) const { return rowY_[static_cast<size_t>(row)]; }
    int rowCount() const { return static_cast<int>(labels_.size()); }

    void update();
    void drawBox() const;
    void drawList() const;
    void draw() const {
        drawBox();
        drawList();
    }

private:
    // Rows open longer than this many updates close on an outside click.
    static constexpr int kOpenGuard = 30;
    static constexpr int kDebounce = 10;
    static constexpr int kDebounceSleepMs = 170;

    GameMasterHandler* handler_;
    DebugGUICollider collider_;
    std::vector<std::string> labels_;
    std::vector<std::string> values_;
    Vec3 position_;
    std::vector<int> rowY_;
    int width_ = 150;
    int height_ = 50;
    int selected_ = -1;
    bool hovered_ = false;
    std::vector<bool> rowHovered_;
    bool open_ = false;
    bool changed_ = false;
    int framesOpen_ = 0;
    int debounce_ = 0;
    bool required_ = false;
};

}  // namespace app
