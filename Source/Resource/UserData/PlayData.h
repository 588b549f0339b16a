#pragma once
// The play documents: the game being played and the three save slots.
#include <array>

#include <nlohmann/json.hpp>

#include "Resource/UserData/SaveData.h"

namespace res {

class PlayData : public SaveData {
public:
    static constexpr int kSlots = 3;

    void load() override;

    nlohmann::json& getCurrent() { return current_; }
    const nlohmann::json& getCurrent() const { return current_; }
    void setCurrent(nlohmann::json document) { current_ = std::move(document); }
    const nlohmann::json& getSlot(int slot) const;
    // The slot's file was there but its document could not be used: it reads
    // as null, cannot be chosen and shows as damaged until a save replaces it.
    bool isDamaged(int slot) const;
    // Writes the document as slot `slot` (0-2) and keeps a copy of it there. A failed
    // write (false) leaves the slot and its damaged flag as they were.
    bool save(const nlohmann::json& document, int slot);

private:
    nlohmann::json current_;
    std::array<nlohmann::json, kSlots> slots_;
    std::array<bool, kSlots> damaged_{};
};

}  // namespace res
