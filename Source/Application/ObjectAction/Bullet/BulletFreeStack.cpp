/*
 * Keeps a pool's free slots as a stack plus one mark per slot, so pop, push and lookups take
 * constant time and a slot is never listed twice. remove is the one linear step, used when a free
 * slot is taken out of turn.
 */
#include "Application/ObjectAction/Bullet/BulletFreeStack.h"

#include <algorithm>

namespace act {

BulletFreeStack::BulletFreeStack(int size) : onStack_(static_cast<std::size_t>(size), 0) {
    slots_.reserve(static_cast<std::size_t>(size));
    // Pushed 0 upward, so the first pop gives size-1.
    for (int i = 0; i < size; ++i) push(i);
}

int BulletFreeStack::pop() {
    if (slots_.empty()) return -1;
    const int slot = slots_.back();
    slots_.pop_back();
    onStack_[static_cast<std::size_t>(slot)] = 0;
    return slot;
}

void BulletFreeStack::push(int slot) {
    char& mark = onStack_[static_cast<std::size_t>(slot)];
    if (mark != 0) return;
    mark = 1;
    slots_.push_back(slot);
}

void BulletFreeStack::remove(int slot) {
    char& mark = onStack_[static_cast<std::size_t>(slot)];
    if (mark == 0) return;
    mark = 0;
    // The mark proves the slot is in the list, so find does not reach end here.
    slots_.erase(std::find(slots_.begin(), slots_.end(), slot));
}

}  // namespace act
