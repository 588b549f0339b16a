#pragma once
// The user's configuration document ("bgm_vol", "se_vol", "window_size",
// "enable_post_effect", "key_config").
#include <nlohmann/json.hpp>

#include "Resource/UserData/SaveData.h"

namespace res {

class ConfigData : public SaveData {
public:
    void load() override;

    const nlohmann::json& getDocument() const { return document_; }
    nlohmann::json& getDocument() { return document_; }
    // Writes the given copy as the configuration file; `document` stays as it is.
    bool save(nlohmann::json document);

    // An object whose known keys hold values of their own types.
    static bool isWellFormed(const nlohmann::json& document);

private:
    nlohmann::json document_;
};

}  // namespace res
