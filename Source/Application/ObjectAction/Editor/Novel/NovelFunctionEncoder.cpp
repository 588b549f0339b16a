/*
 * Turns a scene body into NovelSceneItem records, one line at a time. entryAtLineStart matches the
 * start of each line against the encode list's call heads, matchingParen finds the call's closing
 * parenthesis, and splitArguments and unwrap turn the text between the parentheses into argument
 * values. parse rebuilds items_, callTexts_ and otherLines_ together on each call, so all three
 * describe the same text, and callTexts_ gets one entry per item. The encode list must be built
 * first, because matching and addNewItem both read it.
 */
#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncoder.h"

namespace act {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// An empty range (from >= to) counts as blank.
bool blankOnly(const std::string& text, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (!isBlank(text[i])) return false;
    return true;
}

// The ")" that closes the "(" at `open`, skipping quoted texts; npos when it never closes.
std::size_t matchingParen(const std::string& text, std::size_t open) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            // A backslash inside quotes skips the next character, so an escaped quote such as \"
            // does not end the quoted text.
            if (c == '\\') ++i;
            else if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

int NovelFunctionEncoder::entryAtLineStart(const std::string& text, std::size_t lineStart) {
    std::size_t p = lineStart;
    // Only one leading tab is skipped, so a line indented with two tabs or with spaces matches no
    // entry.
    if (p < text.size() && text[p] == '\t') ++p;
    const std::vector<NovelFunctionEntry>& list = NovelFunctionEncodeList::entries();
    // The first matching entry in list order wins, so a head that is a prefix of a later head
    // hides the later one.
    for (std::size_t e = 0; e < list.size(); ++e)
        if (text.compare(p, list[e].callHead.size(), list[e].callHead) == 0) return static_cast<int>(e);
    return -1;
}

std::vector<std::string> NovelFunctionEncoder::splitArguments(const std::string& inner) {
    // Starts with one empty value, so an empty inner text gives one empty value and "a," gives "a"
    // and "".
    std::vector<std::string> values(1);
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        const char c = inner[i];
        if (quote) {
            if (c == quote) {
                quote = 0;
            } else if (c == '\\' && i + 1 < inner.size()) {
                const char next = inner[++i];
                values.back() += next == 'n' ? '\n' : next;
            } else {
                values.back() += c;
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == ',' && depth == 0) {
            values.emplace_back();
        } else if (!isBlank(c)) {
            if (c == '(') ++depth;
            if (c == ')') --depth;
            values.back() += c;
        }
    }
    return values;
}

std::string NovelFunctionEncoder::unwrap(const std::string& word, std::string value) {
    // Each pass removes the first occurrence of the word until none is left. For example, with
    // word "index" and value "index(3)", a=0 and e=7, the inner text runs from 6 to 7 and is "3",
    // and the value becomes "3".
    for (std::size_t a = value.find(word); a != std::string::npos; a = value.find(word)) {
        const std::size_t e = value.find(')', a);
        // The +1 steps over the "(" after the word, and min keeps the start inside the value when
        // the word ends it.
        const std::size_t innerStart = std::min(value.size(), a + word.size() + 1);
        const std::size_t innerEnd = e == std::string::npos ? value.size() : e;
        const std::string inner = innerEnd > innerStart ? value.substr(innerStart, innerEnd - innerStart) : "";
        value.erase(a, e == std::string::npos ? std::string::npos : e - a + 1);
        value.insert(a, inner);
    }
    return value;
}

void NovelFunctionEncoder::parse(const std::string& sceneText) {
    items_.clear();
    callTexts_.clear();
    otherLines_.clear();
    const std::vector<NovelFunctionEntry>& list = NovelFunctionEncodeList::entries();
    std::size_t pos = 0;
    while (pos < sceneText.size()) {
        std::size_t lineEnd = sceneText.find('\n', pos);
        if (lineEnd == std::string::npos) lineEnd = sceneText.size();
        const int index = entryAtLineStart(sceneText, pos);
        if (index < 0) {
            // Blank lines are dropped and are not kept in otherLines_.
            if (!blankOnly(sceneText, pos, lineEnd)) otherLines_.push_back(sceneText.substr(pos, lineEnd - pos));
            pos = lineEnd + 1;
            continue;
        }
        const NovelFunctionEntry& entry = list[static_cast<std::size_t>(index)];
        const std::size_t open = sceneText.find('(', pos);
        std::size_t close = matchingParen(sceneText, open);
        // An unclosed call runs to the end of the text, so the whole rest of the text becomes its
        // argument text.
        if (close == std::string::npos) close = sceneText.size() - 1;
        // The call's line ends after its ")"; text behind it makes the line one we keep as it stands.
        std::size_t callLineEnd = sceneText.find('\n', close);
        if (callLineEnd == std::string::npos) callLineEnd = sceneText.size();
        if (!blankOnly(sceneText, close + 1, callLineEnd)) {
            // Only the first line is kept. If the call spans several lines, its later lines are
            // then scanned as lines of their own.
            otherLines_.push_back(sceneText.substr(pos, lineEnd - pos));
            pos = lineEnd + 1;
            continue;
        }
        // The call name is the head without its trailing "(".
        const std::string name = entry.callHead.substr(0, entry.callHead.size() - 1);
        NovelSceneItem item;
        item.label = entry.label;
        // Such a call always gets the text name() whatever arguments were written, and its item
        // gets one empty label and one empty value.
        if (entry.argumentLabels.empty()) {
            item.argumentLabels = {""};
            item.argumentValues = {""};
            callTexts_.push_back(name + "()");
        } else {
            const std::string argumentText = sceneText.substr(open, close + 1 - open);
            callTexts_.push_back(name + argumentText);
            // closed is false only when the call never closed and the text does not end in ")". In
            // that case only the "(" is cut off.
            const bool closed = argumentText.size() >= 2 && argumentText.back() == ')';
            const std::string inner = argumentText.substr(1, argumentText.size() - (closed ? 2 : 1));
            for (std::string value : splitArguments(inner))
                item.argumentValues.push_back(unwrap("index", unwrap("name_", std::move(value))));
            item.callHead = entry.callHead;
            item.argumentLabels = entry.argumentLabels;
            item.arguments = entry.arguments;
            item.ansiText = !entry.utf8Text;
            item.requiredArguments = entry.requiredArguments;
            item.category = entry.category;
        }
        items_.push_back(std::move(item));
        // Parsing resumes after the line that holds the ")", so a call spread over several lines
        // is taken as one.
        pos = callLineEnd + 1;
    }
}

int NovelFunctionEncoder::addNewItem() {
    // A new item always starts as the first list entry. at() throws std::out_of_range when the
    // list is empty.
    const NovelFunctionEntry& entry = NovelFunctionEncodeList::entries().at(0);
    NovelSceneItem item;
    item.label = entry.label;
    item.argumentLabels = entry.argumentLabels;
    // There is one empty value per argument label. callHead, category and the text flags keep
    // their defaults.
    item.argumentValues.assign(entry.argumentLabels.size(), "");
    item.arguments = entry.arguments;
    item.requiredArguments = entry.requiredArguments;
    items_.push_back(std::move(item));
    return static_cast<int>(items_.size()) - 1;
}

}  // namespace act
