/*
 * Keeps the form panel the editors share: a toolbar, the toolbar indices of the script-name boxes,
 * drawing helpers for the background and labels, and a message line with a frame countdown. A form
 * is rebuilt by calling clear first and then adding widgets, so scriptBoxIndex_ only names boxes
 * that exist.
 */
#include "Application/ObjectAction/Editor/EditorPanel.h"

#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

// The index list is cleared along with the widgets, because its indices would otherwise point at
// text boxes that are gone.
void EditorPanel::clear() {
    toolbar_.clearPulldowns();
    toolbar_.clearTextBoxes();
    toolbar_.clearButtons();
    scriptBoxIndex_.clear();
}

int EditorPanel::addScriptBox(int firstY) {
    // Each new box goes 80 below the last box's current Y. With firstY 690, the boxes land at 690,
    // 770 and 850.
    const int y = scriptBoxIndex_.empty() ? firstY : toolbar_.getTextBox(scriptBoxIndex_.back()).getY() + 80;
    const int index = toolbar_.addTextBox(true);
    app::ToolbarTextBox& box = toolbar_.getTextBox(index);
    box.place(1600, y);
    box.setWidth(400);
    box.setRequired(true);
    scriptBoxIndex_.push_back(index);
    return index;
}

// Names come back in the order the boxes were added; an empty box gives an empty string.
std::vector<std::string> EditorPanel::scriptNames() {
    std::vector<std::string> names;
    for (int i : scriptBoxIndex_) names.push_back(toolbar_.getTextBox(i).getText());
    return names;
}

void EditorPanel::updateScriptBoxes() {
    for (int i : scriptBoxIndex_) toolbar_.getTextBox(i).update();
}

void EditorPanel::drawScriptBoxes() {
    for (int i : scriptBoxIndex_) {
        app::ToolbarTextBox& box = toolbar_.getTextBox(i);
        drawLabel(box.getY() - 50, "スクリプトファイル名(拡張子不要)：");
        box.draw();
    }
}

void EditorPanel::drawPanel(const std::string& title) const {
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBox(kLeft, kTop, kRight, kBottom, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::setDrawBlendMode(0, 0);
    LibHelper::drawString(kLabelX, 10, title, LibHelper::getColor(0, 0, 0), app::toolbarFont(handler_));
}

void EditorPanel::drawLabel(int y, const std::string& text) const {
    LibHelper::drawString(kLabelX, y, text, LibHelper::getColor(0, 0, 0), app::toolbarFont(handler_));
}

void EditorPanel::showMessage(const std::string& text, bool failure) {
    message_ = text;
    failure_ = failure;
    // Every call restarts the countdown, so a new message replaces the old one for the full 300
    // frames.
    messageFrames_ = kMessageFrames;
}

void EditorPanel::drawMessage() {
    // The countdown runs in drawMessage, so the message lasts 300 draw calls.
    if (messageFrames_ <= 0) return;
    --messageFrames_;
    // Failures are drawn in a light red, other messages in white.
    const unsigned colour = failure_ ? LibHelper::getColor(255, 80, 80) : LibHelper::getColor(255, 255, 255);
    LibHelper::drawString(50, 990, message_, colour, app::toolbarFont(handler_), LibHelper::getColor(0, 0, 0));
}

}  // namespace act
