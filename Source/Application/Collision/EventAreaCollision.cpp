/*
 * Runs an event area's scripts in turn as its target comes within range. Each update reads the
 * area's place in its script list from the saved event data for the stage and area id, or from the
 * area itself when there is no saved data. It then runs that script, starts the area's cooldown,
 * and stores the next place in both the saved data and the area.
 */
#include "Application/Collision/EventAreaCollision.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedEventData.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaCooldownAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "library/LibHelper/Vec3.h"

namespace collision {

EventAreaCollision::EventAreaCollision(GameMasterHandler* handler, act::EventAreaAction* owner)
    : BrimoEngineAbstruct(handler),
      owner_(owner),
      playerCommonDataAction_(owner != nullptr ? owner->findSibling<act::PlayerCommonDataAction>() : nullptr) {}

int EventAreaCollision::nextIndex(int k, int n, bool onceTrigger, bool loop) {
    int next = k + 1;
    // With n = 3, the index after k = 2 is 0 when looping, else 2, so the last script repeats. A
    // one-shot list gives 3, which update then treats as used up.
    if (!onceTrigger && next >= n) next = loop ? 0 : n - 1;
    return next;
}

int EventAreaCollision::clampIndex(int k, int n, bool loop) {
    if (k < 0) return 0;
    if (k >= n) return loop ? 0 : n - 1;
    return k;
}

void EventAreaCollision::update(obj::GOEventArea& area) {
    // Inactive areas, and areas locked until a later story, do nothing.
    if (!area.isActive() || getHandler()->getStoryNumber() < area.getUnlockStoryNumber()) return;
    const auto& scripts = area.getScriptPathList();
    const int n = static_cast<int>(scripts.size());
    // An area without scripts has nothing to run.
    if (n == 0) return;
    obj::GOCPlayerSavedEventData* saved =
        playerCommonDataAction_ != nullptr ? playerCommonDataAction_->getSavedEventData().get() : nullptr;
    const int stage = getHandler()->getStage();
    int k = saved != nullptr ? saved->getCallCount(stage, area.getId()) : area.getScriptIndex();
    // A one-shot area stops once its count is past the last script; this is checked before any
    // distance is measured.
    if (area.isOnceTrigger() && k >= n) return;
    if (area.getTarget() == nullptr) return;
    const float distance = LibHelper::length(LibHelper::sub(area.getPosition(), area.getTarget()->getPosition()));
    // The negated less-than also keeps a NaN distance out; a target exactly at the range is
    // outside.
    if (!(distance < area.getAreaRange())) return;
    // The count is clamped only after the range check, so a saved count from a longer list runs
    // the last script, or the first one when looping.
    k = clampIndex(k, n, area.isLoopScriptId());
    area.setScriptIndex(k);
    owner_->runEventScript("/Script/Event/" + scripts[static_cast<std::size_t>(k)] + ".lua", area.getPosition());
    area.setRunning(true);
    if (owner_->getCooldownTable() != nullptr) owner_->getCooldownTable()->set(area.getId(), area.getCooldown());
    const int next = nextIndex(k, n, area.isOnceTrigger(), area.isLoopScriptId());
    if (saved != nullptr) saved->setCallCount(stage, area.getId(), next);
    area.setScriptIndex(next);
}

}  // namespace collision
