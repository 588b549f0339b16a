#pragma once
// Field readers for the records the game objects save: objects keyed "0",
// "1", ..., ints that may be any JSON number (truncated) or a boolean, and
// flags that must be booleans. Each reader answers false and leaves the
// output alone when the value is missing or of another type.
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

namespace obj {

// The member keyed to_string(i) of an object, or null.
const nlohmann::json* recordMember(const nlohmann::json& object, std::size_t i);
// An int from a number (a float is truncated; one outside the int range fails) or a boolean.
bool readRecordInt(const nlohmann::json& record, const char* key, int& out);
bool readRecordBool(const nlohmann::json& record, const char* key, bool& out);
bool readRecordString(const nlohmann::json& record, const char* key, std::string& out);
// The value itself as an int, by the same rule.
bool recordIntValue(const nlohmann::json& value, int& out);
// A warning in the game's log about a record that was skipped.
void logRecordProblem(const std::string& text);

}  // namespace obj
