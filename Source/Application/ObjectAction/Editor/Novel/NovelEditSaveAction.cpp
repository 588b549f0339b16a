/*
 * Writes a new scene body into the cached Talk text of the script chosen in the editor, then runs
 * that script again as the stage event. replaceSceneText checks the selection and the cached path
 * list first. It keeps copies of the path and text, and stores the result only if NovelScriptText
 * accepts the replacement.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"

#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelScriptText.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/Script/ScriptSourceCache.h"

namespace act {

namespace {
constexpr int kTalk = static_cast<int>(script::ScriptKind::Talk);
}

// Does nothing when the object has no EventAreaAction sibling.
void runNovelScript(const ObjectAction& action, const std::string& path) {
    if (auto* areas = action.findSibling<EventAreaAction>()) areas->runEventScript(path, Vec3(0, 0, 0));
}

void NovelEditSaveAction::start() { editor_ = findSibling<NovelEdittorAction>(); }

// Returns false without a message when no script is selected or the index lies past the cached
// paths; a refused replacement shows a message and leaves the cache unchanged.
bool NovelEditSaveAction::replaceSceneText(int start, const std::string& body) {
    if (!editor_ || editor_->getScriptIndex() < 0) return false;
    const int index = editor_->getScriptIndex();
    const auto& slot = script::ScriptSourceCache::slot(kTalk);
    if (static_cast<std::size_t>(index) >= slot.paths.size()) return false;
    pathCopy_ = slot.paths[static_cast<std::size_t>(index)];
    textCopy_ = script::ScriptSourceCache::text(index, kTalk);
    const auto written = NovelScriptText::replaceSceneBody(textCopy_, start, body);
    if (!written) {
        editor_->showMessage("スクリプトの最後に end がないため書き込めません");
        return false;
    }
    script::ScriptSourceCache::replaceText(index, *written, kTalk);
    runNovelScript(*this, pathCopy_);
    return true;
}

}  // namespace act
