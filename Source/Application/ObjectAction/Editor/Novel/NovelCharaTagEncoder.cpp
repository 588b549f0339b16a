/*
 * Reads and rewrites the tag block of an event script. parse takes the tag names from the "NAME =
 * ..." lines between the function header's ")" and ID_MAX. tags() lets the caller edit them, and
 * encode renders them back, numbered from 0. apply splices that rendering into a text in place of
 * everything between the header and "\tScene(0)". isIdentifier checks whether a candidate name is
 * usable.
 */
#include "Application/ObjectAction/Editor/Novel/NovelCharaTagEncoder.h"

#include <algorithm>

namespace act {
namespace {

void removeAll(std::string& text, std::string_view pattern) {
    // Each pass removes the first remaining occurrence and searches again from the start, until
    // none is left.
    for (std::size_t p = text.find(pattern); p != std::string::npos; p = text.find(pattern)) text.erase(p, pattern.size());
}

// Position just after the ")" of the function header, or npos.
std::size_t afterHeader(const std::string& text) {
    // Only the first "function" in the text counts, and the header ends at the first ")" after it.
    const std::size_t f = text.find("function");
    if (f == std::string::npos) return std::string::npos;
    const std::size_t close = text.find(')', f);
    return close == std::string::npos ? std::string::npos : close + 1;
}

}  // namespace

std::string NovelCharaTagEncoder::encode() const {
    std::string out = "\n";
    // Example: tags {"A","B"} give "\n\tA = 0\n\tB = 1\n\tID_MAX = B\n"; no tags give "\n\tID_MAX
    // = 0\n".
    for (std::size_t i = 0; i < tags_.size(); ++i) out += "\t" + tags_[i] + " = " + std::to_string(i) + "\n";
    return out + "\tID_MAX = " + (tags_.empty() ? std::string("0") : tags_.back()) + "\n";
}

std::optional<std::string> NovelCharaTagEncoder::apply(const std::string& text) {
    text_ = text;
    const std::size_t a = afterHeader(text);
    if (a == std::string::npos) return std::nullopt;
    // "\tScene(0)" is looked for only after the header, and the leading tab is part of the match.
    const std::size_t scene0 = text.find("\tScene(0)", a);
    if (scene0 == std::string::npos) return std::nullopt;
    std::string out = text;
    // Everything from the header's end up to Scene(0) is replaced, including the old ID_MAX line
    // and any blank lines. The Scene(0) line keeps its tab.
    out.erase(a, scene0 - a);
    out.insert(a, encode());
    return out;
}

void NovelCharaTagEncoder::parse(const std::string& text) {
    text_ = text;
    const std::size_t a = afterHeader(text);
    if (a != std::string::npos) {
        const std::size_t idMax = text.find("ID_MAX");
        // If ID_MAX is missing or lies before the header, the chunk runs to the end of the text,
        // so every "=" line after the header becomes a tag.
        std::string chunk = idMax == std::string::npos || idMax < a ? text.substr(a) : text.substr(a, idMax - a);
        tags_.clear();
        // Each pass takes the text before the first "=" as a name and strips tabs, newlines, CRs
        // and spaces from it. It then drops the chunk up to the end of that line but keeps the
        // "\n". Example: "\n\tA = 0\n\tB = 1\n" yields A, then B.
        for (std::size_t eq = chunk.find('='); eq != std::string::npos; eq = chunk.find('=')) {
            std::string name = chunk.substr(0, eq);
            for (std::string_view blank : {"\t", "\n", "\r", " "}) removeAll(name, blank);
            tags_.push_back(name);
            const std::size_t lineEnd = chunk.find('\n', eq);
            chunk.erase(0, lineEnd == std::string::npos ? chunk.size() : lineEnd);
        }
    }
    // This also runs when there is no header, removing any ID_MAX entry from the kept tags.
    std::erase_if(tags_, [](const std::string& tag) { return tag.find("ID_MAX") != std::string::npos; });
}

bool NovelCharaTagEncoder::isIdentifier(const std::string& name) {
    // An empty name or one with a leading digit is rejected, and so is any of the 22 Lua reserved
    // words in the list.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    static const char* const kKeywords[] = {"and",  "break", "do",  "else", "elseif", "end",    "false", "for",
                                            "function", "goto", "if", "in", "local", "nil",   "not",   "or",
                                            "repeat", "return", "then", "true", "until", "while"};
    for (const char* keyword : kKeywords)
        if (name == keyword) return false;
    // Only ASCII letters, digits and underscore pass, so any name with a non-ASCII character is
    // rejected.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

}  // namespace act
