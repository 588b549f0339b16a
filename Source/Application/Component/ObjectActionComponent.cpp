/*
 * Drives a scene's actions through start, update and draw in list order, lets the staff roll keep
 * running while the rest stops, and finds an action by its exact dynamic type.
 */
#include "Application/Component/ObjectActionComponent.h"

#include "Application/ObjectAction/Event/StaffRollAction.h"

namespace component {

// Index loops: an action may add companions while the list is being walked.
void ObjectActionComponent::startAll() {
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->start();
}

void ObjectActionComponent::updateAll() {
    // The stop flag is read for each action at its own turn, so a flag set earlier in the same
    // pass already takes effect.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!actions_[i]->isStopped()) actions_[i]->update();
}

void ObjectActionComponent::drawAll() {
    for (std::size_t i = 0; i < actions_.size(); ++i) actions_[i]->draw();
}

void ObjectActionComponent::setStoppedExceptStaffRoll(bool stopped) {
    for (const auto& owned : actions_) {
        act::ObjectAction& action = *owned;
        // Compared by exact type, so only StaffRollAction itself is exempt, not a subclass of it.
        if (typeid(action) != typeid(act::StaffRollAction)) action.setStopped(stopped);
    }
}

// A snapshot of raw pointers: actions added later are not in it, and the list keeps ownership.
std::vector<act::ObjectAction*> ObjectActionComponent::getActions() const {
    std::vector<act::ObjectAction*> list;
    list.reserve(actions_.size());
    for (const auto& action : actions_) list.push_back(action.get());
    return list;
}

act::ObjectAction* ObjectActionComponent::findExact(const std::type_info& type) const {
    for (const auto& owned : actions_) {
        act::ObjectAction& action = *owned;
        if (typeid(action) == type) return &action;
    }
    return nullptr;
}

}  // namespace component
