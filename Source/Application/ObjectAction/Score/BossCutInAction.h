#pragma once
// The cut-in of a named boss attack: the boss picture slides in from the right
// with the attack's name under it, holds, and slides out to the left.
#include <string>

#include "Application/ObjectAction/ObjectAction.h"
#include "Common/Tween.h"

namespace act {

class BossCutInAction : public ObjectAction {
public:
    static constexpr int kSlideFrames = 30;
    static constexpr int kHoldFrames = 120;
    static constexpr int kPictures = 8;

    using ObjectAction::ObjectAction;

    void draw() override;
    void update() override;

    // Starts over from any state. A picture outside 0..7 draws no picture.
    void cutIn(int picture, const std::string& name);
    void startSlide();
    void leave();
    void hold();

    bool isActive() const { return active_; }
    bool isHolding() const { return holding_; }
    bool isLeaving() const { return leaving_; }
    int getHoldCount() const { return holdCount_; }
    // Where the picture is drawn this frame, and its alpha (255 while holding).
    float getX() const;
    int getAlpha() const;

private:
    std::string name_;
    app::Tween slide_;
    bool active_ = false;
    bool holding_ = false;
    bool leaving_ = false;
    int picture_ = 0;
    int holdFrames_ = kHoldFrames;
    int holdCount_ = 0;
};

}  // namespace act
