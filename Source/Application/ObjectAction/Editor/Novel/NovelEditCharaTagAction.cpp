/*
 * Keeps an editable list of character tag names for the script chosen in the novel editor and
 * writes that list back into the script's cached text. reloadTags reads the Talk text from
 * ScriptSourceCache and lets the encoder parse it into tags. rebuildWidgets then lays out one text
 * box and one delete button per tag. update copies each box's text into the encoder's tag vector
 * every frame, so that vector is the one list read by draw, setTags and getTags. setTags checks
 * every tag, has the encoder apply them to the text, stores the result and passes it to the scene
 * list and item editor.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditCharaTagAction.h"

#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditItemAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

namespace {
// Script kind given to every ScriptSourceCache call here, so only the Talk text of the edited
// script is read or written.
constexpr int kTalk = static_cast<int>(script::ScriptKind::Talk);
// Number of update calls during which further delete clicks are ignored after a row has been
// removed.
constexpr int kDeleteCooldown = 60;
// Text of a freshly added row; rebuildWidgets refuses another add while the last box still
// contains it.
constexpr const char* kNewTag = "New Tag";
}  // namespace

NovelEditCharaTagAction::NovelEditCharaTagAction(GameMasterHandler* handler)
    : ObjectAction(handler),
      toolbar_(std::make_shared<app::BrimoEngineToolbar>(handler)),
      encoder_(std::make_shared<NovelCharaTagEncoder>()) {}

NovelEditCharaTagAction::~NovelEditCharaTagAction() = default;

// Must run before draw and update, since active() needs both sibling pointers found here.
void NovelEditCharaTagAction::start() {
    editor_ = findSibling<NovelEdittorAction>();
    view_ = findSibling<NovelEditGUIWiewChangeAction>();
}

// The panel draws and reacts only when both siblings were found, the tool panels are visible and a
// script is selected (index not negative).
bool NovelEditCharaTagAction::active() const {
    return editor_ && view_ && view_->isVisible() && editor_->getScriptIndex() >= 0;
}

// Does not touch the item editor; reloadFromScript adds that step.
void NovelEditCharaTagAction::reloadTags() {
    if (!editor_ || editor_->getScriptIndex() < 0) return;
    scriptText_ = script::ScriptSourceCache::text(editor_->getScriptIndex(), kTalk);
    encoder_->parse(scriptText_);
    rebuildWidgets(false);
}

void NovelEditCharaTagAction::reloadFromScript() {
    reloadTags();
    if (auto* items = findSibling<NovelEditItemAction>()) items->setCharaTags(encoder_->tags());
}

// Discards every text box and button of this toolbar and recreates them from the encoder's tags,
// so all indexes held before, including show, hide, add and set, are replaced. With addNew a "New
// Tag" entry is appended first, unless the last box already holds that text, so repeated add
// clicks do not stack empty rows.
void NovelEditCharaTagAction::rebuildWidgets(bool addNew) {
    std::vector<std::string>& tags = encoder_->tags();
    if (addNew) {
        if (!tags.empty() && !tagBoxes_.empty() &&
            toolbar_->getTextBox(tagBoxes_.back()).getText().find(kNewTag) != std::string::npos)
            return;
        tags.push_back(kNewTag);
    }
    toolbar_->clearButtons();
    toolbar_->clearTextBoxes();
    tagBoxes_.clear();
    deleteButtons_.clear();
    for (std::size_t i = 0; i < tags.size(); ++i) {
        // Rows are 60 pixels apart from y = 220; the third tag (i = 2) sits at y = 340.
        const int y = 220 + 60 * static_cast<int>(i);
        const int box = toolbar_->addTextBox(false);
        toolbar_->getTextBox(box).setWidth(150);
        toolbar_->getTextBox(box).setText(tags[i]);
        toolbar_->getTextBox(box).place(500, y);
        tagBoxes_.push_back(box);
        const int button = toolbar_->addButton(false);
        toolbar_->getButton(button).setWidth(80);
        toolbar_->getButton(button).place("削除", 625, y);
        deleteButtons_.push_back(button);
    }
    // b is the y of the last row, or 220 with no tags; with three tags b = 220 + 120 = 340, so Add
    // and Set go at 400 and listBottom_ becomes 440.
    const int b = tags.empty() ? 220 : 220 + 60 * (static_cast<int>(tags.size()) - 1);
    showButton_ = toolbar_->addButton(false);
    toolbar_->getButton(showButton_).place("表示", 100, 250);
    hideButton_ = toolbar_->addButton(false);
    toolbar_->getButton(hideButton_).place("非表示", 300, 250);
    addButton_ = toolbar_->addButton(false);
    toolbar_->getButton(addButton_).setWidth(100);
    toolbar_->getButton(addButton_).place("追加", 475, b + 60);
    setButton_ = toolbar_->addButton(false);
    toolbar_->getButton(setButton_).setWidth(100);
    toolbar_->getButton(setButton_).place("セット", 615, b + 60);
    listBottom_ = b + 100;
}

// showButton_ below zero means rebuildWidgets has not run yet, so no button index is valid.
void NovelEditCharaTagAction::draw() {
    if (!active() || showButton_ < 0) return;
    const int font = app::toolbarFont(getHandler());
    const unsigned black = LibHelper::getColor(0, 0, 0);
    // The left box is drawn at alpha 150 while the list is shown and 80 while hidden; the blend is
    // reset only when shown, so when hidden the buttons and captions below are drawn with it too.
    LibHelper::setDrawBlendMode(1, listShown_ ? 150 : 80);
    LibHelper::drawBox(0, 180, 400, 340, LibHelper::getColor(255, 255, 255), 1);
    if (listShown_) LibHelper::setDrawBlendMode(0, 0);
    toolbar_->getButton(showButton_).draw();
    toolbar_->getButton(hideButton_).draw();
    LibHelper::drawString(5, 185, "「キャラ立ち絵用のタグ」リスト→", black, font);
    LibHelper::drawString(100, 300, std::string("現在の状態:") + (listShown_ ? "表示" : "非表示"), black, font);
    LibHelper::setDrawBlendMode(0, 0);
    if (!listShown_) return;
    LibHelper::setDrawBlendMode(1, 150);
    // The list background runs down to listBottom_, 40 pixels below the Add and Set row.
    LibHelper::drawBox(405, 180, 690, listBottom_, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::drawBox(415, 190, 680, listBottom_ - 10, LibHelper::getColor(48, 63, 90), 1);
    LibHelper::setDrawBlendMode(0, 0);
    toolbar_->getButton(addButton_).draw();
    toolbar_->getButton(setButton_).draw();
    for (int box : tagBoxes_) toolbar_->getTextBox(box).draw();
    for (int button : deleteButtons_) toolbar_->getButton(button).draw();
}

// Refuses the whole list with a message at the first tag that isIdentifier rejects, so nothing is
// written then. If apply fails, the cache is also left as it was.
void NovelEditCharaTagAction::setTags() {
    for (const std::string& tag : encoder_->tags()) {
        if (!NovelCharaTagEncoder::isIdentifier(tag)) {
            editor_->showMessage("タグ名「" + tag + "」は使えません(英字・数字・下線のみ)");
            return;
        }
    }
    const int index = editor_->getScriptIndex();
    scriptText_ = script::ScriptSourceCache::text(index, kTalk);
    const auto applied = encoder_->apply(scriptText_);
    if (!applied) {
        editor_->showMessage("スクリプトに関数と Scene(0) がないためタグを書き込めません");
        return;
    }
    scriptText_ = *applied;
    script::ScriptSourceCache::replaceText(index, scriptText_, kTalk);
    // Once the text is stored, the scene list reloads from it and the item editor gets the new
    // tags for its character pulldowns.
    if (auto* list = findSibling<NovelEditSceneItemListAction>()) list->reloadScene();
    if (auto* items = findSibling<NovelEditItemAction>()) items->setCharaTags(encoder_->tags());
}

// Show and Hide react whenever the panel is active; Add, Set and the rows react only while the
// list is shown.
void NovelEditCharaTagAction::update() {
    if (!active() || showButton_ < 0) return;
    toolbar_->getButton(showButton_).update();
    if (toolbar_->getButton(showButton_).isClicked()) listShown_ = true;
    toolbar_->getButton(hideButton_).update();
    if (toolbar_->getButton(hideButton_).isClicked()) listShown_ = false;
    if (!listShown_) return;
    toolbar_->getButton(addButton_).update();
    // Add rebuilds all widgets, so the loops below already see the new row.
    if (toolbar_->getButton(addButton_).isClicked()) rebuildWidgets(true);
    toolbar_->getButton(setButton_).update();
    if (toolbar_->getButton(setButton_).isClicked()) setTags();
    std::vector<std::string>& tags = encoder_->tags();
    // Box text is copied into the encoder's vector every frame, so edits reach setTags without any
    // confirm step; the bound uses both sizes so neither vector is overrun.
    for (std::size_t j = 0; j < tagBoxes_.size() && j < tags.size(); ++j) {
        app::ToolbarTextBox& box = toolbar_->getTextBox(tagBoxes_[j]);
        box.update();
        tags[j] = box.getText();
    }
    for (std::size_t i = 0; i < deleteButtons_.size(); ++i) {
        app::ToolbarButton& button = toolbar_->getButton(deleteButtons_[i]);
        button.update();
        // At most one delete per click: erasing row i rebuilds the widgets, which replaces the
        // indexes in deleteButtons_, so the loop must stop.
        if (button.isClicked() && deleteCooldown_ == 0 && i < tags.size()) {
            tags.erase(tags.begin() + static_cast<std::ptrdiff_t>(i));
            rebuildWidgets(false);
            deleteCooldown_ = kDeleteCooldown;
            break;  // the rows were rebuilt
        }
    }
    // After a delete the cooldown of 60 reaches zero after 60 more update calls, and only then do
    // delete buttons work again.
    if (deleteCooldown_ > 0) --deleteCooldown_;
}

}  // namespace act
