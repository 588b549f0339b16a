#pragma once
// The game scene's full-screen black: fades out to an opacity and in again, and fades the
// scene in from black when it begins. The mode and area changes watch its counters.
#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace act {

class FaderAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // 30 frames from opaque black to clear; the active flag stays clear.
    void start() override;
    void draw() override;
    void update() override;

    // A new fade always replaces the running one.
    void fadeOut(int frames, int opacity);
    void fadeIn(int frames, int opacity);
    bool isActive() const { return active_; }
    // A fade has ended when the frame counter equals the end frame.
    int getFrameCounter() const { return frameCounter_; }
    int getEndFrame() const { return endFrame_; }
    bool isFadeEnded() const { return frameCounter_ == endFrame_; }
    float getOpacity() const { return tween_.getValue(); }

private:
    bool active_ = false;
    int frameCounter_ = 0;
    int endFrame_ = 0;
    app::Tween tween_;
};

}  // namespace act
