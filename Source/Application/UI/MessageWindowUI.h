#pragma once
// A one-message window: fades in over 20 frames, holds, fades out over 20.
#include <string>

#include "Application/UI/InGameMenuUI.h"
#include "Common/Tween.h"

namespace ui {

class MessageWindowUI : public InGameMenuUI {
public:
    static constexpr int kFadeFrames = 20;

    explicit MessageWindowUI(GameMasterHandler* handler) : InGameMenuUI(handler) {}

    void setSize(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void setHoldFrames(int frames) { holdFrames_ = frames; }
    void setText(const std::string& text) { text_ = text; }

    // Starts the fade-in from 0, also while shown.
    void open() override;
    void draw() override;
    void update() override;

    // The alpha the window is drawn with.
    int getAlpha() const;
    const std::string& getText() const { return text_; }

private:
    std::string text_;
    app::Tween fade_;
    bool fadingIn_ = false;
    bool holding_ = false;
    int width_ = 400;
    int height_ = 100;
    int holdCount_ = 0;
    int holdFrames_ = 60;
};

}  // namespace ui
