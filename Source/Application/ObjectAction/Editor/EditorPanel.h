#pragma once
// The right-hand form panel the event and NPC editors share: their tool bar,
// the script-name boxes and the line that tells how the last export went.
#include <string>
#include <vector>

#include "Application/UI/Toolbar/BrimoEngineToolbar.h"

namespace act {

class EditorPanel {
public:
    explicit EditorPanel(GameMasterHandler* handler) : handler_(handler), toolbar_(handler) {}

    static constexpr int kLeft = 1390, kTop = 0, kRight = 1920, kBottom = 1080;
    static constexpr int kLabelX = 1400;

    app::BrimoEngineToolbar& toolbar() { return toolbar_; }
    // Clears every widget and the script boxes.
    void clear();
    // A required, scrollable script-name box 80 px below the last one (the first at firstY).
    int addScriptBox(int firstY);
    const std::vector<int>& scriptBoxes() const { return scriptBoxIndex_; }
    std::vector<std::string> scriptNames();
    void updateScriptBoxes();
    // Every script box with its label.
    void drawScriptBoxes();

    // The panel in white at alpha 200 and its title from (1400, 10).
    void drawPanel(const std::string& title) const;
    // A black label from x 1400.
    void drawLabel(int y, const std::string& text) const;

    // A line shown for a few seconds above the position line.
    void showMessage(const std::string& text, bool failure);
    void drawMessage();

private:
    static constexpr int kMessageFrames = 300;

    GameMasterHandler* handler_;
    app::BrimoEngineToolbar toolbar_;
    std::vector<int> scriptBoxIndex_;
    std::string message_;
    bool failure_ = false;
    int messageFrames_ = 0;
};

}  // namespace act
