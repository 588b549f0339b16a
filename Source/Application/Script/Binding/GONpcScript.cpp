/*
 * Exposes one Lua C function, NpcMoveFunc, that lets event scripts place an NPC or start it
 * walking, plus the Lua text that defines the NpcMove wrappers and the NPC kind constants. The
 * constructor looks up the NpcAction in the object's action component and keeps it in a static, so
 * the binding built last decides which NPCs every call reaches. Calls do nothing until
 * setSceneFlag(true) opens the gate.
 */
#include "Application/Script/Binding/GONpcScript.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Npc/NpcMover.h"
#include "Application/ObjectAction/Npc/NpcTimeMover.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/NpcKinds.h"

namespace script {

act::NpcAction* GONpcScript::npcAction_ = nullptr;
bool GONpcScript::sceneFlag_ = false;

GONpcScript::GONpcScript(component::ObjectActionComponent* actions) {
    createWrapper();
    // A null component clears the pointer, which turns every later call into a no-op until another
    // binding is built with a component that holds an NpcAction.
    npcAction_ = actions != nullptr ? static_cast<act::NpcAction*>(actions->findExact(typeid(act::NpcAction))) : nullptr;
}

void GONpcScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("NpcMoveFunc", &GONpcScript::NpcMoveFunc);
}

int GONpcScript::NpcMoveFunc(lua_State* state) {
    using C = NpcCode;
    if (!sceneFlag_ || npcAction_ == nullptr) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    // The prelude wrappers push their arguments in reverse, so the code is on top: for
    // transPosition the stack holds the code at -1, the kind at -2, the number at -3, x at -4 and
    // z at -5.
    const auto code = static_cast<C>(stack.toInteger(-1));
    // Codes 2 and 3 have no NPC operation: they change nothing.
    if (code != C::NPC_TRANS_POSITION && code != C::NPC_MOVE_WALK) return returnTop(state);
    // Any negative slot from the lookup ends the call without touching an NPC.
    const int slot = npcAction_->findNpcIndex(stack.toInteger(-2), stack.toInteger(-3));
    if (slot < 0) return returnTop(state);
    const auto index = static_cast<std::size_t>(slot);
    if (code == C::NPC_TRANS_POSITION) {
        obj::GOCNpc& npc = *npcAction_->getNpcs()[index];
        npc.setX(stack.toFloat(-4));
        npc.setZ(stack.toFloat(-5));
    } else {
        // Walk motion 1 in the direction for the frames, then stand facing it.
        npcAction_->getMovers()[index]->getTimeMover()->start(1, stack.toInteger(-4), stack.toInteger(-5));
    }
    return returnTop(state);
}

std::string GONpcScript::getText() const {
    std::string text = kNpcTable.luaText(ScriptConstantForm::Local);
    for (const IdName& row : NPC_KINDS) text += std::string(row.name) + " = " + std::to_string(row.id) + "\n";
    return text + preludeText();
}

const char* GONpcScript::preludeText() {
    return "NpcMove={}\n"
           "function NpcMove.transPosition(npc_type, add_index, x, z)\n"
           "    NpcMoveFunc(z, x, add_index, npc_type, FUNC_NPC_TRANS_POSITION)\nend\n"
           "function NpcMove.setWalk(npc_type, add_index, angle_type, move_time)\n"
           "    NpcMoveFunc(move_time ,angle_type, add_index, npc_type, FUNC_NPC_MOVE_WALK)\nend\n"
           "function NpcMove.NoMove()\n    NpcMoveFunc(FUNC_NPC_NO_MOVE)\nend\n"
           "function NpcMove.setMotion(motion_type, angle_type)\n"
           "    NpcMoveFunc(angle_type, motion_type, FUNC_NPC_MOTION)\nend\n";
}

}  // namespace script
