#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"

#include "Application/GameObjects/GONovel/GONovelOverRayText.h"
#include "Application/GameObjects/GONovel/GONovelText.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"

namespace act {

void KeyControlEventAction::start() {
    eventArea_ = findSibling<EventAreaAction>();
    sceneCounter_ = findSibling<EventAreaSceneCounterAction>();
    fader_ = findSibling<FaderAction>();
    novel_ = findSibling<NovelAction>();
    help_ = findSibling<InGameHelpPageAction>();
}

void KeyControlEventAction::update() {
    if (!eventArea_ || !sceneCounter_ || !eventArea_->isEventRunning()) return;
    // A menu the event opened takes the shot key (buy, decide); it must not also advance the event.
    if (sceneCounter_->isStopped()) return;
    // The shot that closes a help page must not also advance the event.
    if (help_ && help_->isPageOpen()) return;
    if (fader_ && fader_->isActive()) return;
    if (sceneCounter_->isAutoSkip()) return;
    if (app::keyInput().get(app::KEY_SHOT) != 1) return;
    if (novel_ && novel_->getText()->isTyping()) {
        novel_->getText()->revealAll();
    } else if (novel_ && novel_->getOverRayText()->isTyping()) {
        novel_->getOverRayText()->revealAll();
    } else {
        sceneCounter_->nextScene();
    }
}

}  // namespace act
