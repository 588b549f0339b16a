/*
 * Holds the editor's shared state: the cached script's index and path, and a message that stays
 * for kMessageFrames frames. Constructing the editor rebuilds the global novel function list.
 * Attaching it to a component adds the other editor panels to that same component, and starting it
 * freezes the event's scene counter.
 */
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditCharaTagAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditItemAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneCounterAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditScriptLoadAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelFunctionEncodeList.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Common/DebugSwitch.h"

namespace act {

namespace {
// Number of frames each message stays.
constexpr int kMessageFrames = 300;
}

NovelEdittorAction::NovelEdittorAction(GameMasterHandler* handler) : ObjectAction(handler) {
    // Runs on every construction; build clears the list first, so entries do not pile up.
    NovelFunctionEncodeList::build();
}

void NovelEdittorAction::setComponent(component::ObjectActionComponent* component) {
    // The base attaches first, so the companions are added to a component this action already
    // belongs to.
    ObjectAction::setComponent(component);
    component->addAction<NovelEditScriptLoadAction>();
    component->addAction<NovelEditSceneItemListAction>();
    component->addAction<NovelEditCharaTagAction>();
    component->addAction<NovelEditItemAction>();
    component->addAction<NovelEditSceneCounterAction>();
    component->addAction<NovelEditGUIWiewChangeAction>();
    component->addAction<NovelEditSaveAction>();
    component->addAction<EditterPlayerInfoAction>();
}

void NovelEdittorAction::start() {
    if (auto* counter = findSibling<EventAreaSceneCounterAction>()) counter->setFrozen(true);
}

void NovelEdittorAction::showMessage(const std::string& text) {
    message_ = text;
    // A new message replaces any older one and restarts the full countdown.
    messageFrames_ = kMessageFrames;
    debugLog("novel editor: " + text + "\n");
}

void NovelEdittorAction::ageMessage() {
    // At 0 the countdown is idle; a message set to 300 frames is cleared on the 300th call.
    if (messageFrames_ > 0 && --messageFrames_ == 0) message_.clear();
}

}  // namespace act
