/*
 * Binds the player's shots to Lua. The constructor stores the player-shoot action in a static
 * pointer that the static PlayerShootFunc dispatcher uses. Spawning goes through the action's
 * shoot with eight stack values, not through a slot lookup. getText prefixes the shared bullet
 * constants and the shot table to a generated prelude, with a spawn helper inserted after id.
 */
#include "Application/Script/Binding/GOBPlayerShootScript.h"

#include "Application/GameObjects/GOBullet/GOBulletPlayerShoot.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

// Static, so the last constructed binding decides which action every state reaches.
act::PlayerShootAction* GOBPlayerShootScript::playerShootAction_ = nullptr;

GOBPlayerShootScript::GOBPlayerShootScript(act::BulletAction* bullets) {
    createWrapper();
    playerShootAction_ = bullets != nullptr ? bullets->getPlayerShootAction().get() : nullptr;
    setBullets(playerShootAction_ != nullptr ? &playerShootAction_->getPlayerShots() : nullptr);
}

void GOBPlayerShootScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("PlayerShootFunc", &GOBPlayerShootScript::PlayerShootFunc);
}

// x at -3 down to state at -10.
void GOBPlayerShootScript::l_Spawn(lua_State* state) {
    if (playerShootAction_ == nullptr) return;
    ScriptWrapper stack = stackOf(state);
    // The Lua spawn calls PlayerShootFunc(state, move_type, power, type, speed, angle, y, x,
    // false, code). Counting from the top, -1 is the code, -2 is false, and -3 is x, down to state
    // at -10. The offset's z is always 0.
    const Vec3 offset(stack.toFloat(-3), stack.toFloat(-4), 0.0f);
    // The order of arguments to shoot is angle, speed, type, power, move_type, state; the slot it
    // returns is pushed for the script.
    const int slot = playerShootAction_->shoot(offset, stack.toFloat(-5), stack.toFloat(-6), stack.toInteger(-7),
                                               stack.toInteger(-8), stack.toInteger(-9), stack.toInteger(-10));
    stack.pushNumber(slot);
}

int GOBPlayerShootScript::PlayerShootFunc(lua_State* state) {
    using C = PlayerShootCode;
    using P = obj::GOBulletPlayerShoot;
    switch (static_cast<C>(getFuncCode(state))) {
        case C::PLAYER_SHOOT_SPAWN: l_Spawn(state); break;
        case C::PLAYER_SHOOT_FLAG: l_Flag(state); break;
        case C::PLAYER_SHOOT_X: l_X(state); break;
        case C::PLAYER_SHOOT_Y: l_Y(state); break;
        case C::PLAYER_SHOOT_Z: l_Z(state); break;
        case C::PLAYER_SHOOT_SIZE: l_Size(state); break;
        case C::PLAYER_SHOOT_COLOR: l_Color(state); break;
        case C::PLAYER_SHOOT_TYPE: l_Type(state); break;
        case C::PLAYER_SHOOT_SPEED: l_Speed(state); break;
        case C::PLAYER_SHOOT_GRAZE_STATE: l_GrazeState(state); break;
        case C::PLAYER_SHOOT_ANGLE: l_Angle(state); break;
        case C::PLAYER_SHOOT_COUNT: l_Count(state); break;
        case C::PLAYER_SHOOT_STATE1: l_State1(state); break;
        case C::PLAYER_SHOOT_STATE2: l_State2(state); break;
        case C::PLAYER_SHOOT_BOUND: l_Bound(state); break;
        case C::PLAYER_SHOOT_BOUND_AREA_TYPE: l_BoundAreaType(state); break;
        case C::PLAYER_SHOOT_BOUND_COUNT: l_BoundCount(state); break;
        case C::PLAYER_SHOOT_THROW_FIELD_COUNT: l_ThrowFieldCount(state); break;
        case C::PLAYER_SHOOT_EXTINCTION: l_Extinction(state); break;
        case C::PLAYER_SHOOT_RESERVE_ANGLE: l_ReserveAngle(state); break;
        case C::PLAYER_SHOOT_MOVE_TYPE:
            // Move type has no inherited handler, so it goes through integer with a getter and
            // setter on the shot.
            integer(state, [](P& p) { return p.getMoveType(); }, [](P& p, int v) { p.setMoveType(v); });
            break;
        default: break;  // failure row, rota, shine, clear
    }
    return returnTop(state);
}

namespace {

// Unlike the laser tables, Z here carries a code suffix, and PlayerShootFunc handles it with l_Z.
const BulletPreludeRow kPlayerShootPreludeRows[] = {
    {"Flag", "value_flag", "is", "FLAG"},
    {"X", "value_x", "get", "X"},
    {"Y", "value_y", "get", "Y"},
    {"Z", "value_z", "get", "Z"},
    {"Size", "value_size", "get", "SIZE"},
    {"Color", "value_color", "get", "COLOR"},
    {"Type", "value_type", "get", "TYPE"},
    {"Speed", "value_speed", "get", "SPEED"},
    {"GrazeState", "value_state", "get", "GRAZE_STATE"},
    {"Angle", "value_angle", "get", "ANGLE"},
    {"Count", "value_count", "get", "COUNT"},
    {"State1", "value_state", "get", "STATE1"},
    {"State2", "value_state", "get", "STATE2"},
    {"Rota", "rota_flag", "is", "ROTA"},
    {"Shine", "shine_flag", "is", "SHINE"},
    {"Bound", "bound_flag", "is", "BOUND"},
    {"BoundAreaType", "value_type", "get", "BOUND_AREA_TYPE"},
    {"BoundCount", "value_count", "get", "BOUND_COUNT"},
    {"ThrowFieldCount", "value_count", "get", "THROW_FIELD_COUNT"},
    {"Extinction", "value_flag", "is", "EXTINCTION"},
    {"ResreveAngle", "value_flag", "get", "RESERVE_ANGLE"},
    {"MoveType", "type", "get", "MOVE_TYPE"},
    {"clear", nullptr, "", "CLEAR"},
};

// The arguments are passed in reverse so that they land at the stack positions l_Spawn reads, with
// x at -3.
const char* const kPlayerShootSpawn =
    "function PlayerShoot.spawn(x, y, angle, speed, type, power, move_type, state)\n"
    "    pl_shoot_number = PlayerShootFunc(state, move_type, power, type, speed, angle, y, x, false, "
    "FUNC_PLAYER_SHOOT_SPAWN)\n"
    "    return pl_shoot_number\n"
    "end\n";

}  // namespace

std::string GOBPlayerShootScript::getText() const {
    std::string prelude = bulletPreludeText("PlayerShoot", "pl_shoot_number", "PlayerShootFunc",
                                            "FUNC_PLAYER_SHOOT_", kPlayerShootPreludeRows, false);
    // Its own spawn follows id.
    const std::size_t afterId = prelude.find("end\n", prelude.find("function PlayerShoot.id()")) + 4;
    prelude.insert(afterId, kPlayerShootSpawn);
    // Only this binding prepends bulletConstantsText, ahead of its own table text and the prelude.
    return bulletConstantsText() + kPlayerShootTable.luaText() + prelude;
}

}  // namespace script
