#pragma once
// The game-over menu. So far only what the damage action and the key routing
// need: opening it and whether it is shown; the menu itself is still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class GameOverMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void open() { shown_ = true; }
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace act
