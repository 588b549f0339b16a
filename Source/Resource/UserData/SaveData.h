#pragma once
// Base of the user-data resources: one JSON document per file under
// ./userdata/, dumped with an indent of 4 and scrambled with a repeating key.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Resource/Resource.h"

namespace res {

class SaveData : public Resource {
public:
    // XOR with the repeating key; its own inverse.
    static std::string scramble(const std::string& text);

protected:
    // The document of file `name`, or null when there is none. A file that
    // does not parse, or whose document `wellFormed` refuses, also gives null;
    // it is moved aside to <name>.bad so nothing is lost, and `damaged`
    // (when given) says so.
    static nlohmann::json readDocument(const std::string& name,
                                       const std::function<bool(const nlohmann::json&)>& wellFormed,
                                       bool* damaged = nullptr);
    // Writes the document as file `name`; false (and a log line) on failure.
    static bool writeDocument(const std::string& name, const nlohmann::json& document);
};

}  // namespace res
