#pragma once
// The scene index of the running event script and the automatic advances
// (by walked distance or after a wait) that a scene can arm.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class EventAreaSceneCounterAction : public ObjectAction {
public:
    explicit EventAreaSceneCounterAction(GameMasterHandler* handler) : ObjectAction(handler) {}

    // A distance or wait skip is pending: the scene advances by itself.
    bool isAutoSkip() const { return distanceSkip_ || waitSkip_; }
    // Least form for the menus: the running event's next scene.
    void nextScene() { ++scene_; }
    int getScene() const { return scene_; }

    // Each distance skip adds its distance to the threshold.
    void distanceSkip(float distance);
    void distanceXSkip(float distance);
    void distanceZSkip(float distance);
    void waitAndSkip(int frames);
    // No skip pending; threshold 0.
    void clear();

private:
    bool distanceSkip_ = false;
    bool xOnly_ = false;
    bool zOnly_ = false;
    bool waitSkip_ = false;
    int waitFrames_ = 0;
    int waitCount_ = 0;
    float distanceThreshold_ = 0.0f;
    int scene_ = 0;
};

// A page without a counter action never auto-skips.
inline bool isAutoSkip(const EventAreaSceneCounterAction* counter) { return counter && counter->isAutoSkip(); }

}  // namespace act
