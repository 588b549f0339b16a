#pragma once
// The message after an item is used: fades in over 20 frames, holds 60,
// fades out over 20. Opening again restarts the fade-in.
#include <string>

#include "Application/UI/InGameMenuUI.h"
#include "Common/Tween.h"

namespace ui {

class ItemUseCallUI : public InGameMenuUI {
public:
    static constexpr int kFadeFrames = 20;
    static constexpr int kHoldFrames = 60;

    explicit ItemUseCallUI(GameMasterHandler* handler) : InGameMenuUI(handler) {}

    void open() override;
    void draw() override;
    void update() override;

    void setText(const std::string& text) { text_ = text; }
    const std::string& getText() const { return text_; }
    int getAlpha() const { return holding_ ? 255 : static_cast<int>(fade_.getValue()); }

private:
    std::string text_;
    app::Tween fade_;
    bool fadingIn_ = false;
    bool holding_ = false;
    int holdCount_ = 0;
};

}  // namespace ui
