#pragma once
// Handle tables of the model runtime. A handle is a non-negative int: bits
// 26-30 the type, bits 18-25 a check value stored with the record, bits 0-17
// the slot. A record can be marked as loading; lookups refuse it then.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace mv1 {

template <class T>
class HandleTable {
public:
    static constexpr int kMaxHandles = 0x8000;

    HandleTable(int type, const char* name) : type_(type), name_(name) {}

    // A new empty record; -1 when the table is full.
    int create(std::shared_ptr<T> record, std::string* error = nullptr) {
        int slot = -1;
        for (size_t i = 0; i < slots_.size(); ++i)
            if (!slots_[i].record) {
                slot = int(i);
                break;
            }
        if (slot < 0) {
            if (int(slots_.size()) >= kMaxHandles) {
                if (error)
                    *error = std::string(name_) + "ハンドルの数が限界数( " + std::to_string(kMaxHandles) +
                             " )に達していて新たなハンドルを作成できません";
                return -1;
            }
            slot = int(slots_.size());
            slots_.emplace_back();
        }
        Slot& s = slots_[slot];
        s.check = uint8_t(s.check + 1);
        s.record = std::move(record);
        s.loading = false;
        ++live_;
        return (type_ << 26) | (int(s.check) << 18) | slot;
    }

    // The record, or null for a handle that is negative, of another type, out
    // of range, empty, stale or (unless allowLoading) still loading.
    T* get(int handle, bool allowLoading = false) const {
        const Slot* s = find(handle);
        if (!s || (s->loading && !allowLoading)) return nullptr;
        return s->record.get();
    }
    std::shared_ptr<T> shared(int handle) const {
        const Slot* s = find(handle);
        return s && !s->loading ? s->record : nullptr;
    }
    bool setLoading(int handle, bool loading) {
        Slot* s = const_cast<Slot*>(find(handle));
        if (!s) return false;
        s->loading = loading;
        return true;
    }
    bool isLoading(int handle) const {
        const Slot* s = find(handle);
        return s && s->loading;
    }
    // Takes the record out of the table; null when the handle names nothing.
    std::shared_ptr<T> release(int handle) {
        Slot* s = const_cast<Slot*>(find(handle));
        if (!s) return nullptr;
        --live_;
        return std::move(s->record);
    }
    std::vector<int> handles() const {
        std::vector<int> out;
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].record) out.push_back((type_ << 26) | (int(slots_[i].check) << 18) | int(i));
        return out;
    }
    int count() const { return live_; }

private:
    struct Slot {
        std::shared_ptr<T> record;
        uint8_t check = 0;
        bool loading = false;
    };
    const Slot* find(int handle) const {
        if (handle < 0 || ((handle >> 26) & 31) != type_) return nullptr;
        const size_t slot = size_t(handle & 0x3FFFF);
        if (slot >= slots_.size() || !slots_[slot].record) return nullptr;
        if (uint8_t((handle >> 18) & 0xFF) != slots_[slot].check) return nullptr;
        return &slots_[slot];
    }

    int type_;
    const char* name_;
    std::vector<Slot> slots_;
    int live_ = 0;
};

}  // namespace mv1
