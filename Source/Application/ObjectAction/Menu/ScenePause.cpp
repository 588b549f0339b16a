/*
 * Stops every action of a component except up to two exempt exact types, remembering each one's
 * previous stop flag so that resume() restores exactly that state.
 */
#include "Application/ObjectAction/Menu/ScenePause.h"

#include "Application/Component/ObjectActionComponent.h"

namespace act {

void ScenePause::pause(component::ObjectActionComponent* component, const std::type_info& owner,
                       const std::type_info* companion) {
    // A second pause while paused returns here, so the first record, holding the pre-pause flags,
    // is kept.
    if (paused_ || component == nullptr) return;
    saved_.clear();
    for (ObjectAction* action : component->getActions()) {
        const std::type_info& type = typeid(*action);
        // typeid compares exact dynamic types, so a subclass of the owner is still stopped.
        if (type == owner || (companion != nullptr && type == *companion)) continue;
        // The flag is saved before it is overwritten, so an action that was already stopped stays
        // stopped after resume().
        saved_.emplace_back(action, action->isStopped());
        action->setStopped(true);
    }
    paused_ = true;
}

void ScenePause::resume() {
    if (!paused_) return;
    for (auto& [action, stopped] : saved_) action->setStopped(stopped);
    saved_.clear();
    paused_ = false;
}

}  // namespace act
