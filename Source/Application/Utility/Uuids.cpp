/*
 * Swaps texts and their numbered placeholders in both directions. It repeats passes over the whole
 * table until a pass changes nothing, since each pass replaces only the first occurrence of each
 * entry: "abc abc" with entry 0 "abc" encodes first as "uuid[0] abc" and then as "uuid[0]
 * uuid[0]". The closing bracket keeps "uuid[1]" from matching inside "uuid[10]".
 */
#include "Application/Utility/Uuids.h"

#include "Application/Vocabulary/UuidStrings.h"

namespace app {

namespace {

std::string placeholder(std::size_t n) { return "uuid[" + std::to_string(n) + "]"; }

bool replaceFirst(std::string& text, std::string_view from, std::string_view to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    return true;
}

// Passes of one first-occurrence swap per entry, repeated until one changes nothing.
template <class Swap>
std::string passes(const std::string& text, std::span<const std::string_view> table, Swap swap) {
    std::string result = text;
    // An empty table skips the loop entirely and returns the text unchanged.
    bool changed = !table.empty();
    while (changed) {
        changed = false;
        for (std::size_t n = 0; n < table.size(); ++n)
            if (swap(result, n)) changed = true;
    }
    return result;
}

}  // namespace

std::string replaceUuids(const std::string& text, std::span<const std::string_view> table) {
    return passes(text, table, [&](std::string& s, std::size_t n) { return replaceFirst(s, placeholder(n), table[n]); });
}

std::string encodeUuids(const std::string& text, std::span<const std::string_view> table) {
    // An empty entry would match everywhere and never finish.
    return passes(text, table, [&](std::string& s, std::size_t n) {
        return !table[n].empty() && replaceFirst(s, table[n], placeholder(n));
    });
}

std::string replaceUuids(const std::string& text) { return replaceUuids(text, UUID_STRINGS); }
std::string encodeUuids(const std::string& text) { return encodeUuids(text, UUID_STRINGS); }

}  // namespace app
