#pragma once
// A push button of an editor form. Clicked is the button's level: held down
// over the box, it reports a click on every update.
#include <string>

#include "Application/UI/Toolbar/DebugGUICollider.h"

class GameMasterHandler;

namespace app {

class ToolbarButton {
public:
    explicit ToolbarButton(GameMasterHandler* handler) : handler_(handler) {}

    void place(const std::string& label, int x, int y);
    void setWidth(int width) { width_ = width; }
    void setHeight(int height) { height_ = height; }
    void setTextTopLeft(bool on) { textTopLeft_ = on; }

    void update();
    void draw() const;
    bool isClicked() const { return clicked_; }
    bool isHovered() const { return hovered_; }
    int getY() const { return static_cast<int>(position_.y); }
    void setY(int y) { position_.y = static_cast<float>(y); }
    int getX() const { return static_cast<int>(position_.x); }
    const std::string& getLabel() const { return label_; }

private:
    GameMasterHandler* handler_;
    DebugGUICollider collider_;
    Vec3 position_;
    std::string label_;
    int width_ = 150;
    int height_ = 50;
    bool hovered_ = false;
    bool clicked_ = false;
    bool textTopLeft_ = false;
};

// The tool-bar font of the handler's resources; -1 without them.
int toolbarFont(GameMasterHandler* handler);

}  // namespace app
