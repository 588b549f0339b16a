#pragma once
// The boss cameras: one scripted path per stage that moves the 3D camera
// behind the bullet curtain in 2D play. A camera is a list of steps, each a
// draw function and an update function; the boss script picks the step.
#include <functional>
#include <utility>
#include <vector>

#include "Application/BrimoEngineAbstruct.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOCamera;
}

namespace act {

class StageBossCameraAbstruct : public BrimoEngineAbstruct {
public:
    using Step = std::pair<std::function<void()>, std::function<void()>>;

    explicit StageBossCameraAbstruct(GameMasterHandler* handler) : BrimoEngineAbstruct(handler) {}
    virtual ~StageBossCameraAbstruct() = default;

    virtual void start() {}
    // The current step's first (draw) function.
    virtual void draw();
    // The current step's second (update) function.
    virtual void update();

    // An index outside the steps is ignored.
    void setStep(int index);
    void addStep(std::function<void()> first, std::function<void()> second);
    int getStep() const { return step_; }
    int getStepCount() const { return static_cast<int>(steps_.size()); }

protected:
    void clearSteps() { steps_.clear(); }

private:
    std::vector<Step> steps_;
    int step_ = 0;
};

// A boss camera that moves the game's camera object and counts its frames.
class StageBossCamera : public StageBossCameraAbstruct {
public:
    StageBossCamera(GameMasterHandler* handler, obj::GOCamera* camera)
        : StageBossCameraAbstruct(handler), camera_(camera) {}
    int getFrameCount() const { return count_; }

protected:
    // Moves the camera round the target at the radius, at its orbit angle.
    void orbit(float radius);
    // A background picture centred on the screen.
    void drawBackground(int picture);

    obj::GOCamera* camera_;
    int count_ = 0;
};

// Orbits slowly, bobbing up and down.
class Stage2BossCamera : public StageBossCamera {
public:
    using StageBossCamera::StageBossCamera;
    void start() override;
    void update() override;
};

// Orbits the other way under the black surround.
class Stage3BossCamera : public StageBossCamera {
public:
    using StageBossCamera::StageBossCamera;
    void start() override;
};

// Stands far off and bobs.
class Stage5BossCamera : public StageBossCamera {
public:
    using StageBossCamera::StageBossCamera;
    void start() override;
    void update() override;
};

// Swings back and forth on an arc.
class Stage6BossCamera : public StageBossCamera {
public:
    using StageBossCamera::StageBossCamera;
    void start() override;
    void update() override;
};

// Sweeps a wide arc under the black surround.
class Stage8BossCamera : public StageBossCamera {
public:
    using StageBossCamera::StageBossCamera;
    void start() override;

protected:
    // The sweep: the position from the previous angle, then the next angle.
    void sweep();
};

// The same sweep high above, without steps.
class Stage9BossCamera : public Stage8BossCamera {
public:
    using Stage8BossCamera::Stage8BossCamera;
    void start() override;
    void update() override;
};

// Flies through the stage; its second step holds still under a picture.
class Stage10BossCamera : public StageBossCamera {
public:
    using StageBossCamera::StageBossCamera;
    void start() override;
    void update() override;
    // The fly-through's z at frame n.
    static float flyZ(int n);

private:
    Vec3 base_;
};

}  // namespace act
