#pragma once
// Base of the menu-page widgets and the message window: a shown flag and the
// two text operations they share.
#include <string>

#include "Application/UI/UIObject.h"

namespace ui {

class InGameMenuUI : public UIObject {
public:
    using UIObject::UIObject;

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    // Black, one line, top-left at (x, y).
    void drawLabel(int x, int y, const std::string& text) const;
    // White, every line centred on x, the block centred on y.
    void drawMessage(int x, int y, const std::string& text) const;

protected:
    bool visible_ = false;
};

}  // namespace ui
