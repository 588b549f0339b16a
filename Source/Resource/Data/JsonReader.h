#pragma once
// The one reader of JSON text for every file the game reads (data lists and user data).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace res {

// Deepest nesting of arrays and objects a document may have. No file of the game comes
// near it; a deeper one is refused before it is built, as copying and writing a
// document recurse through its levels.
constexpr int kMaxJsonDepth = 256;

// The document of a whole JSON text, or a discarded value when the text does not parse
// or nests deeper than kMaxJsonDepth; *why then says why, with the byte where reading stopped.
nlohmann::json readJson(std::string_view text, std::string* why = nullptr);

}  // namespace res
