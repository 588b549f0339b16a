#pragma once
// The in-game (pause) menu. So far only what the key routing needs: opening
// it, and whether it is open or in its 20-frame guard; the pages are still to come.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class InGameMenuAction : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void open() {
        open_ = true;
        guard_ = true;
    }
    bool isOpen() const { return open_; }
    bool isGuard() const { return guard_; }

private:
    bool open_ = false;
    bool guard_ = false;
};

}  // namespace act
