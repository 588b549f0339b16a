#pragma once
// The character tag block at the top of an event script's function: "\tTAG = i" per tag, then
// "\tID_MAX = <last tag>".
#include <optional>
#include <string>
#include <vector>

namespace act {

class NovelCharaTagEncoder {
public:
    std::string encode() const;
    // The text with its tag block replaced; refused without a function header or without the
    // "\tScene(0)" that ends the block.
    std::optional<std::string> apply(const std::string& text);
    // Replaces the tags by the names of the text's block; keeps them without a function header.
    void parse(const std::string& text);

    std::vector<std::string>& tags() { return tags_; }
    const std::vector<std::string>& tags() const { return tags_; }

    static bool isIdentifier(const std::string& name);

private:
    std::vector<std::string> tags_;
    std::string text_;
};

}  // namespace act
