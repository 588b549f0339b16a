#pragma once
// Buttons of the NPC editor: create an NPC, export the NPC list.
#include "Application/ObjectAction/Editor/EditorExport.h"
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NpcEdittorAction;

class NPCEdittorButtonClickAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void start() override;
    // An NPC from the form at the player's position; every NPC then gets the
    // collision models of the stage's objects.
    void createNpc();
    // The stage's active NPCs written into a copy of the NPC list under ./edit_history/npc_list/.
    ExportResult exportNpcList();

private:
    NpcEdittorAction* editor_ = nullptr;
    ExportNamer namer_;
};

}  // namespace act
