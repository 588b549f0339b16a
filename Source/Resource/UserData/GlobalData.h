#pragma once
// The global progress document (unlocked help pages, score history).
#include <nlohmann/json.hpp>

#include "Resource/Resource.h"

namespace res {

class GlobalData : public Resource {
public:
    const nlohmann::json& getDocument() const { return document_; }
    nlohmann::json& getDocument() { return document_; }

private:
    nlohmann::json document_;
};

}  // namespace res
