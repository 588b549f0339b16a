/*
 * Ends the pause once count_ reaches duration_, un-stopping every other action except those whose
 * exact type is KeyControlAction.
 */
#include "Application/ObjectAction/Event/AllObjectCooldownAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"

namespace act {

void AllObjectCooldownAction::update() {
    if (!active_) return;
    if (count_ >= duration_) {
        active_ = false;
        for (ObjectAction* action : getComponent()->getActions()) {
            if (action == this || typeid(*action) == typeid(KeyControlAction)) continue;
            action->setStopped(false);
        }
    }
    ++count_;
}

}  // namespace act
