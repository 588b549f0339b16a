#pragma once
// The novel editor's vocabulary: every event-script call it recognises in a scene and can write.
#include <string>
#include <vector>

namespace act {

struct NovelFunctionArgument {
    int kind = 0;  // 0 none, 1 placeholder, 2 choice, 3 character tag, 4 number, 5 quoted text
    std::vector<std::string> choiceLabels;
    std::vector<std::string> choiceValues;  // written into the call, parallel to the labels
};

struct NovelFunctionEntry {
    std::string callHead;  // the Lua call name and "("
    std::string label;
    std::vector<std::string> argumentLabels;
    std::vector<NovelFunctionArgument> arguments;
    bool utf8Text = false;
    bool multiLine = false;
    std::vector<bool> requiredArguments;
    int category = 0;
};

class NovelFunctionEncodeList {
public:
    // Clears the list and registers its 81 entries, snapshotting the choice lists of other tables.
    static void build();
    // Appends an entry under the current category; a broken count invariant ends the program.
    static void add(const std::string& name, const std::string& label, std::vector<std::string> argumentLabels,
                    std::vector<NovelFunctionArgument> arguments, bool utf8Text, bool multiLine,
                    std::vector<bool> requiredArguments);
    static const std::vector<NovelFunctionEntry>& entries();
    static void setCategory(int category);
};

}  // namespace act
