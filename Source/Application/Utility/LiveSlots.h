#pragma once
// The slots of a pool that may hold a live object, as a bit set, so a pass walks
// them in slot order instead of every slot. A slot is marked when its object is
// switched on; the pass unmarks it when it finds the object off. The walk reads
// the set as it goes: a slot marked ahead of it during the pass is still reached.
#include <bit>
#include <cstdint>
#include <vector>

namespace app {

class LiveSlots {
public:
    explicit LiveSlots(int size) : words_((static_cast<std::size_t>(size) + 63) / 64, 0) {}

    void mark(int slot) { words_[word(slot)] |= bit(slot); }
    void unmark(int slot) { words_[word(slot)] &= ~bit(slot); }
    bool marked(int slot) const { return (words_[word(slot)] & bit(slot)) != 0; }
    // The first marked slot at or after `from`; -1 when there is none.
    int next(int from) const {
        if (from < 0) from = 0;
        std::size_t w = word(from);
        if (w >= words_.size()) return -1;
        uint64_t bits = words_[w] & (~uint64_t(0) << (from & 63));
        while (bits == 0) {
            if (++w == words_.size()) return -1;
            bits = words_[w];
        }
        return static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
    }

private:
    static std::size_t word(int slot) { return static_cast<std::size_t>(slot) >> 6; }
    static uint64_t bit(int slot) { return uint64_t(1) << (slot & 63); }
    std::vector<uint64_t> words_;
};

}  // namespace app
