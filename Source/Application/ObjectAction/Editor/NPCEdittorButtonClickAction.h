#pragma once
// Buttons of the NPC editor: create an NPC, export the NPC list.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class NPCEdittorButtonClickAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;
};

}  // namespace act
