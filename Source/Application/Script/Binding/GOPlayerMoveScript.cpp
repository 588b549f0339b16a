#include "Application/Script/Binding/GOPlayerMoveScript.h"

#include "Application/Script/ScriptConstantTable.h"

namespace script {

std::shared_ptr<GOPlayerMoveScriptObjectActionInstanceList> GOPlayerMoveScript::actions_;
bool GOPlayerMoveScript::sceneFlag_ = false;

// The player's 3D motion, timed walk and key control join the record as they are built.
GOPlayerMoveScript::GOPlayerMoveScript(component::ObjectActionComponent*) {
    createWrapper();
    actions_ = std::make_shared<GOPlayerMoveScriptObjectActionInstanceList>();
}

void GOPlayerMoveScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("PlayerMoveFunc", &GOPlayerMoveScript::PlayerMoveFunc);
}

void GOPlayerMoveScript::unfreezeControl() {}

int GOPlayerMoveScript::PlayerMoveFunc(lua_State* state) {
    using C = PlayerMoveCode;
    if (!sceneFlag_ || !actions_) return returnTop(state);
    switch (static_cast<C>(getFuncCode(state))) {
        case C::PLAYER_MOVE_FREEZ_CONRTOL:
        case C::PLAYER_MOVE_WALK:
        case C::PLAYER_NO_MOVE:
        case C::PLAYER_MOTION:
        default: break;
    }
    return returnTop(state);
}

std::string GOPlayerMoveScript::getText() const {
    return kPlayerMoveTable.luaText(ScriptConstantForm::Local) + preludeText();
}

const char* GOPlayerMoveScript::preludeText() {
    return "PlayerMove={}\n"
           "function PlayerMove.freezControl(flag)\n"
           "    PlayerMoveFunc(flag, FUNC_PLAYER_MOVE_FREEZ_CONRTOL)\nend\n"
           "function PlayerMove.setWalk(angle_type, move_time)\n"
           "    PlayerMoveFunc(move_time ,angle_type, FUNC_PLAYER_MOVE_WALK)\nend\n"
           "function PlayerMove.NoMove()\n    PlayerMoveFunc(FUNC_PLAYER_NO_MOVE)\nend\n"
           "function PlayerMove.setMotion(motion_type, angle_type)\n"
           "    PlayerMoveFunc(angle_type, motion_type, FUNC_PLAYER_MOTION)\nend\n";
}

}  // namespace script
