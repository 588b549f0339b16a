#pragma once
// Fires the current character's bomb. Least form so far: the flag that says a bomb runs, which
// stops grazes from adding bomb time.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class PlayerBomAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    bool isBomActive() const { return bomActive_; }
    void setBomActive(bool on) { bomActive_ = on; }

private:
    bool bomActive_ = false;
};

}  // namespace act
