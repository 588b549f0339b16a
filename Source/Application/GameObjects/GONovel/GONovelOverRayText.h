#pragma once
// A page of novel text revealed one character every 3 frames. The overlay
// draws its lines over a translucent panel that covers the screen; the text box
// (GONovelText) builds on the same page. Position is an offset from the normal place.
#include <string>
#include <vector>

#include "Application/GameObjects/GameObject/GameObject.h"

namespace act {
class EventAreaSceneCounterAction;
}

namespace obj {

struct NovelTextLine {
    unsigned int colour = 0;
    std::string text;
};

class GONovelOverRayText : public GameObject {
public:
    // Line indexes come from scripts; at or past this many a line is refused.
    static constexpr int kMaxLines = 64;

    GONovelOverRayText(GameMasterHandler* handler, const act::EventAreaSceneCounterAction* counter)
        : GONovelOverRayText(handler, counter, 8) {}

    // Shown, revealing again from the first line.
    void activate() override;
    void update() override;
    void draw() override;

    bool isTyping() const { return typing_; }
    // Every line at once; the next typing step ends the typing.
    void revealAll();
    // Shown; once every line has been revealed, reveals again from the start line.
    void show(int startLine);
    // The text of a line, drawn in white.
    virtual void setLine(int index, std::string text);
    void setColour(int index, int r, int g, int b);
    void setName(std::string name) { name_.text = std::move(name); }

    const NovelTextLine& getName() const { return name_; }
    const std::vector<NovelTextLine>& getSourceLines() const { return sourceLines_; }
    const std::vector<NovelTextLine>& getDisplayedLines() const { return displayedLines_; }
    int getCurrentLine() const { return currentLine_; }
    int getCharactersShown() const { return charactersShown_; }

protected:
    GONovelOverRayText(GameMasterHandler* handler, const act::EventAreaSceneCounterAction* counter, int lines);

    // Grows every list to hold the line; false (and a log line) for an index outside the cap.
    bool reachLine(int index);
    // The source text of a line; false for a refused index.
    bool setLineText(int index, std::string text);
    // Empties the page back to `lines` empty lines.
    void clearLines(int lines);
    // The page-turn symbol waits for the player: hidden while typing or auto-skipping.
    void drawTurnSymbol(float x, float y) const;
    int serifFont() const;

    NovelTextLine name_;

private:
    void typingStep();

    const act::EventAreaSceneCounterAction* counter_;
    std::vector<NovelTextLine> sourceLines_;
    std::vector<NovelTextLine> displayedLines_;
    bool typing_ = false;
    int currentLine_ = 0;
    int charactersShown_ = 0;
};

}  // namespace obj
