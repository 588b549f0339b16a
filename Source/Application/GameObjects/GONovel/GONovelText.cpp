/*
 * Draws the text box over the overlay's typed lines: a window picture chosen by style, the speaker
 * name, the shown lines starting at y+780, and the page-turn symbol. hideBox hides the box and
 * empties its page in one call.
 */
#include "Application/GameObjects/GONovel/GONovelText.h"

#include "Resource/Images/NovelImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace obj {

void GONovelText::hideBox() {
    setActive(false);
    // clearLines leaves the typing cursor as it is; activate is what resets it.
    clearLines(4);
}

void GONovelText::setNameColour(int r, int g, int b) { name_.colour = LibHelper::getColor(r, g, b); }

void GONovelText::draw() {
    if (!isActive()) return;
    const float x = getX(), y = getY();
    // Any style other than 1 or 2, such as 5 or -1, falls back to window 0.
    const int style = windowStyle_ == 1 || windowStyle_ == 2 ? windowStyle_ : 0;
    const int window = getResourceList()->at<res::NovelImage>(res::SLOT_NOVEL_IMAGE)->getTextWindow(style);
    LibHelper::drawRotaGraph(x + 960, y + 850, 1.0, 0.0, window, 1);
    const int font = serifFont();
    // Only style 1 moves the name to the right: x+1100 instead of x+480.
    const float nameOffset = windowStyle_ == 1 ? 140.0f : -480.0f;
    LibHelper::drawString(static_cast<int>(x + 960 + nameOffset), static_cast<int>(y + 700),
                          LibHelper::toAcp(name_.text), name_.colour, font);
    const std::vector<NovelTextLine>& lines = getDisplayedLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
        LibHelper::drawString(static_cast<int>(x + 460), static_cast<int>(y + 780 + 80 * static_cast<float>(i)),
                              LibHelper::toAcp(lines[i].text), lines[i].colour, font);
    drawTurnSymbol(x + 1460, y + 950);
}

}  // namespace obj
