/*
 * Shows the items of the scene the event's counter is on as a column of toolbar buttons, and hands
 * a clicked item to the item editor. reloadScene copies the script's text from the source cache,
 * and rebuildList cuts out the current scene and parses its body with the encoder. update polls
 * the buttons each frame and rebuilds first when the counter's scene has moved. A selection passes
 * the item, its list line and every other call of the scene, plus the lines the parser did not
 * recognise, to NovelEditItemAction.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"

#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditItemAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

namespace {
// The script kind that every cache lookup in this panel uses.
constexpr int kTalk = static_cast<int>(script::ScriptKind::Talk);
}

NovelEditSceneItemListAction::NovelEditSceneItemListAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      toolbar_(std::make_shared<app::BrimoEngineToolbar>(handler)),
      encoder_(std::make_shared<NovelFunctionEncoder>()) {
    // The selection starts with category -1 and keeps it until a click or an added item sets it.
    selectedItem_.category = -1;
}

NovelEditSceneItemListAction::~NovelEditSceneItemListAction() = default;

void NovelEditSceneItemListAction::findLinks() {
    editor_ = findSibling<NovelEdittorAction>();
    view_ = findSibling<NovelEditGUIWiewChangeAction>();
    counter_ = findSibling<EventAreaSceneCounterAction>();
    // Takes the counter's scene as the list's scene; without a counter, scene_ keeps its value.
    if (counter_) scene_ = counter_->getScene();
    // Drops the add button's index; a rebuild that finds the scene creates the button again.
    addButton_ = -1;
}

void NovelEditSceneItemListAction::start() { findLinks(); }

void NovelEditSceneItemListAction::reloadScene() {
    if (!editor_) return;
    // Loads or reuses the cached copy of the edited script; a negative index means it could not be
    // loaded, and the list is left as it was.
    const int index = script::ScriptSourceCache::load(editor_->getScriptPath(), kTalk);
    if (index < 0) return;
    // Stores the index in the editor so the other panels read the same cached script.
    editor_->setScriptIndex(index);
    scriptText_ = script::ScriptSourceCache::text(index, kTalk);
    rebuildList();
}

void NovelEditSceneItemListAction::addItemButton(const std::string& label, int row) {
    const int button = toolbar_->addButton(false);
    app::ToolbarButton& b = toolbar_->getButton(button);
    b.setTextTopLeft(true);
    b.setWidth(380);
    b.setHeight(45);
    // Rows start at y = kY + 255 and are kRowHeight apart, so row 0 sits at y 455 and row 2 at y
    // 555.
    b.place(label, kX + 210, kY + kRowHeight * row + 255);
    itemButtons_.push_back(button);
}

void NovelEditSceneItemListAction::rebuildList() {
    // The body span is cleared first, so getBodyStart and getBodyLength return 0 whenever the
    // scene is not found.
    bodyStart_ = bodyLength_ = 0;
    const SceneSection section = NovelScriptText::findScene(scriptText_, scene_);
    if (!section.found) {
        // Neither this scene nor the next: the old buttons stay. Only the next one (scene -1
        // after deleting scene 0): an empty list.
        if (scriptText_.find(NovelScriptText::sceneHeader(scene_ + 1)) == std::string::npos) return;
        toolbar_->clearButtons();
        itemButtons_.clear();
        listLines_.clear();
        itemCount_ = 0;
        addButton_ = -1;
        return;
    }
    bodyStart_ = section.start;
    bodyLength_ = section.length;
    encoder_->parse(NovelScriptText::body(scriptText_, section));
    // allCallTexts_ keeps every call of the body, and otherCallTexts_ starts as the same list
    // until an item is picked.
    allCallTexts_ = encoder_->callTexts();
    otherCallTexts_ = allCallTexts_;
    toolbar_->clearButtons();
    itemButtons_.clear();
    const std::vector<NovelSceneItem> items = encoder_->items();
    itemCount_ = static_cast<int>(items.size());
    // One line per item plus a last slot, which takes the label of a newly added item.
    listLines_.assign(items.size() + 1, "");
    for (std::size_t i = 0; i < items.size(); ++i) {
        const NovelSceneItem& item = items[i];
        std::string arguments;
        // Each argument becomes its own line "label：value"; a label without a matching value gets
        // an empty value.
        for (std::size_t k = 0; k < item.argumentLabels.size(); ++k)
            arguments += "\n" + item.argumentLabels[k] + "：" +
                         (k < item.argumentValues.size() ? item.argumentValues[k] : std::string());
        // The list line is " <index>：<label>", e.g. " 2：<セリフ>" for the third item.
        listLines_[i] = " " + std::to_string(i) + "：<" + item.label + ">";
        addItemButton(listLines_[i] + arguments, static_cast<int>(i));
    }
    // The add button is created after the item buttons, so its index comes after all of theirs,
    // and it stays at the fixed y kY + 800.
    addButton_ = toolbar_->addButton(false);
    toolbar_->getButton(addButton_).setWidth(300);
    toolbar_->getButton(addButton_).place("アイテムの追加", kX + 200, kY + 800);
}

void NovelEditSceneItemListAction::drawPanel() const {
    LibHelper::setDrawBlendMode(1, 150);
    LibHelper::drawBox(kX, kY + 150, kX + 425, kY + 860, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::drawBox(kX + 10, kY + 222, kX + 415, kY + 850, LibHelper::getColor(48, 63, 90), 1);
    LibHelper::setDrawBlendMode(0, 0);
    LibHelper::drawString(kX + 10, kY + 165, "現在のシーンアイテム一覧", LibHelper::getColor(0, 0, 0),
                          app::toolbarFont(getHandler()));
}

void NovelEditSceneItemListAction::draw() {
    // Nothing is drawn while the editor view is hidden or while no script path has been set.
    if (!editor_ || !view_ || !view_->isVisible() || editor_->getScriptPath().empty()) return;
    drawPanel();
    for (int button : itemButtons_) toolbar_->getButton(button).draw();
    if (addButton_ >= 0) toolbar_->getButton(addButton_).draw();
}

void NovelEditSceneItemListAction::update() {
    if (!editor_ || !view_ || !view_->isVisible() || editor_->getScriptPath().empty()) return;
    // The counter's scene changed outside this panel, so the panel relinks, which takes the new
    // scene, and then rebuilds.
    if (counter_ && scene_ != counter_->getScene()) {
        findLinks();
        rebuildList();
    }
    selectionMade_ = false;
    // Taken before the buttons are polled; the lines are appended only when a selection is made
    // this frame.
    const std::vector<std::string> unknownLines = encoder_->otherLines();
    // Bounded by itemCount_ so that encoder_->items()[i] stays in range; if several buttons report
    // a click in one frame, the last one wins.
    for (std::size_t i = 0; i < itemButtons_.size() && i < static_cast<std::size_t>(itemCount_); ++i) {
        app::ToolbarButton& button = toolbar_->getButton(itemButtons_[i]);
        button.update();
        if (!button.isClicked()) continue;
        selectedItem_ = encoder_->items()[i];
        selectedLine_ = listLines_[i];
        otherCallTexts_.clear();
        // Keeps every call but the selected one, by position: selecting item 1 of calls A, B, C
        // leaves A and C.
        for (std::size_t k = 0; k < allCallTexts_.size(); ++k)
            if (k != i) otherCallTexts_.push_back(allCallTexts_[k]);
        selectionMade_ = true;
    }
    if (addButton_ >= 0) {
        app::ToolbarButton& add = toolbar_->getButton(addButton_);
        add.update();
        // Only one new item can be added per rebuild: after the first, itemButtons_ holds
        // itemCount_ + 1 buttons and this check fails.
        if (add.isClicked() && static_cast<int>(itemButtons_.size()) < itemCount_ + 1) {
            // A new item is not among the parsed calls, so all of the parsed calls count as other
            // calls.
            otherCallTexts_ = allCallTexts_;
            const int n = encoder_->addNewItem();
            // The new button goes on the next free row, under the last item.
            addItemButton("新規アイテム", static_cast<int>(itemButtons_.size()));
            listLines_.back() = "新規アイテム";
            selectionMade_ = true;
            selectedItem_ = encoder_->items()[static_cast<std::size_t>(n)];
            selectedLine_ = listLines_.back();
        }
    }
    if (!selectionMade_) return;
    // Lines the parser did not recognise go back into the scene with the other calls.
    otherCallTexts_.insert(otherCallTexts_.end(), unknownLines.begin(), unknownLines.end());
    // Without an item editor sibling, the selection is kept here but passed to nothing.
    if (auto* items = findSibling<NovelEditItemAction>()) {
        items->openItem(selectedItem_, selectedLine_);
        items->setOtherLines(otherCallTexts_);
    }
}

}  // namespace act
