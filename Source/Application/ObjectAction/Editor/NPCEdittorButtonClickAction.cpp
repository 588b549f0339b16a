/*
 * Turns the NPC editor's form into NPCs and writes the scene's NPCs to disk. start caches the
 * NpcEdittorAction, and both methods depend on that cache. createNpc spawns an NPC at the player's
 * position from the form's pulldowns, size and script names. exportNpcList encodes each active NPC
 * with NpcJsonEncoder and hands the list to exportStageList along with the NPC data resource.
 */
#include "Application/ObjectAction/Editor/NPCEdittorButtonClickAction.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Editor/NpcEdittorAction.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Npc/NpcJsonEncoder.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Stage/StageObjectsModelAction.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceLoader.h"

namespace act {

void NPCEdittorButtonClickAction::start() { editor_ = findSibling<NpcEdittorAction>(); }

void NPCEdittorButtonClickAction::createNpc() {
    auto* npcs = findSibling<NpcAction>();
    auto* players = findSibling<PlayerAction>();
    // If the editor, the NPCs, the player action or the player is missing, nothing is spawned and
    // nothing is reported.
    if (!editor_ || !npcs || !players || !players->getPlayer()) return;
    auto& bar = editor_->getToolbar();
    auto number = [&](NpcEdittorAction::Slot slot) {
        // The kind, facing and behaviour pulldowns carry numbers as their values, which are read
        // through leadingInt.
        return app::leadingInt(bar.getPulldown(editor_->widget(slot)).getSelectedValue());
    };
    // LOOP is true only when its selected value is exactly "true".
    const bool loop = bar.getPulldown(editor_->widget(NpcEdittorAction::LOOP)).getSelectedValue() == "true";
    const auto& p = *players->getPlayer();
    npcs->spawnNpc(Vec3(p.getX(), p.getY(), p.getZ()), number(NpcEdittorAction::KIND),
                   number(NpcEdittorAction::FACING), number(NpcEdittorAction::BEHAVIOUR), editor_->sizeValue(), loop,
                   editor_->getPanel().scriptNames());
    // Without a StageObjectsModelAction sibling, the NPC is still spawned and setModels is
    // skipped.
    if (auto* models = findSibling<StageObjectsModelAction>()) models->setModels({});
}

ExportResult NPCEdittorButtonClickAction::exportNpcList() {
    auto* npcs = findSibling<NpcAction>();
    auto* data = getHandler()->getResourceLoader()->get<res::NpcData>();
    ExportResult result;
    if (npcs && data) {
        const NpcJsonEncoder encoder(npcs);
        nlohmann::json list;  // null until the first record
        for (const auto& npc : npcs->getNpcs())
            if (npc && npc->isActive()) list.push_back(encoder.encode(*npc));
        // With no active NPCs, the stage's npc_list is written as null.
        result = exportStageList(*data, "stage_npc_list", "npc_list", getHandler()->getStage(), list, namer_,
                                 "./edit_history/npc_list/");
    }
    // Without NPCs or NpcData, result keeps written false and an empty message, so the panel shows
    // an empty failure line.
    if (editor_) editor_->getPanel().showMessage(result.message, !result.written);
    return result;
}

}  // namespace act
