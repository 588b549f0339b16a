#pragma once
// Reading of one JSON data list under "/json_data/": the file is opened when
// the resource loads and parsed by its first user.
#include <string>

#include <nlohmann/json.hpp>

namespace res {

// Reads the opened file's text, parses it and closes the file. No text (or only
// blanks) gives null; a list that does not parse (readJson), or is not a JSON
// object, is reported with why and gives null too, and sets *unreadable when given.
nlohmann::json parseJsonList(int* file, const std::string& path, bool* unreadable = nullptr);
// The parsing step alone: the document of a list's text, null when empty or not an object.
nlohmann::json parseJsonText(const std::string& text, const std::string& path, bool* unreadable = nullptr);

// Null, an empty object or an empty array: a user parses before reading.
bool isEmptyDocument(const nlohmann::json& document);

}  // namespace res
