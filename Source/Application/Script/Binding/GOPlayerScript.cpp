/*
 * Exposes PlayerFunc, one Lua C function that reads or writes the current player's position, type
 * and hit points according to a code and a set flag, plus the Player wrappers and player kind
 * constants. The player action is held in a static pointer that the last constructed binding
 * overwrites. Each call asks the action for its player afresh, and a missing action or player
 * makes the call a no-op. Getters push one number before returnTop; setters push nothing.
 */
#include "Application/Script/Binding/GOPlayerScript.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/Script/Binding/PoolObjectAccess.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/PlayerKinds.h"

namespace script {

act::PlayerAction* GOPlayerScript::playerAction_ = nullptr;

GOPlayerScript::GOPlayerScript(act::PlayerAction* player) {
    createWrapper();
    playerAction_ = player;
}

void GOPlayerScript::bindToState(lua_State* state) { pool::bind(state, "PlayerFunc", &GOPlayerScript::PlayerFunc); }

// No index: the flag at -2, the value at -3. In 2D the positions a script reads are the aim point,
// where the player is hit, as of the player action's last update.
int GOPlayerScript::PlayerFunc(lua_State* state) {
    using C = PlayerCode;
    if (playerAction_ == nullptr) return returnTop(state);
    const auto player = playerAction_->getPlayer();
    if (!player) return returnTop(state);
    ScriptWrapper stack = stackOf(state);
    const bool set = getSetFlag(state);
    // Only the X, Y and vertical-axis reads depend on the mode; every write goes to the player
    // itself.
    const bool mode2D = playerAction_->getHandler()->is2DMode();
    auto push = [&stack](double value) { stack.pushNumber(value); };
    switch (static_cast<C>(getFuncCode(state))) {
        case C::PLAYER_X:
            if (set)
                player->setX(stack.toFloat(-3));
            else
                push(mode2D ? playerAction_->getAimPoint().x : player->getX());
            break;
        case C::PLAYER_Y:
            if (set)
                player->setY(stack.toFloat(-3));
            else
                push(mode2D ? playerAction_->getAimPoint().y : player->getY());
            break;
        case C::PLAYER_Z:
            if (set)
                player->setZ(stack.toFloat(-3));
            else
                push(player->getZ());
            break;
        case C::PLAYER_VERT_AXIS:
            // Read-only: it pushes the aim point's Y in 2D and the player's Z otherwise, whatever
            // the set flag says.
            push(mode2D ? playerAction_->getAimPoint().y : player->getZ());
            break;
        case C::PLAYER_TYPE:
            if (set)
                player->setIndex(stack.toInteger(-3));
            else
                push(player->getIndex());
            break;
        case C::PLAYER_SPEED:
            // There is no speed to set from a script.
            break;
        case C::PLAYER_HP:
            // Not clamped: a script may lift the hit points over the maximum.
            if (set)
                player->getStatus()->setHp(stack.toInteger(-3));
            else
                push(player->getStatus()->getHp());
            break;
        case C::PLAYER_RECOVERY_HP:
            // Refills to the maximum; the wrapper passes only the code, and the set flag is not
            // consulted here.
            player->getStatus()->setHp(player->getStatus()->getHpMax());
            break;
        default:
            break;
    }
    return returnTop(state);
}

namespace {

// Getters pass -1 as a filler value so the flag and code keep their places at -2 and -1;
// transPosition writes X then Z and leaves Y as it was.
const char* const kPrelude =
    "Player={}\n"
    "function Player.setX(x)\n    PlayerFunc(x, true, FUNC_PLAYER_X)\nend\n"
    "function Player.getX()\n    return PlayerFunc(-1, false, FUNC_PLAYER_X)\nend\n"
    "function Player.setY(y)\n    PlayerFunc(y, true, FUNC_PLAYER_Y)\nend\n"
    "function Player.getY()\n    return PlayerFunc(-1, false, FUNC_PLAYER_Y)\nend\n"
    "function Player.setZ(z)\n    PlayerFunc(z, true, FUNC_PLAYER_Z)\nend\n"
    "function Player.getZ()\n    return PlayerFunc(-1, false, FUNC_PLAYER_Z)\nend\n"
    "function Player.getVertAxis()\n    return PlayerFunc(-1, false, FUNC_PLAYER_VERT_AXIS)\nend\n"
    "function Player.setType(type)\n    PlayerFunc(type, true, FUNC_PLAYER_TYPE)\nend\n"
    "function Player.getType()\n    return PlayerFunc(-1, false, FUNC_PLAYER_TYPE)\nend\n"
    "function Player.setSpeed(walk_speed, run_speed)\n"
    "    PlayerFunc(walk_speed, run_speed, true, FUNC_PLAYER_SPEED)\nend\n"
    "function Player.setHP(hp)\n    PlayerFunc(hp, true, FUNC_PLAYER_HP)\nend\n"
    "function Player.getHP()\n    return PlayerFunc(-1, false, FUNC_PLAYER_HP)\nend\n"
    "function Player.recoveryHP()\n    PlayerFunc(FUNC_PLAYER_RECOVERY_HP)\nend\n"
    "function Player.transPosition(x, z)\n    Player.setX(x)\n    Player.setZ(z)\nend\n";

}  // namespace

std::string GOPlayerScript::getText() const {
    // The returned chunk starts with the code constants the wrappers name, then the player kinds,
    // then the wrappers themselves.
    return kPlayerTable.luaText() + pool::idLines(PLAYER_KINDS) + kPrelude;
}

}  // namespace script
