/*
 * Draws a full-screen black box whose blend value follows a tween, and counts frames so that other
 * actions can tell when a fade has ended. start, fadeOut and fadeIn each restart the tween and set
 * the end frame that many frames past the counter.
 */
#include "Application/ObjectAction/Event/FaderAction.h"

#include "library/LibHelper/LibHelper.h"

namespace act {

void FaderAction::start() {
    tween_.reset();
    tween_.start(30, -255.0f);
    // With the counter at 10, the end frame is 40, and isFadeEnded holds after 30 more updates.
    endFrame_ = frameCounter_ + 30;
}

void FaderAction::fadeOut(int frames, int opacity) {
    active_ = true;
    tween_.reset();
    tween_.start(frames, static_cast<float>(opacity));
    endFrame_ = frameCounter_ + frames;
}

void FaderAction::fadeIn(int frames, int opacity) {
    active_ = true;
    tween_.reset();
    tween_.start(frames, static_cast<float>(-opacity));
    endFrame_ = frameCounter_ + frames;
}

void FaderAction::update() {
    tween_.update();
    if (!tween_.isRunning()) active_ = false;
    ++frameCounter_;
}

void FaderAction::draw() {
    LibHelper::setDrawBlendMode(1, static_cast<int>(tween_.getValue()));
    // The box covers a fixed 1920 by 1080 area.
    LibHelper::drawBox(0, 0, 1920, 1080, LibHelper::getColor(0, 0, 0), 1);
    LibHelper::setDrawBlendMode(0, 0);
}

}  // namespace act
