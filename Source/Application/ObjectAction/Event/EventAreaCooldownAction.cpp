/*
 * Keeps one frame countdown per slot in a vector indexed by area id. set arms a slot, and tick
 * counts every slot down once a frame. An index out of range reads as not cooling, with 0 frames
 * left.
 */
#include "Application/ObjectAction/Event/EventAreaCooldownAction.h"

namespace act {

EventAreaCooldownAction::EventAreaCooldownAction(int count)
    : count_(count), entries_(static_cast<std::size_t>(count > 0 ? count : 0)) {}

void EventAreaCooldownAction::addSlot() {
    entries_.push_back({});
    ++count_;
}

bool EventAreaCooldownAction::isCooling(int index) const {
    if (index < 0 || index >= size()) return false;
    return entries_[static_cast<std::size_t>(index)].cooling;
}

int EventAreaCooldownAction::getFramesLeft(int index) const {
    if (index < 0 || index >= size()) return 0;
    return entries_[static_cast<std::size_t>(index)].framesLeft;
}

void EventAreaCooldownAction::set(int index, int frames) {
    if (entries_.empty() || index < 0) return;
    // A table of 4 entries given set(6, 60) grows to 7 entries.
    if (index >= size()) entries_.resize(static_cast<std::size_t>(index) + 1);
    entries_[static_cast<std::size_t>(index)] = {frames, true};
}

void EventAreaCooldownAction::tick() {
    for (Entry& e : entries_) {
        e.framesLeft -= 1;
        if (e.framesLeft <= 0) {
            // The count is held at 0, so an idle entry never goes below it.
            e.framesLeft = 0;
            e.cooling = false;
        }
    }
}

}  // namespace act
