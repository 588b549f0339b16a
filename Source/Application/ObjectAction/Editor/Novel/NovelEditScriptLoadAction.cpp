/*
 * Runs the script file panel: a required name box, and buttons to start from the template, load a
 * named event script, export the cached text and end the running event. Both new and load run the
 * script on the stage and store its path and cache index in the editor. They then refresh the item
 * list and character tag panels so those read the new text. Failures go to the editor's message
 * line, which this panel draws and ages each frame.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditScriptLoadAction.h"

#include "Application/ObjectAction/Editor/EditorExport.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditCharaTagAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneCounterAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/UI/Toolbar/BrimoEngineToolbar.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperFont.h"

namespace act {

namespace {
constexpr int kTalk = static_cast<int>(script::ScriptKind::Talk);
}

NovelEditScriptLoadAction::NovelEditScriptLoadAction(GameMasterHandler* handler)
    : ObjectAction(handler), toolbar_(std::make_shared<app::BrimoEngineToolbar>(handler)) {}

NovelEditScriptLoadAction::~NovelEditScriptLoadAction() = default;

void NovelEditScriptLoadAction::start() {
    // Siblings are looked up once; a missing one leaves its pointer null, and every use below
    // checks it first.
    editor_ = findSibling<NovelEdittorAction>();
    view_ = findSibling<NovelEditGUIWiewChangeAction>();
    counter_ = findSibling<NovelEditSceneCounterAction>();
    nameBox_ = toolbar_->addTextBox(false);
    app::ToolbarTextBox& box = toolbar_->getTextBox(nameBox_);
    box.setWidth(600);
    box.setRequired(true);
    box.place(350, 70);
    newButton_ = toolbar_->addButton(false);
    toolbar_->getButton(newButton_).place("新規作成", 125, 140);
    loadButton_ = toolbar_->addButton(false);
    toolbar_->getButton(loadButton_).place("読み込み", 325, 140);
    exportButton_ = toolbar_->addButton(false);
    toolbar_->getButton(exportButton_).place("書き出し", 525, 140);
    endButton_ = toolbar_->addButton(false);
    toolbar_->getButton(endButton_).setWidth(200);
    toolbar_->getButton(endButton_).place("発動中のイベント終了", 725, 140);
}

void NovelEditScriptLoadAction::draw() {
    if (!view_ || !view_->isVisible()) return;
    const int font = app::toolbarFont(getHandler());
    const unsigned black = LibHelper::getColor(0, 0, 0);
    LibHelper::setDrawBlendMode(1, 150);
    LibHelper::drawBox(0, 0, 760, 180, LibHelper::getColor(255, 255, 255), 1);
    LibHelper::setDrawBlendMode(0, 0);
    LibHelper::drawString(0, 5, "既存のスクリプト読み込み(\"./Script/Event/\"以降のアドレス※「.lua」は不要)", black, font);
    toolbar_->getTextBox(nameBox_).draw();
    toolbar_->getButton(newButton_).draw();
    // The load button appears only while the form is complete, and the same check guards its
    // polling in update.
    if (toolbar_->isFormComplete()) toolbar_->getButton(loadButton_).draw();
    toolbar_->getButton(exportButton_).draw();
    toolbar_->getButton(endButton_).draw();
    // Drawn only while the editor holds a message, which ageMessage clears once its time runs out.
    if (editor_ && !editor_->getMessage().empty()) {
        LibHelper::setDrawBlendMode(1, 200);
        LibHelper::drawBox(770, 0, 1410, 40, LibHelper::getColor(255, 255, 255), 1);
        LibHelper::setDrawBlendMode(0, 0);
        LibHelper::drawString(780, 8, editor_->getMessage(), LibHelper::getColor(200, 0, 0), font);
    }
}

void NovelEditScriptLoadAction::update() {
    // Ages the message before the visibility check, so its time runs down while the panel is
    // hidden too.
    if (editor_) editor_->ageMessage();
    if (!view_ || !view_->isVisible()) return;
    app::ToolbarButton& create = toolbar_->getButton(newButton_);
    create.update();
    if (create.isClicked()) {
        // The panels are refreshed right after the script changes so they read the new script's
        // text.
        newScript();
        refreshPanels();
    }
    app::ToolbarTextBox& box = toolbar_->getTextBox(nameBox_);
    box.update();
    if (toolbar_->isFormComplete()) {
        app::ToolbarButton& load = toolbar_->getButton(loadButton_);
        load.update();
        if (load.isClicked()) {
            // Passes the typed name, not a full path; loadScript builds the path.
            loadScript(box.getText());
            refreshPanels();
        }
    }
    app::ToolbarButton& exporter = toolbar_->getButton(exportButton_);
    exporter.update();
    if (exporter.isClicked()) exportScript();
    app::ToolbarButton& end = toolbar_->getButton(endButton_);
    end.update();
    if (end.isClicked()) endRunningEvent();
}

void NovelEditScriptLoadAction::refreshPanels() {
    if (auto* list = findSibling<NovelEditSceneItemListAction>()) list->reloadScene();
    if (auto* tags = findSibling<NovelEditCharaTagAction>()) tags->reloadFromScript();
}

void NovelEditScriptLoadAction::newScript() {
    // The template is run before the editor check, so it plays even without an editor.
    runNovelScript(*this, kTemplatePath);
    if (!editor_) return;
    // The cache index is stored unchecked, so a template that fails to load leaves -1 in the
    // editor.
    editor_->setScriptIndex(script::ScriptSourceCache::load(kTemplatePath, kTalk));
    editor_->setScriptPath(kTemplatePath);
}

void NovelEditScriptLoadAction::loadScript(const std::string& name) {
    // The scene counter goes back to its first scene before anything else, even when there is no
    // editor.
    if (counter_) counter_->resetToFirstScene();
    if (!editor_) return;
    // E.g. the name "town/intro" gives "/Script/Event/town/intro.lua".
    const std::string path = scriptPathOf(name);
    // The path is stored before the load, so it stays set even when the script is not found.
    editor_->setScriptPath(path);
    runNovelScript(*this, path);
    editor_->setScriptIndex(script::ScriptSourceCache::load(path, kTalk));
    if (editor_->getScriptIndex() < 0) editor_->showMessage("スクリプトが見つかりません: " + path);
}

std::string NovelEditScriptLoadAction::exportFileName(const LibHelper::DateTime& t) {
    // The time stamp followed by ".lua"; exportScript names its files through exportNamer_
    // instead.
    return exportStamp(t) + ".lua";
}

void NovelEditScriptLoadAction::exportScript() {
    if (!editor_) return;
    if (editor_->getScriptPath().empty()) {
        editor_->showMessage("書き出すスクリプトがありません");
        return;
    }
    // Reloads through the cache, so the exported text belongs to the current path rather than to
    // an older index.
    const int index = script::ScriptSourceCache::load(editor_->getScriptPath(), kTalk);
    editor_->setScriptIndex(index);
    if (index < 0) {
        editor_->showMessage("書き出すスクリプトがありません");
        return;
    }
    const std::string text = script::ScriptSourceCache::text(index, kTalk);
    // The next free name in the export folder, as given by exportNamer_.
    const std::string path = exportNamer_.next(kExportFolder, ".lua");
    // A failed write is reported together with its path; a successful one shows nothing.
    if (!LibHelper::writeTextFile(path, text)) editor_->showMessage("書き出せませんでした: cannot write " + path);
}

void NovelEditScriptLoadAction::endRunningEvent() {
    // Ends the event only if one is running; the counter is reset either way.
    if (auto* areas = findSibling<EventAreaAction>(); areas && areas->isEventRunning()) areas->endEvent();
    if (counter_) counter_->resetToFirstScene();
}

}  // namespace act
