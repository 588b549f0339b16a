#pragma once
// The layout of an event script as the novel editor writes it: a function header, the character
// tag block, "\n\tScene(n)" sections with one tab-indented call per line, and the closing "end".
// Pure functions on the text; a refused change gives no value and leaves the text to the caller.
#include <optional>
#include <string>
#include <vector>

namespace act {

struct SceneSection {
    int start = 0;   // first character of the body, just after the header's ")"
    int length = 0;  // up to the "\n" of the next header, or up to the closing "end"
    bool found = false;
};

class NovelScriptText {
public:
    static std::string sceneHeader(int scene);  // "\n\tScene(<scene>)"
    // The function's closing "end": the last whole-word "end" of the text, or npos.
    static std::size_t closingEnd(const std::string& text);
    static int sceneCount(const std::string& text);
    static SceneSection findScene(const std::string& text, int scene);
    static std::string body(const std::string& text, const SceneSection& section);

    // Replaces the body that starts at `start` by "\n" + body; refused when the section runs
    // to the end of the function and the text has no closing "end".
    static std::optional<std::string> replaceSceneBody(const std::string& text, int start,
                                                       const std::string& body);
    // Numbers the headers from `from` on consecutively, beginning with `first`.
    static std::string renumberScenes(std::string text, int first, std::size_t from);
    // Inserts scene typed+1 after the current section (optionally a copy of its body) and moves the
    // later scenes up by one.
    static std::optional<std::string> addScene(const std::string& text, int typedScene,
                                               const SceneSection& current, bool duplicate);
    static std::string duplicateSceneBody(const std::string& text, int typedScene);
    // Removes the current section with its header and moves the later scenes down; the only scene
    // of a text is never removed.
    static std::optional<std::string> deleteScene(const std::string& text, const SceneSection& current,
                                                  int typedScene);

    // A scene's lines in the function list's order, each recognised call as "\t" + call text,
    // then the lines it does not recognise as they stand, joined by "\n".
    static std::string orderSceneLines(const std::vector<std::string>& lines);

    // A call as the item editor writes it; values are already in their written form.
    static std::string buildCallText(const std::string& callHead, bool multiLine,
                                     const std::vector<std::string>& values);
    // A text argument between double quotes, with "\" and the quote escaped.
    static std::string quoteText(const std::string& text);
};

}  // namespace act
