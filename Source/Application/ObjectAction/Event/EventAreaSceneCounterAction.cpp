/*
 * Tracks the scene index of the script that EventAreaAction runs and advances it by itself when a
 * scene arms a distance or wait skip. Each update records the frame's starting scene, then counts
 * wait frames or measures the player's distance from the start position. nextScene refuses a
 * second advance in the same frame by comparing against that recorded scene. Everything pauses
 * while the counter is frozen, or while an area change or a mode change runs.
 */
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"

#include <cmath>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Event/AreaChangeAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/ModeChangeAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/Script/EventScript.h"

namespace act {

void EventAreaSceneCounterAction::start() {
    // The siblings are looked up once; a missing one stays null and its check is skipped.
    eventArea_ = findSibling<EventAreaAction>();
    player_ = findSibling<PlayerAction>();
    areaChange_ = findSibling<AreaChangeAction>();
    modeChange_ = findSibling<ModeChangeAction>();
    scene_ = 0;
}

bool EventAreaSceneCounterAction::scriptRuns() const {
    return eventArea_ != nullptr && eventArea_->getRunningScript() != nullptr;
}

void EventAreaSceneCounterAction::update() {
    if (paused_) return;
    if (areaChange_ != nullptr && areaChange_->isChanging()) return;
    if (modeChange_ != nullptr && modeChange_->isActive()) return;
    // The snapshot comes before the skips, so a skip and the talk key in the same frame advance
    // only once.
    sceneAtFrameStart_ = scene_;
    if (waitSkip_) {
        ++waitCount_;
        // After waitAndSkip(30) this fires on the 30th update, and the wait is dropped even when
        // nextScene refuses to advance.
        if (waitCount_ >= waitFrames_) {
            nextScene();
            waitSkip_ = false;
        }
        return;
    }
    if (!distanceSkip_ || player_ == nullptr || !player_->getPlayer()) return;
    const Vec3& p = player_->getPlayer()->getPosition();
    float d = LibHelper::length(LibHelper::sub(p, startPosition_));
    // The axis flags override the full distance, and when both are set the z distance wins.
    if (xOnly_) d = std::fabs(p.x - startPosition_.x);
    if (zOnly_) d = std::fabs(p.z - startPosition_.z);
    // The threshold is not reset when a skip fires: after firing at 5, a later distanceSkip(3)
    // waits for more than 8 from the start position.
    if (d > distanceThreshold_) {
        nextScene();
        distanceSkip_ = false;
        xOnly_ = false;
        zOnly_ = false;
    }
}

void EventAreaSceneCounterAction::nextScene() {
    if (paused_ || !scriptRuns() || scene_ != sceneAtFrameStart_) return;
    ++scene_;
    eventArea_->getRunningScript()->setSceneCount(scene_);
}

void EventAreaSceneCounterAction::setScene(int n) {
    if (paused_) return;
    scene_ = n;
    // Without a running script the index is still stored, but nothing is restarted.
    if (scriptRuns()) eventArea_->getRunningScript()->restartScene(n);
}

void EventAreaSceneCounterAction::setSceneClamped(int n) {
    if (paused_) return;
    int m = n < 0 ? 0 : n;
    // With 5 scenes, n = 7 keeps the current scene and n = -2 gives 0; without a script the count
    // is 1, so only 0 passes.
    if (m >= getSceneCount()) m = scene_;
    setScene(m);
}

int EventAreaSceneCounterAction::getSceneCount() const {
    return scriptRuns() ? eventArea_->getRunningScript()->getSceneMax() : 1;
}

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
    // Arming a wait again restarts the count.
    waitCount_ = 0;
}

void EventAreaSceneCounterAction::clear() {
    // A new event starts from scene 0: a menu it opens may stop the counter before its first
    // update, and the key that closes the menu must find the frame's scene where it is.
    sceneAtFrameStart_ = 0;
    // The scene index and the frozen flag are left unchanged; runEventScript sets the scene right
    // after.
    distanceSkip_ = false;
    xOnly_ = false;
    zOnly_ = false;
    waitSkip_ = false;
    distanceThreshold_ = 0.0f;
}

}  // namespace act
