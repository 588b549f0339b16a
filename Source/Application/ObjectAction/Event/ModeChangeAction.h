#pragma once
// Switches between 3D play in the stage model (mode 0) and 2D play on the screen plane
// (mode 1) behind a 100-frame fade-out and a 100-frame fade-in.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class AreaChangeAction;
class CameraAction;
class FaderAction;
class Item2DAction;
class Item3DAction;
class Player2DMotionAction;
class Player3DMotionAction;
class PlayerAction;
class PlayerUIAction;
class StageObjectsModelAction;

class ModeChangeAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    void update() override;

    // Fades out over 100 frames, then switches.
    void changeMode(int mode);
    // The same behind a one-frame black.
    void beginModeChange(int mode);

    bool isActive() const { return active_; }
    int getTargetMode() const { return targetMode_; }
    // Frames waited for the fade-out; the camera rises with it.
    int getWaitCounter() const { return waitCounter_; }

private:
    void switchMode();

    CameraAction* camera_ = nullptr;
    FaderAction* fader_ = nullptr;
    AreaChangeAction* areaChange_ = nullptr;
    StageObjectsModelAction* stageModels_ = nullptr;
    PlayerAction* player_ = nullptr;
    Player2DMotionAction* motion2D_ = nullptr;
    Player3DMotionAction* motion3D_ = nullptr;
    PlayerUIAction* playerUI_ = nullptr;
    Item2DAction* items2D_ = nullptr;
    Item3DAction* items3D_ = nullptr;
    bool active_ = false;
    int targetMode_ = 0;
    int waitCounter_ = 0;
};

}  // namespace act
