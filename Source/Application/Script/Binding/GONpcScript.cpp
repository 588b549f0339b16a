#include "Application/Script/Binding/GONpcScript.h"

#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/NpcKinds.h"

namespace script {

act::NpcAction* GONpcScript::npcAction_ = nullptr;
bool GONpcScript::sceneFlag_ = false;

// The NPC action joins once it is in the list.
GONpcScript::GONpcScript(component::ObjectActionComponent*) {
    createWrapper();
    npcAction_ = nullptr;
}

void GONpcScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("NpcMoveFunc", &GONpcScript::NpcMoveFunc);
}

int GONpcScript::NpcMoveFunc(lua_State* state) {
    using C = NpcCode;
    if (!sceneFlag_ || npcAction_ == nullptr) return returnTop(state);
    switch (static_cast<C>(getFuncCode(state))) {
        // Codes 2 and 3 have no NPC operation: they change nothing.
        default: break;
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
