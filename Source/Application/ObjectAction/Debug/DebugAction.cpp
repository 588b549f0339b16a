#include "Application/ObjectAction/Debug/DebugAction.h"

#include "Application/DebugKeys.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"

namespace act {

namespace {

void reloadScriptSources() {
    script::ScriptSourceCache::reloadAll();
    ++app::debugKeyCountsForTesting().scriptReloads;
}

}  // namespace

void DebugAction::start() {
    bossBullet_ = findSibling<BossBulletAction>();
    scriptLinker_ = findSibling<ScriptLinkerAction>();
}

// Both chords may act in one frame: F5+B+M reloads the sources twice.
void DebugAction::update() {
    if (app::isDebugChordHeld(app::DEBUG_KEY_B)) {
        reloadScriptSources();
        // Only an attack that is loaded: reloading none would start attack 0 outside a fight.
        if (bossBullet_ && bossBullet_->getScript()) {
            bossBullet_->reloadScript();
            ++app::debugKeyCountsForTesting().bossReloads;
        }
        if (scriptLinker_ && scriptLinker_->getScriptWrapper()) {
            scriptLinker_->getScriptWrapper()->clearErrors();
            ++app::debugKeyCountsForTesting().errorClears;
        }
    }
    if (app::isDebugChordHeld(app::DEBUG_KEY_M)) reloadScriptSources();
}

}  // namespace act
