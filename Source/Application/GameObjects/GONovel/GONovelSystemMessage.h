#pragma once
// A message centred on a darkened screen; it fades in over 30 frames and out
// over 30 once closed. Position is an offset from the screen centre.
#include <string>

#include "Application/GameObjects/GameObject/GameObject.h"
#include "Common/Tween.h"

namespace obj {

class GONovelSystemMessage : public GameObject {
public:
    explicit GONovelSystemMessage(GameMasterHandler* handler) : GameObject(handler) {}

    void activate() override;
    void update() override;
    void draw() override;
    void close();

    void setColour(int r, int g, int b);
    // Line feeds separate the lines.
    void setText(std::string text) { text_ = std::move(text); }
    const std::string& getText() const { return text_; }
    unsigned int getColour() const { return colour_; }
    bool isClosing() const { return closing_; }
    const app::Tween& getFade() const { return fade_; }

private:
    unsigned int colour_ = 0xFFFFFF;
    std::string text_;
    app::Tween fade_;
    bool closing_ = false;
};

}  // namespace obj
