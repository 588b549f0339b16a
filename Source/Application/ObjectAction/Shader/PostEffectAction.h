#pragma once
// Brings the off-screen world picture to the back screen through the post-effect
// pixel shader, on paper with a little moving noise. What draws after this
// action (items, bullets, effects, the display) goes straight to the back screen.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class CameraAction;
class PlayerBomAction;
class ShaderAction;

class PostEffectAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void draw() override;

    void postPass();
    // Frames in which the pass ran.
    int getFrameCount() const { return frameCount_; }

private:
    CameraAction* camera_ = nullptr;
    PlayerBomAction* bomb_ = nullptr;
    ShaderAction* shader_ = nullptr;
    float* postConstant_ = nullptr;
    bool started_ = false;
    int frameCount_ = 0;
};

}  // namespace act
