#pragma once
// A one-line text box of an editor form over the platform's key input. A click
// starts editing (one box at a time: the platform holds a single lock); Enter
// commits the typed text, Esc keeps the old one, a click outside commits too.
#include <string>

#include "Application/UI/Toolbar/DebugGUICollider.h"

class GameMasterHandler;

namespace app {

class ToolbarTextBox {
public:
    explicit ToolbarTextBox(GameMasterHandler* handler) : handler_(handler) {}

    // Creates the key input; numbersOnly counts as it is at this moment.
    void place(int x, int y);
    void setWidth(int width) { width_ = width; }
    void setHidden(bool on) { hidden_ = on; }
    void setFilled(bool on) { filled_ = on; }
    void setNumbersOnly(bool on) { numbersOnly_ = on; }
    void setRequired(bool on) { required_ = on; }
    void setUtf8Text(bool on) { utf8Text_ = on; }
    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }

    bool isFilled() const { return filled_; }
    bool isActive() const { return active_; }
    bool isEditing() const { return editing_; }
    bool isRequired() const { return required_; }
    int getY() const { return static_cast<int>(position_.y); }
    void setY(int y) { position_.y = static_cast<float>(y); }
    int getX() const { return static_cast<int>(position_.x); }
    int getKeyInput() const { return keyInput_; }

    void update();
    // Also reads the key input while the box is active.
    void draw();
    // Deletes the key input, giving back the lock when this box holds it.
    void deleteKeyInput();

private:
    void releaseLock();

    GameMasterHandler* handler_;
    int maxLength_ = 1000;
    DebugGUICollider collider_;
    Vec3 position_;
    std::string text_;
    std::string savedText_;
    int width_ = 150;
    int height_ = 50;
    int inputState_ = 0;
    int keyInput_ = -1;
    bool hidden_ = false;
    bool hovered_ = false;
    bool editing_ = false;
    bool active_ = false;
    bool filled_ = false;
    bool numbersOnly_ = false;
    bool utf8Text_ = true;
    bool required_ = false;
    // This box took the platform's lock and has not given it back.
    bool holdsLock_ = false;
};

// A numeric box's value: its leading decimal number (sign allowed), else 0,
// clamped to the int range.
int leadingInt(const std::string& text);
// The leading decimal floating-point number, else 0 (also when out of range);
// "inf" and "nan" read as such.
double leadingDouble(const std::string& text);

}  // namespace app
