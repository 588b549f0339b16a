/*
 * Runs the scene-number panel: a numeric box for the typed scene and Add, Duplicate and Delete
 * buttons. Each change rewrites the Talk text through NovelScriptText and stores it with
 * storeText. It then reloads the scene list, runs the script again and moves the event counter.
 * sectionStart_ and sectionLength_ are copied from the scene item list at the end of every update
 * and used as the current section by the next add or delete.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneCounterAction.h"

#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditCharaTagAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

namespace {
constexpr int kTalk = static_cast<int>(script::ScriptKind::Talk);
// Shared by Add and Duplicate through addCooldown_; Delete has its own counter with the same
// length.
constexpr int kCooldown = 15;
}  // namespace

NovelEditSceneCounterAction::NovelEditSceneCounterAction(GameMasterHandler* handler)
    : ObjectAction(handler), toolbar_(std::make_shared<app::BrimoEngineToolbar>(handler)) {}

NovelEditSceneCounterAction::~NovelEditSceneCounterAction() = default;

void NovelEditSceneCounterAction::start() {
    editor_ = findSibling<NovelEdittorAction>();
    list_ = findSibling<NovelEditSceneItemListAction>();
    view_ = findSibling<NovelEditGUIWiewChangeAction>();
    counter_ = findSibling<EventAreaSceneCounterAction>();
    sceneBox_ = toolbar_->addTextBox(false);
    app::ToolbarTextBox& box = toolbar_->getTextBox(sceneBox_);
    box.setNumbersOnly(true);
    box.setText("0");
    box.place(kX + 960, 950);
    addButton_ = toolbar_->addButton(false);
    toolbar_->getButton(addButton_).place("追加", kX + 1160, kY + 1030);
    duplicateButton_ = toolbar_->addButton(false);
    toolbar_->getButton(duplicateButton_).place("複製", kX + 960, kY + 1030);
    deleteButton_ = toolbar_->addButton(false);
    toolbar_->getButton(deleteButton_).place("削除", kX + 760, kY + 1030);
}

bool NovelEditSceneCounterAction::hasScript() const { return editor_ && editor_->getScriptIndex() >= 0; }

int NovelEditSceneCounterAction::getTypedScene() const { return app::leadingInt(toolbar_->getTextBox(sceneBox_).getText()); }

void NovelEditSceneCounterAction::showCurrentScene() {
    if (counter_) toolbar_->getTextBox(sceneBox_).setText(std::to_string(counter_->getScene()));
}

// Typed numbers go through setSceneClamped, while moves made by this panel use setScene. The
// counter is unfrozen only around the change, and the box is refreshed from it afterwards.
void NovelEditSceneCounterAction::showScene(int scene, bool clamped) {
    if (!counter_) return;
    counter_->setFrozen(false);
    if (clamped) counter_->setSceneClamped(scene);
    else counter_->setScene(scene);
    counter_->setFrozen(true);
    showCurrentScene();
}

void NovelEditSceneCounterAction::resetToFirstScene() {
    // The box is set to "0" explicitly, so it reads 0 even when there is no counter to copy from.
    showScene(0, false);
    toolbar_->getTextBox(sceneBox_).setText("0");
}

void NovelEditSceneCounterAction::jumpToTypedScene() { showScene(getTypedScene(), true); }

// Expects a selected script; the editor's path is taken from the cache slot at that index, so the
// following runNovelScript runs the stored text.
void NovelEditSceneCounterAction::storeText(const std::string& text) {
    const int index = editor_->getScriptIndex();
    script::ScriptSourceCache::replaceText(index, text, kTalk);
    editor_->setScriptPath(script::ScriptSourceCache::slot(kTalk).paths[static_cast<std::size_t>(index)]);
}

// The new scene goes after the typed scene e, so the list and counter move to e + 1; typing 2
// moves them to 3. Tags are reloaded because the text changed.
void NovelEditSceneCounterAction::addScene(bool duplicate) {
    if (!hasScript()) return;
    const std::string text = script::ScriptSourceCache::text(editor_->getScriptIndex(), kTalk);
    const int e = getTypedScene();
    const SceneSection current{sectionStart_, sectionLength_, true};
    const auto added = NovelScriptText::addScene(text, e, current, duplicate);
    if (!added) {
        editor_->showMessage("スクリプトの最後に end がないためシーンを追加できません");
        return;
    }
    storeText(*added);
    if (list_) {
        list_->setScene(e + 1);
        list_->reloadScene();
    }
    if (auto* tags = findSibling<NovelEditCharaTagAction>()) tags->reloadTags();
    runNovelScript(*this, editor_->getScriptPath());
    showScene(e + 1, false);
}

// Bosses, bullets and minions are cleared before the rewrite. A refused delete, reported as the
// last remaining scene, leaves the text untouched; otherwise the view moves to o - 1.
void NovelEditSceneCounterAction::deleteScene() {
    if (!hasScript()) return;
    if (auto* bosses = findSibling<BossAction>()) bosses->desummonAll(true);
    if (auto* bullets = findSibling<BulletAction>()) bullets->clearBullets(true);
    if (auto* minions = findSibling<MinionAction>()) minions->clearMinions(true);
    const std::string text = script::ScriptSourceCache::text(editor_->getScriptIndex(), kTalk);
    const int o = getTypedScene();
    const SceneSection current{sectionStart_, sectionLength_, true};
    const auto removed = NovelScriptText::deleteScene(text, current, o);
    if (!removed) {
        editor_->showMessage("最後の一つのシーンは削除できません");
        return;
    }
    storeText(*removed);
    if (list_) list_->reloadScene();
    runNovelScript(*this, editor_->getScriptPath());
    showScene(o - 1, false);
}

void NovelEditSceneCounterAction::draw() {
    if (!view_ || !view_->isVisible() || !hasScript()) return;
    const int font = app::toolbarFont(getHandler());
    const unsigned black = LibHelper::getColor(0, 0, 0);
    LibHelper::setDrawBlendMode(1, 200);
    LibHelper::drawBox(kX + 560, kY + 880, kX + 1360, kY + 1080, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::setDrawBlendMode(0, 0);
    LibHelper::drawString(kX + 705, kY + 940, "シーン番号：", black, font);
    toolbar_->getTextBox(sceneBox_).draw();
    // The label shows the highest scene index, count - 1; with 5 scenes it reads "Max Count: 4",
    // and without a counter it reads 0.
    const int count = counter_ ? counter_->getSceneCount() : 1;
    LibHelper::drawString(kX + 1080, 940, "Max Count: " + std::to_string(count - 1), black, font);
    toolbar_->getButton(addButton_).draw();
    toolbar_->getButton(duplicateButton_).draw();
    toolbar_->getButton(deleteButton_).draw();
}

// While the panels are hidden the box follows the running counter's scene every frame.
void NovelEditSceneCounterAction::update() {
    if (!view_ || !view_->isVisible()) {
        showCurrentScene();
        return;
    }
    if (!hasScript()) return;
    app::ToolbarTextBox& box = toolbar_->getTextBox(sceneBox_);
    box.update();
    app::ToolbarButton& add = toolbar_->getButton(addButton_);
    app::ToolbarButton& duplicate = toolbar_->getButton(duplicateButton_);
    app::ToolbarButton& remove = toolbar_->getButton(deleteButton_);
    add.update();
    duplicate.update();
    remove.update();
    // inputPending_ stays set from the first active frame until the box reports filled, so each
    // entry jumps only once.
    if (box.isActive()) inputPending_ = true;
    if (inputPending_ && box.isFilled()) {
        inputPending_ = false;
        jumpToTypedScene();
    }
    // Add and Duplicate share addCooldown_, so after either one neither reacts for 15 update
    // calls.
    if (addCooldown_ <= 0 && add.isClicked()) {
        addCooldown_ = kCooldown;
        addScene(false);
    }
    if (addCooldown_ <= 0 && duplicate.isClicked()) {
        addCooldown_ = kCooldown;
        addScene(true);
    }
    if (addCooldown_ > 0) --addCooldown_;
    if (deleteCooldown_ <= 0 && remove.isClicked() && counter_) {
        deleteCooldown_ = kCooldown;
        deleteScene();
    }
    if (deleteCooldown_ > 0) --deleteCooldown_;
    // Section data is read after the actions, so the next add or delete uses the list's body as it
    // stands now.
    if (list_) {
        sectionStart_ = list_->getBodyStart();
        sectionLength_ = list_->getBodyLength();
    }
}

}  // namespace act
