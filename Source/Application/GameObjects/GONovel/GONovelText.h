#pragma once
// The text box at the bottom of the screen: a window picture, the speaker's
// name and four lines revealed like the overlay's.
#include "Application/GameObjects/GONovel/GONovelOverRayText.h"

namespace obj {

class GONovelText : public GONovelOverRayText {
public:
    GONovelText(GameMasterHandler* handler, const act::EventAreaSceneCounterAction* counter)
        : GONovelOverRayText(handler, counter, 4) {}

    void draw() override;

    // The text of a line; its colour stays.
    void setLine(int index, std::string text) override { setLineText(index, std::move(text)); }
    // Hidden and emptied back to four empty lines.
    void hideBox();
    // 1 and 2 pick the second and third window pictures, anything else the first.
    void setWindowStyle(int style) { windowStyle_ = style; }
    int getWindowStyle() const { return windowStyle_; }
    void setNameColour(int r, int g, int b);

private:
    int windowStyle_ = 0;
};

}  // namespace obj
