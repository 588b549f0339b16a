#pragma once
// Reads one scene body of an event script into the editor's items: one item per line that begins
// with a call of the novel function list, in text order; other lines are kept as they stand.
#include <string>
#include <vector>

#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncodeList.h"

namespace act {

struct NovelSceneItem {
    std::string label;
    std::string callHead;  // empty for a new item and for calls of functions without argument labels
    std::vector<std::string> argumentLabels;
    std::vector<std::string> argumentValues;
    std::vector<NovelFunctionArgument> arguments;
    bool ansiText = false;
    bool multiLine = false;
    std::vector<bool> requiredArguments;
    int category = 0;
};

class NovelFunctionEncoder {
public:
    void parse(const std::string& sceneText);
    std::vector<NovelSceneItem> items() const { return items_; }
    // One per item of the last parse: the call name and its argument text as written.
    std::vector<std::string> callTexts() const { return callTexts_; }
    // Lines of the last parse that hold no recognised call, verbatim, in their order.
    std::vector<std::string> otherLines() const { return otherLines_; }
    int addNewItem();

    // The list index of the entry whose call head begins the line (after at most one tab), or -1.
    static int entryAtLineStart(const std::string& text, std::size_t lineStart);
    // The argument values of a call's text between its outer parentheses: split at the commas that
    // stand outside quotes and parentheses, blanks outside quotes dropped, quoted texts unescaped.
    static std::vector<std::string> splitArguments(const std::string& inner);
    // Removes every "word(...)" wrapper, keeping what it encloses.
    static std::string unwrap(const std::string& word, std::string value);

private:
    std::vector<NovelSceneItem> items_;
    std::vector<std::string> callTexts_;
    std::vector<std::string> otherLines_;
};

}  // namespace act
