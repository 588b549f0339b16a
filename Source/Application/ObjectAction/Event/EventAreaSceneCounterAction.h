#pragma once
// The scene index of the running event script and the automatic advances (by walked distance
// or after a wait) that a scene can arm. The scene moves at most once a frame.
#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace act {

class AreaChangeAction;
class EventAreaAction;
class ModeChangeAction;
class PlayerAction;

class EventAreaSceneCounterAction : public ObjectAction {
public:
    explicit EventAreaSceneCounterAction(GameMasterHandler* handler) : ObjectAction(handler) {}

    void start() override;
    // Idle while frozen or while an area or mode change runs.
    void update() override;

    // The talk key and the skips: one scene on, once per frame.
    void nextScene();
    void setScene(int n);
    // n below 0 reads 0; n at or past the scene count keeps (and restarts) the current scene.
    void setSceneClamped(int n);
    int getScene() const { return scene_; }
    // The running script's highest scene so far, or 1 without a script.
    int getSceneCount() const;

    // A distance or wait skip is pending: the scene advances by itself.
    bool isAutoSkip() const { return distanceSkip_ || waitSkip_; }

    // Each distance skip adds its distance to the threshold.
    void distanceSkip(float distance);
    void distanceXSkip(float distance);
    void distanceZSkip(float distance);
    void waitAndSkip(int frames);
    // No skip pending, threshold 0, the frame's scene 0: a new event begins.
    void clear();
    void setStartPosition(const Vec3& position) { startPosition_ = position; }

    // While frozen the counter neither advances nor takes a new scene.
    void setFrozen(bool frozen) { paused_ = frozen; }
    bool isFrozen() const { return paused_; }

private:
    bool scriptRuns() const;

    EventAreaAction* eventArea_ = nullptr;
    PlayerAction* player_ = nullptr;
    AreaChangeAction* areaChange_ = nullptr;
    ModeChangeAction* modeChange_ = nullptr;
    Vec3 startPosition_;
    bool paused_ = false;
    bool distanceSkip_ = false;
    bool xOnly_ = false;
    bool zOnly_ = false;
    bool waitSkip_ = false;
    int sceneAtFrameStart_ = 0;
    int scene_ = 0;
    int waitFrames_ = 0;
    int waitCount_ = 0;
    float distanceThreshold_ = 0.0f;
};

// A page without a counter action never auto-skips.
inline bool isAutoSkip(const EventAreaSceneCounterAction* counter) { return counter && counter->isAutoSkip(); }

}  // namespace act
