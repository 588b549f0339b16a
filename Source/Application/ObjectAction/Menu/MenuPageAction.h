#pragma once
// Base of the in-game menu's pages. Pages are not in the scene's list: the
// menu starts, updates and draws them; each knows the scene's component so
// it can find its partners.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class MenuPageAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    // The decide key on this page.
    virtual void select() {}
};

}  // namespace act
