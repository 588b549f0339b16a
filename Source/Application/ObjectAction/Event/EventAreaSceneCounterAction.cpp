#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"

namespace act {

void EventAreaSceneCounterAction::distanceSkip(float distance) {
    distanceSkip_ = true;
    distanceThreshold_ += distance;
}

void EventAreaSceneCounterAction::distanceXSkip(float distance) {
    distanceSkip(distance);
    xOnly_ = true;
}

void EventAreaSceneCounterAction::distanceZSkip(float distance) {
    distanceSkip(distance);
    zOnly_ = true;
}

void EventAreaSceneCounterAction::waitAndSkip(int frames) {
    waitSkip_ = true;
    waitFrames_ = frames;
    waitCount_ = 0;
}

void EventAreaSceneCounterAction::clear() {
    distanceSkip_ = false;
    xOnly_ = false;
    zOnly_ = false;
    waitSkip_ = false;
    distanceThreshold_ = 0.0f;
}

}  // namespace act
