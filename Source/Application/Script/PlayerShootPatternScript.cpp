/*
 * Runs the player's shot pattern file through the script wrapper and calls its global functions
 * through references taken in loadScript, which must come before process and shotTrans. process
 * passes the frame count and advances it after each call; getCount and setCount let the caller
 * read or reset it.
 */
#include "Application/Script/PlayerShootPatternScript.h"

#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"

namespace script {

// Shared by every instance: each constructor replaces it, so the newest wrapper serves all calls.
ScriptWrapper* PlayerShootPatternScript::wrapper_ = nullptr;

PlayerShootPatternScript::PlayerShootPatternScript(ScriptWrapper* wrapper) { wrapper_ = wrapper; }

void PlayerShootPatternScript::loadScript(const std::string& path) {
    path_ = path;
    const int index = ScriptSourceCache::load(path, ScriptKind::PlayerShootOperator);
    if (index < 0) return;
    const std::string text = ScriptSourceCache::text(index, static_cast<int>(ScriptKind::PlayerShootOperator));
    wrapper_->doFile({}, text, path,
                     ScriptSourceCache::lines(index, static_cast<int>(ScriptKind::PlayerShootOperator)));
    processRef_ = wrapper_->refGlobal("PlayerShootProcess");
    slowProcessRef_ = wrapper_->refGlobal("PlayerShootSlowProcess");
    transRef_ = wrapper_->refGlobal("PlayerShootTrans");
}

void PlayerShootPatternScript::process(bool slow) {
    // A PlayerShootProcess reference of -1 skips the whole frame, slow pattern and count increment
    // included.
    if (processRef_ == -1) return;
    wrapper_->callRef({count_}, slow ? slowProcessRef_ : processRef_, path_,
                      slow ? "PlayerShootSlowProcess" : "PlayerShootProcess");
    wrapper_->collectError("PlayerShootPattern->\n");
    ++count_;
}

void PlayerShootPatternScript::shotTrans(int index) {
    if (transRef_ == -1) return;
    wrapper_->callRef({index}, transRef_, path_, "PlayerShootTrans");
}

}  // namespace script
