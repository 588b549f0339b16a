#pragma once
// The user's configuration document ("bgm_vol", "se_vol", "window_size",
// "enable_post_effect", "key_config").
#include <nlohmann/json.hpp>

#include "Resource/UserData/SaveData.h"

namespace res {

class ConfigData : public SaveData {
public:
    // The settings' values after a reset, and what a document without them means.
    static constexpr int kDefaultBgmVolume = 100;
    static constexpr int kDefaultSeVolume = 100;
    static constexpr int kDefaultWindowSize = 1;
    static constexpr int kDefaultPostEffect = 0;

    void load() override;

    const nlohmann::json& getDocument() const { return document_; }
    nlohmann::json& getDocument() { return document_; }
    // Writes the given copy as the configuration file; `document` stays as it is.
    bool save(nlohmann::json document);

    // The integer of member `key` (towards zero, within +-1e9), or `fallback`
    // when the document has no such member or it is no number.
    static int readInt(const nlohmann::json& document, const char* key, int fallback);
    // Null, or an object or array without members.
    static bool isEmpty(const nlohmann::json& document);

    // An object whose known keys hold values of their own types.
    static bool isWellFormed(const nlohmann::json& document);

private:
    nlohmann::json document_;
};

}  // namespace res
