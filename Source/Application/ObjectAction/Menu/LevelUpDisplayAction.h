#pragma once
// The level-up display. So far only its opening, called by the experience
// action; the display and its bonus choice are still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class LevelUpDisplayAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void open() { shown_ = true; }
    bool isShown() const { return shown_; }

private:
    bool shown_ = false;
};

}  // namespace act
