#pragma once
// The user's configuration document.
#include <nlohmann/json.hpp>

#include "Resource/Resource.h"

namespace res {

class ConfigData : public Resource {
public:
    const nlohmann::json& getDocument() const { return document_; }
    nlohmann::json& getDocument() { return document_; }

private:
    nlohmann::json document_;
};

}  // namespace res
