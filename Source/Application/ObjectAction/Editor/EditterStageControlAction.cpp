/*
 * Builds a two-widget form in its own toolbar: a numbers-only stage box filled with the current
 * stage, and a load button. The button is drawn and updated only while the box is filled. A click
 * passes the box's leading integer to the sibling StageLoadAction.
 */
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"

#include <string>

#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

void EditterStageControlAction::start() {
    toolbar_.createScroller();  // left disabled: this form does not scroll
    // Every widget kind is cleared before adding, so calling start again rebuilds the form instead
    // of adding a second set.
    toolbar_.clearPulldowns();
    toolbar_.clearTextBoxes();
    toolbar_.clearButtons();
    widgets_[0] = toolbar_.addTextBox(true);
    app::ToolbarTextBox& box = stageBox();
    box.place(250, 50);
    box.setWidth(80);
    box.setNumbersOnly(true);
    box.setRequired(true);
    // The box starts filled with the handler's current stage, so the load button shows at once.
    box.setText(std::to_string(getHandler()->getStage()));
    widgets_[1] = toolbar_.addButton(false);
    loadButton().place("ステージ読み込み", 150, 150);
    loadButton().setWidth(175);
}

void EditterStageControlAction::draw() {
    LibHelper::drawString(20, stageBox().getY() - 15, "ステージ番号：", LibHelper::getColor(255, 255, 255),
                          app::toolbarFont(getHandler()));
    stageBox().draw();
    if (stageBox().isFilled()) loadButton().draw();
}

void EditterStageControlAction::update() {
    stageBox().update();
    // An unfilled box stops the button from updating, so it can neither be clicked nor load a
    // stage.
    if (!stageBox().isFilled()) return;
    loadButton().update();
    // Held down, the button asks for the load again on every frame.
    if (!loadButton().isClicked()) return;
    // Without a StageLoadAction sibling the click is ignored.
    if (auto* load = findSibling<StageLoadAction>()) load->loadStage(app::leadingInt(stageBox().getText()));
}

}  // namespace act
