/*
 * Holds the minion operator script for the scene and forwards process and launch calls to it.
 */
#include "Application/ObjectAction/System/RoodAction.h"

#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/MinionOperatorScript.h"

namespace act {

namespace {
const char* const kOperatorPath = "/Script/MinionOperation/operator.lua";
}

RoodAction::RoodAction(GameMasterHandler* handler) : ObjectAction(handler) {}

RoodAction::~RoodAction() = default;

void RoodAction::update() {
    // Built once: each update before that looks for the script linker again until one is found,
    // then loads the operator script through the linker's wrapper.
    if (script_) return;
    ScriptLinkerAction* linker = findSibling<ScriptLinkerAction>();
    if (linker == nullptr) return;
    script_ = std::make_unique<script::MinionOperatorScript>(linker->getScriptWrapper());
    script_->loadScript(kOperatorPath);
}

void RoodAction::process(int stage, int index) {
    if (script_) script_->process(stage, index);
}

void RoodAction::launchedShot(int stage, int index) {
    if (script_) script_->launchedShot(stage, index);
}

void RoodAction::launchedLaser(int stage, int index) {
    if (script_) script_->launchedLaser(stage, index);
}

}  // namespace act
