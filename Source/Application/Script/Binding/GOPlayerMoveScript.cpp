/*
 * Exposes PlayerMoveFunc so event scripts can stop or restore key input, walk the player, stand
 * them or set a motion, plus the PlayerMove Lua wrappers. The constructor builds a fresh record of
 * the three player actions and swaps it into a static shared pointer, so the binding built last is
 * the one every call uses. Each action is looked up separately and may be null; a missing one only
 * turns its own code into a no-op. Calls are ignored until setSceneFlag(true).
 */
#include "Application/Script/Binding/GOPlayerMoveScript.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DTimeMoverAction.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

std::shared_ptr<GOPlayerMoveScriptObjectActionInstanceList> GOPlayerMoveScript::actions_;
bool GOPlayerMoveScript::sceneFlag_ = false;

namespace {

// Returns null both for a null component and when no action of exactly type T is present.
template <class T>
T* find(component::ObjectActionComponent* actions) {
    return actions != nullptr ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

}  // namespace

GOPlayerMoveScript::GOPlayerMoveScript(component::ObjectActionComponent* actions) {
    createWrapper();
    auto record = std::make_shared<GOPlayerMoveScriptObjectActionInstanceList>();
    record->motion = find<act::Player3DMotionAction>(actions);
    record->timeMover = find<act::Player3DTimeMoverAction>(actions);
    record->keyControlPlayer = find<act::KeyControlPlayerAction>(actions);
    actions_ = std::move(record);
}

void GOPlayerMoveScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("PlayerMoveFunc", &GOPlayerMoveScript::PlayerMoveFunc);
}

void GOPlayerMoveScript::unfreezeControl() {
    // Does nothing when no binding has been built yet or the key-control action was not found.
    if (actions_ && actions_->keyControlPlayer) actions_->keyControlPlayer->setInputStopped(false);
}

int GOPlayerMoveScript::PlayerMoveFunc(lua_State* state) {
    using C = PlayerMoveCode;
    if (!sceneFlag_ || !actions_) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    const GOPlayerMoveScriptObjectActionInstanceList& a = *actions_;
    // The code is always the last argument a wrapper pushes, so freezControl(true) arrives as the
    // flag at -2 and the code at -1.
    switch (static_cast<C>(stack.toInteger(-1))) {
        case C::PLAYER_MOVE_FREEZ_CONRTOL:
            if (a.keyControlPlayer) a.keyControlPlayer->setInputStopped(stack.toBoolean(-2));
            break;
        case C::PLAYER_MOVE_WALK:
            // Walk motion 3 in the direction for the frames, then stand facing it.
            if (a.timeMover) a.timeMover->start(3, stack.toInteger(-2), stack.toInteger(-3));
            break;
        case C::PLAYER_NO_MOVE:
            if (a.motion) a.motion->updateStandMotion();
            break;
        case C::PLAYER_MOTION:
            // setMotion(motion_type, angle_type) pushes the angle first, so the motion type lands
            // at -2 and the angle at -3.
            if (a.motion) a.motion->setMotion(stack.toInteger(-2), stack.toInteger(-3));
            break;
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
