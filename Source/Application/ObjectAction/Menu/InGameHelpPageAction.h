#pragma once
// The help list of the game scene: its back key gives control back to the
// in-game menu, on the same page and row.
#include "Application/ObjectAction/Menu/HelpMenuAction.h"

namespace act {

class InGameHelpPageAction : public HelpMenuAction {
public:
    using HelpMenuAction::HelpMenuAction;

    void back() override;
};

}  // namespace act
