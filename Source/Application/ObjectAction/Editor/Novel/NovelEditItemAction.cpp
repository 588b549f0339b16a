/*
 * Edits one call line of the current scene. openItem copies the item and its caption and rebuilds
 * the form: a category pulldown, one function pulldown per category and one widget per argument.
 * For category-0 items, update lets the user pick a function, and the form is rebuilt with that
 * function's arguments. Set builds the call text from the widgets, and applyScene writes it with
 * otherLines_ through the save action. It then reloads the scene list and re-seats the event
 * counter. Delete writes otherLines_ alone, which drops the item. charaTags_ and otherLines_ are
 * used as other panels last set them.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditItemAction.h"

#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneCounterAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

NovelEditItemAction::NovelEditItemAction(GameMasterHandler* handler)
    : ObjectAction(handler), toolbar_(std::make_shared<app::BrimoEngineToolbar>(handler)) {
    // Category -1 keeps chooseFunction from running before an item is opened, since update calls
    // it only for category 0.
    item_.category = -1;
}

NovelEditItemAction::~NovelEditItemAction() = default;

// Only Set and Delete live in this toolbar's buttons; rebuild clears text boxes and pulldowns but
// not buttons, so these indexes stay valid.
void NovelEditItemAction::start() {
    editor_ = findSibling<NovelEdittorAction>();
    view_ = findSibling<NovelEditGUIWiewChangeAction>();
    counter_ = findSibling<EventAreaSceneCounterAction>();
    toolbar_->clearButtons();
    setButton_ = toolbar_->addButton(false);
    toolbar_->getButton(setButton_).place("セット", x_ + 150, 750);
    deleteButton_ = toolbar_->addButton(false);
    toolbar_->getButton(deleteButton_).place("削除", x_ + 350, 750);
}

void NovelEditItemAction::openItem(const NovelSceneItem& item, const std::string& caption) {
    open_ = true;
    // A new item without a call cannot be set until a function is picked after this open.
    chosenSinceOpen_ = false;
    selectedCategory_ = -1;
    caption_ = caption;
    item_ = item;
    selectedLabel_ = item.label;
    rebuild(false);
}

// With forFunction the argument list is taken from the chosen entry and old values are cleared;
// without it, item_'s stored values are put into the widgets.
void NovelEditItemAction::rebuild(bool forFunction) {
    if (!open_) return;
    x_ = 1425;
    y_ = 200;
    widgets_.clear();
    shownLabels_.clear();
    toolbar_->clearTextBoxes();
    toolbar_->clearPulldowns();

    std::vector<std::string> names, ids;
    for (const NovelEditCategory& c : NOVEL_EDIT_CATEGORY_NAMES) {
        names.emplace_back(c.name);
        ids.push_back(std::to_string(c.id));
    }
    categoryPulldown_ = toolbar_->addPulldown(false);
    app::ToolbarPulldown& categories = toolbar_->getPulldown(categoryPulldown_);
    categories.place(names, x_ + 80, 70);
    categories.setValues(ids);
    if (selectedCategory_ == -1) selectedCategory_ = item_.category;
    // Category ids 0 to 11 match the 12 entries of NOVEL_EDIT_CATEGORY_NAMES; -1 or any other
    // value leaves the pulldown without a selection.
    if (selectedCategory_ >= 0 && selectedCategory_ <= 11) categories.selectValue(std::to_string(selectedCategory_));

    const std::vector<NovelFunctionEntry>& list = NovelFunctionEncodeList::entries();
    functionPulldowns_.clear();
    // Always 12 pulldowns, so functionPulldowns_[c] belongs to category c. Their values are
    // indexes into the entry list; if entries 3 and 7 have category 2, pulldown 2 lists those two
    // labels with values "3" and "7".
    for (int c = 0; c < 12; ++c) {
        std::vector<std::string> labels, values;
        for (std::size_t e = 0; e < list.size(); ++e)
            if (list[e].category == c) {
                labels.push_back(list[e].label);
                values.push_back(std::to_string(e));
            }
        const int index = toolbar_->addPulldown(false);
        app::ToolbarPulldown& functions = toolbar_->getPulldown(index);
        functions.setWidth(280);
        functions.place(labels, x_ + 330, 70);
        functions.setValues(values);
        if (c == selectedCategory_) functions.selectContaining(selectedLabel_);
        functionPulldowns_.push_back(index);
    }

    // entryIndex_ is cast to size_t, so a negative value becomes huge and fails the bound check.
    if (forFunction && static_cast<std::size_t>(entryIndex_) < list.size()) {
        const NovelFunctionEntry& entry = list[static_cast<std::size_t>(entryIndex_)];
        item_.multiLine = entry.multiLine;
        item_.arguments = entry.arguments;
        item_.argumentLabels = entry.argumentLabels;
        item_.requiredArguments = entry.requiredArguments;
        item_.ansiText = !entry.utf8Text;
        item_.argumentValues.clear();
    }
    // Argument kinds: 1 hidden text box, 2 choice pulldown, 3 character-tag pulldown, 4 number
    // box, 5 text box. Any other kind gets no widget and no label. Visible widgets of argument i
    // sit 100 pixels lower per index.
    for (std::size_t i = 0; i < item_.arguments.size(); ++i) {
        const NovelFunctionArgument& argument = item_.arguments[i];
        const int b = 100 * static_cast<int>(i);
        const bool required = i < item_.requiredArguments.size() && item_.requiredArguments[i];
        const std::string value = i < item_.argumentValues.size() ? item_.argumentValues[i] : "";
        int index = -1;
        switch (argument.kind) {
            case 1: {
                index = toolbar_->addTextBox(false);
                app::ToolbarTextBox& box = toolbar_->getTextBox(index);
                box.setHidden(true);
                box.setRequired(required);
                box.place(x_, y_);
                break;
            }
            case 2:
            case 3: {
                index = toolbar_->addPulldown(false);
                app::ToolbarPulldown& pulldown = toolbar_->getPulldown(index);
                pulldown.setWidth(300);
                // Kind 3 uses charaTags_ as both labels and values, so the call receives the tag
                // name itself.
                const std::vector<std::string>& labels = argument.kind == 2 ? argument.choiceLabels : charaTags_;
                pulldown.place(labels, x_ + 300, y_ + b + 15);
                pulldown.setValues(argument.kind == 2 ? argument.choiceValues : charaTags_);
                pulldown.setRequired(required);
                if (!forFunction) pulldown.selectValue(value);
                break;
            }
            case 4:
            case 5: {
                index = toolbar_->addTextBox(false);
                app::ToolbarTextBox& box = toolbar_->getTextBox(index);
                box.setWidth(argument.kind == 4 ? 80 : 600);
                box.setNumbersOnly(argument.kind == 4);
                box.setUtf8Text(!item_.ansiText);
                box.setRequired(required);
                if (argument.kind == 4) box.place(x_ + 200, y_ + b + 15);
                else box.place(x_ + 300, y_ + b + 60);
                if (!forFunction) {
                    box.setText(value);
                    if (argument.kind == 4) box.setFilled(true);
                }
                break;
            }
            default: continue;
        }
        widgets_.push_back({index, argument.kind});
        shownLabels_.push_back(i < item_.argumentLabels.size() ? item_.argumentLabels[i] : "");
    }
}

// The category pulldown only switches which function pulldown is live; the form is rebuilt only
// when that function pulldown reports a change.
void NovelEditItemAction::chooseFunction() {
    app::ToolbarPulldown& categories = toolbar_->getPulldown(categoryPulldown_);
    categories.update();
    if (categories.hasSelection()) selectedCategory_ = app::leadingInt(categories.getSelectedValue());
    if (selectedCategory_ < 0 || selectedCategory_ > 11) return;
    app::ToolbarPulldown& functions = toolbar_->getPulldown(functionPulldowns_[static_cast<std::size_t>(selectedCategory_)]);
    functions.update();
    if (!functions.isChanged()) return;
    entryIndex_ = app::leadingInt(functions.getSelectedValue());
    selectedLabel_ = functions.getSelectedLabel();
    chosenSinceOpen_ = true;
    rebuild(true);
}

// An item that already has a callHead can always be set; a new one needs a function chosen since
// opening and a form that isFormComplete accepts.
bool NovelEditItemAction::canSet() const {
    return open_ && (!item_.callHead.empty() || (chosenSinceOpen_ && toolbar_->isFormComplete()));
}

// The head comes from item_, or from the chosen entry when item_ has none. Values follow widget
// order, and kind 1 adds an empty string so positions still match the arguments. Example: a kind-4
// box "3" and a kind-5 box "hi" give "3" and quoteText("hi").
std::string NovelEditItemAction::buildCallText() const {
    const std::vector<NovelFunctionEntry>& list = NovelFunctionEncodeList::entries();
    std::string head = item_.callHead;
    if (head.empty() && static_cast<std::size_t>(entryIndex_) < list.size())
        head = list[static_cast<std::size_t>(entryIndex_)].callHead;
    std::vector<std::string> values;
    for (const Widget& w : widgets_) {
        switch (w.kind) {
            case 2:
            case 3: {
                const std::string value = toolbar_->getPulldown(w.index).getSelectedValue();
                // Without tags a character argument names id 0.
                values.push_back(value.empty() && w.kind == 3 ? "0" : value);
                break;
            }
            case 4: values.push_back(toolbar_->getTextBox(w.index).getText()); break;
            case 5: values.push_back(NovelScriptText::quoteText(toolbar_->getTextBox(w.index).getText())); break;
            default: values.emplace_back(); break;
        }
    }
    return NovelScriptText::buildCallText(head, item_.multiLine, values);
}

// Clears bullets and minions, orders the lines and closes the item before writing. The text goes
// in at the list's body start, then the list reloads. The counter is unfrozen just for setScene,
// which takes the scene typed in the counter panel or keeps the current one, and is then frozen
// again.
void NovelEditItemAction::applyScene(bool withCall) {
    if (auto* bullets = findSibling<BulletAction>()) bullets->clearBullets(true);
    if (auto* minions = findSibling<MinionAction>()) minions->clearMinions(true);
    std::vector<std::string> lines = otherLines_;
    if (withCall) lines.push_back(buildCallText());
    sceneText_ = NovelScriptText::orderSceneLines(lines);
    open_ = false;
    auto* list = findSibling<NovelEditSceneItemListAction>();
    if (auto* save = findSibling<NovelEditSaveAction>(); save && list) save->replaceSceneText(list->getBodyStart(), sceneText_);
    if (list) list->reloadScene();
    if (counter_) {
        auto* typed = findSibling<NovelEditSceneCounterAction>();
        counter_->setFrozen(false);
        counter_->setScene(typed ? typed->getTypedScene() : counter_->getScene());
        counter_->setFrozen(true);
    }
    selectedCategory_ = -1;
}

// Pulldown boxes are drawn before their lists, and the function and category pulldowns last, so
// lists drawn later sit above the widgets drawn before them.
void NovelEditItemAction::draw() {
    if (!open_ || !view_ || !view_->isVisible()) return;
    const int font = app::toolbarFont(getHandler());
    const unsigned black = LibHelper::getColor(0, 0, 0);
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBox(x_ - 10, 0, 1920, 820, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::setDrawBlendMode(0, 0);
    LibHelper::drawString(x_, 10, "アイテム編集", black, font);
    LibHelper::drawString(x_, 120, caption_, black, font);
    for (std::size_t j = 0; j < shownLabels_.size(); ++j)
        LibHelper::drawString(x_, y_ + 100 * static_cast<int>(j), shownLabels_[j] + "：", black, font);
    if (canSet()) toolbar_->getButton(setButton_).draw();
    toolbar_->getButton(deleteButton_).draw();
    for (const Widget& w : widgets_) {
        if (w.kind == 2 || w.kind == 3) toolbar_->getPulldown(w.index).drawBox();
        if (w.kind == 4 || w.kind == 5) toolbar_->getTextBox(w.index).draw();
    }
    for (const Widget& w : widgets_)
        if (w.kind == 2 || w.kind == 3) toolbar_->getPulldown(w.index).drawList();
    if (selectedCategory_ >= 0 && selectedCategory_ <= 11)
        toolbar_->getPulldown(functionPulldowns_[static_cast<std::size_t>(selectedCategory_)]).draw();
    toolbar_->getPulldown(categoryPulldown_).draw();
}

// Set is checked before Delete and returns after applyScene, because applyScene closes the item.
void NovelEditItemAction::update() {
    if (!open_ || !view_ || !view_->isVisible()) return;
    if (item_.category == 0) chooseFunction();
    for (const Widget& w : widgets_) {
        if (w.kind == 2 || w.kind == 3) toolbar_->getPulldown(w.index).update();
        if (w.kind == 4 || w.kind == 5) toolbar_->getTextBox(w.index).update();
    }
    if (canSet()) {
        app::ToolbarButton& set = toolbar_->getButton(setButton_);
        set.update();
        if (set.isClicked()) {
            applyScene(true);
            return;
        }
    }
    app::ToolbarButton& remove = toolbar_->getButton(deleteButton_);
    remove.update();
    // Delete writes otherLines_ without this item's call.
    if (remove.isClicked()) applyScene(false);
}

}  // namespace act
