#pragma once
// The game's own model shaders: switched on once at start, fed every frame
// with the camera position, the player's aim point and the stage value. When
// the post effect runs, the world of the frame is drawn into the off-screen
// image, which the post-effect action brings to the back screen.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class CameraAction;
class PlayerAction;
class PlayerBomAction;

class ShaderAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    static constexpr float kFirstStageValue = 0.96f;
    static constexpr float kStageValue = 0.958f;

    void start() override;
    // Runs first in the frame's drawing.
    void draw() override { shaderPass(); }

    void shaderPass();
    void resetStageValue() { stageValue_ = kStageValue; }
    void setStageValue(float value) { stageValue_ = value; }
    float getStageValue() const { return stageValue_; }
    // The platform runs user shaders and their constant buffers are there.
    bool isAvailable() const { return available_; }

    // Off only when the configuration says 1 ("無効"); a missing key or any other value is on.
    static bool isPostEffectEnabled(const GameMasterHandler* handler);
    // The post effect runs this frame: enabled, 3D play and no bomb.
    static bool isPostEffectFrame(const GameMasterHandler* handler, const PlayerBomAction* bomb);

private:
    CameraAction* camera_ = nullptr;
    PlayerAction* player_ = nullptr;
    PlayerBomAction* bomb_ = nullptr;
    float* cameraConstant_ = nullptr;
    float* playerConstant_ = nullptr;
    float* stageConstant_ = nullptr;
    float* spareConstant_ = nullptr;
    bool available_ = false;
    float stageValue_ = kFirstStageValue;
};

}  // namespace act
