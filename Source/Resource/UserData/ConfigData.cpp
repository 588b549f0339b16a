/*
 * Loads and writes the configuration document through the SaveData helpers, with isWellFormed as
 * the gate when the file is read. The static readers let callers pull numbers out of a document,
 * even a hand-edited one, without assuming its types.
 */
#include "Resource/UserData/ConfigData.h"

#include <algorithm>

namespace res {

// A missing or refused file leaves document_ null, and readInt then gives every fallback.
void ConfigData::load() { document_ = readDocument("config", isWellFormed); }

bool ConfigData::save(nlohmann::json document) { return writeDocument("config", document); }

int ConfigData::readInt(const nlohmann::json& document, const char* key, int fallback) {
    if (!document.is_object()) return fallback;
    const auto it = document.find(key);
    if (it == document.end() || !it->is_number()) return fallback;
    // Clamped first: a hand-edited file may hold any number.
    return static_cast<int>(std::clamp(it->get<double>(), -1e9, 1e9));
}

bool ConfigData::isEmpty(const nlohmann::json& document) {
    return document.is_null() || ((document.is_object() || document.is_array()) && document.empty());
}

bool ConfigData::isWellFormed(const nlohmann::json& document) {
    if (!document.is_object()) return false;
    // An absent key passes; a key that is present with the wrong type refuses the whole document.
    for (const char* key : {"bgm_vol", "se_vol", "window_size", "enable_post_effect"}) {
        const auto it = document.find(key);
        if (it != document.end() && !it->is_number()) return false;
    }
    const auto keys = document.find("key_config");
    return keys == document.end() || keys->is_null() || keys->is_object();
}

}  // namespace res
