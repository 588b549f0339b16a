#pragma once
// The free slots of a bullet pool: a stack with a mark per slot, so a slot stands on it at most
// once and can be taken off out of turn when a script revives a free bullet.
#include <cstddef>
#include <vector>

namespace act {

class BulletFreeStack {
public:
    // Slots 0..size-1 pushed in that order: the last one is handed out first.
    explicit BulletFreeStack(int size);

    // The top slot, or -1 when empty.
    int pop();
    // A slot already on the stack is not pushed again.
    void push(int slot);
    // Takes the slot off wherever it stands; the others keep their order.
    void remove(int slot);
    bool contains(int slot) const { return onStack_[static_cast<std::size_t>(slot)] != 0; }
    std::size_t size() const { return slots_.size(); }
    const std::vector<int>& slots() const { return slots_; }

private:
    std::vector<int> slots_;
    std::vector<char> onStack_;
};

}  // namespace act
