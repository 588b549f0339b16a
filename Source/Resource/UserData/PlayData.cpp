#include "Resource/UserData/PlayData.h"
#include "Common/Log.h"

#include <cstdio>
#include <string>

namespace res {

namespace {

std::string slotName(int slot) { return "play_" + std::to_string(slot); }

bool isPlayDocument(const nlohmann::json& document) { return document.is_object(); }

}  // namespace

void PlayData::load() {
    for (int i = 0; i < kSlots; ++i) {
        nlohmann::json document = readDocument(slotName(i), isPlayDocument);
        if (!document.is_null()) slots_[static_cast<size_t>(i)] = std::move(document);
    }
}

const nlohmann::json& PlayData::getSlot(int slot) const {
    static const nlohmann::json none;
    return slot >= 0 && slot < kSlots ? slots_[static_cast<size_t>(slot)] : none;
}

bool PlayData::save(const nlohmann::json& document, int slot) {
    if (slot < 0 || slot >= kSlots) {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Resource, "no play slot %d", slot);
        return false;
    }
    const bool written = writeDocument(slotName(slot), document);
    slots_[static_cast<size_t>(slot)] = document;
    return written;
}

}  // namespace res
