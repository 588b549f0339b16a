/*
 * Draws the tool settings box with a Hide and a Show button that set visible_, which the other
 * editor panels read through isVisible. Hiding unfreezes the sibling scene counter so the event
 * runs on its own; showing freezes it again. start places the buttons and has to run before draw
 * and update, which use their indexes.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"

#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

NovelEditGUIWiewChangeAction::NovelEditGUIWiewChangeAction(GameMasterHandler* handler)
    : ObjectAction(handler), toolbar_(std::make_shared<app::BrimoEngineToolbar>(handler)) {}

NovelEditGUIWiewChangeAction::~NovelEditGUIWiewChangeAction() = default;

void NovelEditGUIWiewChangeAction::start() {
    counter_ = findSibling<EventAreaSceneCounterAction>();
    visible_ = true;
    hideButton_ = toolbar_->addButton(false);
    toolbar_->getButton(hideButton_).place("非表示", kX + 100, kY + 1030);
    showButton_ = toolbar_->addButton(false);
    toolbar_->getButton(showButton_).place("表示", kX + 280, kY + 1030);
}

void NovelEditGUIWiewChangeAction::draw() {
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBox(kX, kY + 880, kX + 400, kY + 1080, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::setDrawBlendMode(0, 0);
    const int font = app::toolbarFont(getHandler());
    const unsigned black = LibHelper::getColor(0, 0, 0);
    LibHelper::drawString(kX + 10, kY + 890, "ツール設定", black, font);
    toolbar_->getButton(hideButton_).draw();
    toolbar_->getButton(showButton_).draw();
    LibHelper::drawString(kX + 10, 940, std::string("現在の状態：") + (visible_ ? "表示" : "非表示"), black, font);
}

void NovelEditGUIWiewChangeAction::update() {
    app::ToolbarButton& hide = toolbar_->getButton(hideButton_);
    app::ToolbarButton& show = toolbar_->getButton(showButton_);
    hide.update();
    show.update();
    // Both clicks are checked in the same update; if both report a click, Show is applied last and
    // wins.
    if (hide.isClicked()) {
        visible_ = false;
        if (counter_) counter_->setFrozen(false);
    }
    if (show.isClicked()) {
        visible_ = true;
        if (counter_) counter_->setFrozen(true);
    }
}

}  // namespace act
