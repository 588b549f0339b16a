#include "Resource/UserData/ConfigData.h"

namespace res {

void ConfigData::load() { document_ = readDocument("config", isWellFormed); }

bool ConfigData::save(nlohmann::json document) { return writeDocument("config", document); }

bool ConfigData::isWellFormed(const nlohmann::json& document) {
    if (!document.is_object()) return false;
    for (const char* key : {"bgm_vol", "se_vol", "window_size", "enable_post_effect"}) {
        const auto it = document.find(key);
        if (it != document.end() && !it->is_number()) return false;
    }
    const auto keys = document.find("key_config");
    return keys == document.end() || keys->is_null() || keys->is_object();
}

}  // namespace res
