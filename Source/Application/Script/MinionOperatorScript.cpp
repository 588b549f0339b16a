/*
 * Runs the minion operator file through the script wrapper and calls its four global functions
 * through stored references. loadScript must come first: it fetches the cached text, runs it and
 * takes the references that process, launchedShot and launchedLaser then call with the stage and
 * index.
 */
#include "Application/Script/MinionOperatorScript.h"

#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"

namespace script {

// Shared by every instance: each constructor replaces it, so the newest wrapper serves all calls.
ScriptWrapper* MinionOperatorScript::wrapper_ = nullptr;

MinionOperatorScript::MinionOperatorScript(ScriptWrapper* wrapper) { wrapper_ = wrapper; }

void MinionOperatorScript::loadScript(const std::string& path) {
    path_ = path;
    const int index = ScriptSourceCache::load(path, ScriptKind::MinionOperator);
    // A negative cache index runs nothing and leaves the path set but the references as they were.
    if (index < 0) return;
    const std::string text = ScriptSourceCache::text(index, static_cast<int>(ScriptKind::MinionOperator));
    wrapper_->doFile({}, text, path, ScriptSourceCache::lines(index, static_cast<int>(ScriptKind::MinionOperator)));
    moverRef_ = wrapper_->refGlobal("MinionMover");
    bulletRef_ = wrapper_->refGlobal("MinionBullet");
    launchedShotRef_ = wrapper_->refGlobal("LaunchedShot");
    launchedLaserRef_ = wrapper_->refGlobal("LaunchedLaser");
}

void MinionOperatorScript::process(int stage, int index) {
    // The mover runs before the bullet pattern for the same minion.
    wrapper_->callRef({stage, index}, moverRef_, path_, "MinionMover");
    wrapper_->callRef({stage, index}, bulletRef_, path_, "MinionBullet");
    // Errors from both calls are gathered once, under the MinionOperator heading.
    wrapper_->collectError("MinionOperator->\n");
}

void MinionOperatorScript::launchedShot(int stage, int index) {
    wrapper_->callRef({stage, index}, launchedShotRef_, path_, "LaunchedShot");
}

void MinionOperatorScript::launchedLaser(int stage, int index) {
    wrapper_->callRef({stage, index}, launchedLaserRef_, path_, "LaunchedLaser");
}

}  // namespace script
