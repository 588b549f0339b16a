#pragma once
// Protected texts travel through Lua scripts as numbered placeholders "uuid[N]".
#include <span>
#include <string>
#include <string_view>

namespace app {

// Placeholders back to their texts.
std::string replaceUuids(const std::string& text);
// Texts to their placeholders.
std::string encodeUuids(const std::string& text);

// The same over a given table.
std::string replaceUuids(const std::string& text, std::span<const std::string_view> table);
std::string encodeUuids(const std::string& text, std::span<const std::string_view> table);

}  // namespace app
