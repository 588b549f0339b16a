/*
 * Shows an item-use message in a blended box that steps through three phases: fade in, hold, fade
 * out. open resets the tween and the counters. update advances whichever phase is active, and the
 * last phase hides the window.
 */
#include "Application/UI/ItemUseCallUI.h"

#include "library/LibHelper/LibHelperDraw.h"

namespace ui {

void ItemUseCallUI::open() {
    fade_.reset();
    // The fade-in tweens up to 255 over kFadeFrames.
    fade_.start(kFadeFrames, 255.0f);
    fadingIn_ = true;
    holding_ = false;
    holdCount_ = 0;
    visible_ = true;
}

void ItemUseCallUI::update() {
    if (!visible_) return;
    if (holding_) {
        // The hold lasts kHoldFrames updates, and then a tween toward -255 starts the fade-out.
        if (++holdCount_ >= kHoldFrames) {
            fade_.reset();
            fade_.start(kFadeFrames, -255.0f);
            fadingIn_ = false;
            holding_ = false;
            holdCount_ = 0;
        }
    } else if (fadingIn_) {
        fade_.update();
        if (fade_.isFinished()) {
            holding_ = true;
            holdCount_ = 0;
            // The tween is reset while holding, so it does not advance until the fade-out restarts
            // it.
            fade_.reset();
        }
    } else {
        fade_.update();
        if (fade_.isFinished()) {
            holding_ = true;
            holdCount_ = 0;
            fade_.reset();
            // The end of the fade-out hides the window, and update and draw do nothing after that.
            visible_ = false;
        }
    }
}

void ItemUseCallUI::draw() {
    if (!visible_) return;
    // Both the box and the message are blended with the current alpha, and normal drawing is
    // restored afterwards.
    LibHelper::setDrawBlendMode(1, getAlpha());
    LibHelper::drawBoxCentred(960, 540, 400, 100, LibHelper::getColor(25, 25, 55), 1);
    drawMessage(960, 540, text_);
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace ui
