/*
 * Keeps two parallel line lists, the script's source text and the part shown so far, plus a typing
 * cursor made of a line index and a character count. Every third counted frame, update runs a
 * typing step: it rebuilds the current line from its first characters and moves to the next line
 * once the shown text matches the source. setLine, setColour and show edit the lists and the
 * cursor, and both lists grow together up to kMaxLines. Draw puts a translucent panel, the shown
 * lines and a page-turn symbol on screen.
 */
#include "Application/GameObjects/GONovel/GONovelOverRayText.h"

#include <cmath>

#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Resource/Images/FontImage.h"
#include "Resource/Images/NovelImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

namespace {
const unsigned int kWhite = 0xFFFFFF;
}

GONovelOverRayText::GONovelOverRayText(GameMasterHandler* handler, const act::EventAreaSceneCounterAction* counter,
                                       int lines)
    : GameObject(handler), counter_(counter) {
    // The name starts white; the overlay's own draw never shows it.
    name_.colour = kWhite;
    // Both lists start with `lines` empty lines: 8 for the overlay and 4 for the text box.
    clearLines(lines);
}

void GONovelOverRayText::activate() {
    setActive(true);
    // Shown text is not cleared here; the next typing step clears from the current line down.
    currentLine_ = 0;
    charactersShown_ = 0;
}

void GONovelOverRayText::update() {
    if (!isActive()) return;
    // Typing runs on counted frames 0, 3, 6, and so on.
    if (getFrameCount() % 3 == 0) typingStep();
    countFrame();
}

void GONovelOverRayText::typingStep() {
    const auto lines = static_cast<int>(sourceLines_.size());
    // Past the last line, typing ends; this is also how the typing stops after revealAll.
    if (currentLine_ >= lines) {
        typing_ = false;
        return;
    }
    typing_ = true;
    // Clears the current line and every later one, so each step rebuilds the current line and
    // lines below stay empty until the cursor reaches them.
    for (auto i = static_cast<std::size_t>(currentLine_); i < displayedLines_.size(); ++i) displayedLines_[i].text.clear();
    const auto line = static_cast<std::size_t>(currentLine_);
    const std::string& source = sourceLines_[line].text;
    // Splitting into UTF-8 characters keeps multibyte characters whole.
    const std::vector<std::string> characters = LibHelper::splitUtf8Chars(source);
    std::string& shown = displayedLines_[line].text;
    // Appends the first charactersShown_ characters. For a 3-character line, the steps show 0, 1,
    // 2 and then 3 characters, so the line completes on the fourth step, 12 frames in.
    for (std::size_t i = 0; i < characters.size() && i < static_cast<std::size_t>(charactersShown_); ++i)
        shown += characters[i];
    ++charactersShown_;
    // An empty source line matches on its first step and is passed at once.
    if (shown == source) {
        charactersShown_ = 0;
        ++currentLine_;
    }
}

void GONovelOverRayText::revealAll() {
    // Indexing displayedLines_ by the source size depends on both lists always being resized and
    // assigned together.
    for (std::size_t i = 0; i < sourceLines_.size(); ++i) displayedLines_[i].text = sourceLines_[i].text;
    // The cursor sits past the last line, so the next step sets typing_ to false.
    currentLine_ = static_cast<int>(sourceLines_.size());
}

void GONovelOverRayText::show(int startLine) {
    setActive(true);
    if (startLine < 0) {
        // The refusal comes after setActive, so the panel still appears and the cursor is left
        // untouched.
        LibHelper::writeLog("novel text: start line " + std::to_string(startLine) + " refused\n");
        return;
    }
    // The reveal restarts only when the cursor sits exactly past the last line, for example cursor
    // 4 on a 4-line page. Mid-typing, show only makes the text visible.
    if (currentLine_ == static_cast<int>(displayedLines_.size())) {
        currentLine_ = startLine;
        charactersShown_ = 0;
    }
}

bool GONovelOverRayText::reachLine(int index) {
    // With kMaxLines at 64, indexes 0 to 63 are accepted.
    if (index < 0 || index >= kMaxLines) {
        LibHelper::writeLog("novel text: line " + std::to_string(index) + " outside 0.." +
                            std::to_string(kMaxLines - 1) + "\n");
        return false;
    }
    // The lists only grow: index 5 on a 4-line page resizes both to 6, and a smaller index leaves
    // them as they are.
    const auto size = static_cast<std::size_t>(index) + 1;
    if (size > sourceLines_.size()) {
        sourceLines_.resize(size);
        displayedLines_.resize(size);
    }
    return true;
}

bool GONovelOverRayText::setLineText(int index, std::string text) {
    if (!reachLine(index)) return false;
    sourceLines_[static_cast<std::size_t>(index)].text = std::move(text);
    return true;
}

void GONovelOverRayText::setLine(int index, std::string text) {
    // The colour is set only if the text was accepted, so a refused index logs once rather than
    // twice.
    if (setLineText(index, std::move(text))) setColour(index, 255, 255, 255);
}

void GONovelOverRayText::setColour(int index, int r, int g, int b) {
    if (!reachLine(index)) return;
    // Both copies get the colour because typing copies text only, never colour.
    const unsigned int colour = LibHelper::getColor(r, g, b);
    sourceLines_[static_cast<std::size_t>(index)].colour = colour;
    displayedLines_[static_cast<std::size_t>(index)].colour = colour;
}

void GONovelOverRayText::clearLines(int lines) {
    // assign replaces both the content and the size, which drops any lines that reachLine added.
    sourceLines_.assign(static_cast<std::size_t>(lines), NovelTextLine{});
    displayedLines_.assign(static_cast<std::size_t>(lines), NovelTextLine{});
}

int GONovelOverRayText::serifFont() const {
    return getResourceList()->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getFont(res::FontImage::SERIF);
}

void GONovelOverRayText::drawTurnSymbol(float x, float y) const {
    // Auto-skip is read from the counter action each time the symbol is drawn.
    if (typing_ || act::isAutoSkip(counter_)) return;
    const int symbol = getResourceList()->at<res::NovelImage>(res::SLOT_NOVEL_IMAGE)->getTurnSymbol();
    // A bob of 10 pixels with a period of 60 frames.
    const double bob = 10.0 * std::cos(getFrameCount() * 0.10471975511966);
    LibHelper::drawRotaGraph(x, static_cast<float>(y + bob), 1.0, 0.0, symbol, 1);
}

void GONovelOverRayText::draw() {
    if (!isActive()) return;
    const float x = getX(), y = getY();
    // The panel is drawn in blend mode 1 at 120, then blending returns to normal so the lines draw
    // opaque.
    LibHelper::setDrawBlendMode(1, 120);
    LibHelper::drawBoxCentred(static_cast<int>(x + 960), static_cast<int>(y + 540), 1200, 900,
                              LibHelper::getColor(25, 25, 55), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const int font = serifFont();
    const std::vector<NovelTextLine>& lines = getDisplayedLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        LibHelper::drawString(static_cast<int>(x + 460), static_cast<int>(y + 150 + 80 * static_cast<float>(i)),
                              LibHelper::toAcp(lines[i].text), lines[i].colour, font);
    drawTurnSymbol(x + 1460, y + 900);
}

}  // namespace obj
