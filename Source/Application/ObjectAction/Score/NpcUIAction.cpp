/*
 * Draws a billboard talk marker above each NPC whose event script still has entries left to hear
 * on this stage. start caches three sibling actions. draw returns early in 2D play, when the NPC
 * or player-data sibling is missing, and while the event-area sibling runs a script. Otherwise it
 * walks the NPC list, compares each NPC's saved call count with the path count of its script, and
 * keeps only the NPCs whose projected position falls on the screen.
 */
#include "Application/ObjectAction/Score/NpcUIAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Resource/Images/ScoreBoradImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"

namespace act {

namespace {
constexpr int kSavePoint = 0;  // NPC_SAVE_POINT never shows a marker
constexpr float kScreenWidth = 1920.0f, kScreenHeight = 1080.0f;
}  // namespace

void NpcUIAction::start() {
    npcAction_ = findSibling<NpcAction>();
    eventAreaAction_ = findSibling<EventAreaAction>();
    playerCommonDataAction_ = findSibling<PlayerCommonDataAction>();
}

// The z test keeps projected depths from 0 to 1, and the x and y tests keep the point inside the
// 1920 by 1080 screen, edges included.
bool NpcUIAction::isMarkerShown(const Vec3& npcPoint) {
    const Vec3 s = LibHelper::worldToScreen(npcPoint);
    return s.z >= 0.0f && s.z <= 1.0f && s.x >= 0.0f && s.x <= kScreenWidth && s.y >= 0.0f &&
           s.y <= kScreenHeight;
}

void NpcUIAction::draw() {
    if (getHandler()->is2DMode() || !npcAction_ || !playerCommonDataAction_) return;
    if (eventAreaAction_ && eventAreaAction_->getRunningScript() != nullptr) return;
    const auto saved = playerCommonDataAction_->getSavedNpcData();
    const int marker = getResourceList()->at<res::ScoreBoradImage>(res::SLOT_SCORE_BORAD_IMAGE)->getNpcTalk();
    const int stage = getHandler()->getStage();
    for (const auto& npc : npcAction_->getNpcs()) {
        if (!npc->isActive() || npc->GameObject::getIndex() == kSavePoint) continue;
        // Without saved data every NPC counts as never talked to, so any NPC that has a script
        // shows its marker.
        const int talks = saved ? saved->getCallCount(stage, npc->getIndex()) : 0;
        const auto script = npc->getEventScript();
        // The marker goes once the call count reaches the number of script paths. For example, 3
        // paths and 3 calls hide it, while 3 paths and 2 calls keep it.
        if (!script || talks >= static_cast<int>(script->getScriptPathList().size())) continue;
        if (!isMarkerShown(npc->getPosition())) continue;
        const float scale = npc->getSize();
        // Height above the NPC's position: scale 1 or less gives 250, scale 2 gives 125 and scale
        // 8 gives 500.
        const float h = scale > 1.0f ? 62.5f * scale : 250.0f;
        Vec3 at = npc->getPosition();
        at.y += h;
        // z is shifted by the same height as y.
        at.z += h;
        LibHelper::drawBillboard(at, 0.5f, 0.0f, 100.0f, 0.0f, marker);
    }
}

}  // namespace act
