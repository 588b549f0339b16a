/*
 * Keeps the current play document and one cached document for each save slot, and each slot is
 * backed by a file named "play_0" to "play_2". load fills the slots and their damaged flags from
 * disk. save writes first and updates the cache only when the write succeeds.
 */
#include "Resource/UserData/PlayData.h"

#include <string>

#include "Common/Log.h"
#include "Resource/UserData/PlayDocument.h"

namespace res {

namespace {

std::string slotName(int slot) { return "play_" + std::to_string(slot); }

// An unused slot ({}) or a whole play document.
bool isSlotDocument(const nlohmann::json& document) {
    // An empty object passes, so a slot holding {} reads as unused rather than damaged.
    return document.is_object() && (document.empty() || isWellFormedPlayDocument(document));
}

}  // namespace

void PlayData::load() {
    for (int i = 0; i < kSlots; ++i) {
        bool damaged = false;
        nlohmann::json document = readDocument(slotName(i), isSlotDocument, &damaged);
        damaged_[static_cast<size_t>(i)] = damaged;
        // A null read (no file, or a refused one) leaves the slot as it was.
        if (!document.is_null()) slots_[static_cast<size_t>(i)] = std::move(document);
    }
}

const nlohmann::json& PlayData::getSlot(int slot) const {
    static const nlohmann::json none;
    // A slot out of range, such as -1 or 3, gets a shared null document.
    return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)] : none;
}

bool PlayData::isDamaged(int slot) const { return slot >= 0 && slot < kSlots && damaged_[static_cast<size_t>(slot)]; }

bool PlayData::save(const nlohmann::json& document, int slot) {
    if (slot < 0 || slot >= kSlots) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Resource, "no play slot %d", slot);
        return false;
    }
    // The slot stands for its file: only a document on disk replaces it.
    if (!writeDocument(slotName(slot), document)) return false;
    slots_[static_cast<size_t>(slot)] = document;
    damaged_[static_cast<size_t>(slot)] = false;
    return true;
}

}  // namespace res
