/*
 * Runs an NPC's talk scripts in order when the player's probe touches it during 3D play and no
 * event script is running. The position in the NPC's script list comes from the saved per-stage
 * call count when the shared player data exists, and otherwise from the script object itself.
 * After a script starts, the following index is written back to both places.
 */
#include "Application/Collision/NpcCollision.h"

#include "Application/Collision/EventAreaCollision.h"
#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"

namespace collision {

NpcCollision::NpcCollision(GameMasterHandler* handler, act::EventAreaAction* owner)
    : BrimoEngineAbstruct(handler),
      owner_(owner),
      playerCommonDataAction_(owner != nullptr ? owner->findSibling<act::PlayerCommonDataAction>() : nullptr) {}

void NpcCollision::update(obj::GOCNpc& npc, obj::GameObject& probe) {
    if (!npc.isActive() || !probe.isActive() || getHandler()->is2DMode()) return;
    if (owner_ == nullptr || owner_->getRunningScript() != nullptr) return;
    const auto script = npc.getEventScript();
    // A null event script gives n of 0, so the function returns before the script is used.
    const int n = script ? static_cast<int>(script->getScriptPathList().size()) : 0;
    // An NPC without scripts has nothing to say.
    if (n == 0) return;
    obj::GOCPlayerSavedNpcData* saved =
        playerCommonDataAction_ != nullptr ? playerCommonDataAction_->getSavedNpcData().get() : nullptr;
    const int stage = getHandler()->getStage();
    int k = saved != nullptr ? saved->getCallCount(stage, npc.getIndex()) : script->getCurrentIndex();
    if (!npc.getCollider()->hitTestOwner(probe.getPosition(), probe.getSize())) return;
    // The raw index is clamped to the list of n scripts before use, with the loop flag passed on
    // to the clamp.
    k = EventAreaCollision::clampIndex(k, n, script->isLoopScript());
    // Set before the path is read, so the script that starts is the one at k.
    script->setCurrentIndex(k);
    owner_->runEventScript("/Script/Event/" + script->getCurrentScriptPath() + ".lua", probe.getPosition());
    // The next index is stored in the save and in the script, so a later touch starts the
    // following script for this stage and NPC index.
    const int next = EventAreaCollision::nextIndex(k, n, false, script->isLoopScript());
    if (saved != nullptr) saved->setCallCount(stage, npc.getIndex(), next);
    script->setCurrentIndex(next);
}

}  // namespace collision
