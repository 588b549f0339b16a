/*
 * Binds the bending lasers to Lua. The constructor stores the bend-laser action in a static
 * pointer, because the dispatcher BendLaserFunc is a static function that a Lua state calls
 * directly. BendLaserFunc reads a function code and sends it to an inherited bullet handler or a
 * local getter and setter pair. getText builds the matching Lua source: the constant table, the
 * accessor prelude generated from the row table, and a create helper.
 */
#include "Application/Script/Binding/GOBBendLaserScript.h"

#include "Application/GameObjects/GOBullet/GOBulletBendLaser.h"
#include "Application/ObjectAction/Bullet/BendLaserAction.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

// Static and shared by all instances, so the most recently constructed binding decides which
// action every state reaches.
act::BendLaserAction* GOBBendLaserScript::bendLaserAction_ = nullptr;

GOBBendLaserScript::GOBBendLaserScript(act::BulletAction* bullets) {
    createWrapper();
    // With null bullets, both the action and the bullet list stay null, and spawn pushes nothing.
    bendLaserAction_ = bullets != nullptr ? bullets->getBendLaserAction().get() : nullptr;
    setBullets(bendLaserAction_ != nullptr ? &bendLaserAction_->getBendLasers() : nullptr);
}

void GOBBendLaserScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("BendLaserFunc", &GOBBendLaserScript::BendLaserFunc);
}

void GOBBendLaserScript::l_Spawn(lua_State* state) {
    if (bendLaserAction_ == nullptr) return;
    // The number pushed is the slot that acquire reserved, which scripts keep as the laser's
    // handle.
    stackOf(state).pushNumber(bendLaserAction_->acquire());
}

int GOBBendLaserScript::BendLaserFunc(lua_State* state) {
    using C = BendLaserCode;
    using B = obj::GOBulletBendLaser;
    // Code 0 is spawn: a nil code spawns too.
    switch (static_cast<C>(getFuncCode(state))) {
        case C::BEND_LASER_SPAWN: l_Spawn(state); break;
        case C::BEND_LASER_FLAG: l_Flag(state); break;
        case C::BEND_LASER_X: l_X(state); break;
        case C::BEND_LASER_Y: l_Y(state); break;
        case C::BEND_LASER_SIZE: l_Size(state); break;
        case C::BEND_LASER_COLOR: l_Color(state); break;
        case C::BEND_LASER_LENGTH:
            // Length has no inherited handler, so it goes through integer with a getter and setter
            // on the laser.
            integer(state, [](B& b) { return b.getLength(); }, [](B& b, int v) { b.setLength(v); });
            break;
        case C::BEND_LASER_SPEED: l_Speed(state); break;
        case C::BEND_LASER_GRAZE_STATE: l_GrazeState(state); break;
        case C::BEND_LASER_ANGLE: l_Angle(state); break;
        case C::BEND_LASER_COUNT: l_Count(state); break;
        case C::BEND_LASER_STATE1: l_State1(state); break;
        case C::BEND_LASER_STATE2: l_State2(state); break;
        case C::BEND_LASER_BOUND: l_Bound(state); break;
        case C::BEND_LASER_BOUND_AREA_TYPE: l_BoundAreaType(state); break;
        case C::BEND_LASER_BOUND_COUNT: l_BoundCount(state); break;
        case C::BEND_LASER_THROW_FIELD_COUNT: l_ThrowFieldCount(state); break;
        case C::BEND_LASER_EXTINCTION: l_Extinction(state); break;
        case C::BEND_LASER_RESERVE_ANGLE: l_ReserveAngle(state); break;
        default: break;
    }
    // Every code, including unknown ones, ends with returnTop.
    return returnTop(state);
}

namespace {

// The rows feed bulletPreludeText. Z and Type carry no code suffix, and BendLaserFunc has no case
// for either of them.
const BulletPreludeRow kBendLaserPreludeRows[] = {
    {"Flag", "value_flag", "is", "FLAG"},
    {"X", "value_x", "get", "X"},
    {"Y", "value_y", "get", "Y"},
    {"Z", "value_z", "get", nullptr},
    {"Size", "value_size", "get", "SIZE"},
    {"Color", "value_color", "get", "COLOR"},
    {"Length", "value_size_int", "get", "LENGTH"},
    {"Type", "value_type", "get", nullptr},
    {"Speed", "value_speed", "get", "SPEED"},
    {"GrazeState", "value_graze", "get", "GRAZE_STATE"},
    {"Angle", "value_angle", "get", "ANGLE"},
    {"Count", "value_count", "get", "COUNT"},
    {"State1", "value_state", "get", "STATE1"},
    {"State2", "value_state", "get", "STATE2"},
    {"Bound", "bound_flag", "is", "BOUND"},
    {"BoundAreaType", "value_type", "get", "BOUND_AREA_TYPE"},
    {"BoundCount", "value_count", "get", "BOUND_COUNT"},
    {"ThrowFieldCount", "value_count", "get", "THROW_FIELD_COUNT"},
    {"Extinction", "value_flag", "is", "EXTINCTION"},
    {"ResreveAngle", "value_flag", "get", "RESERVE_ANGLE"},
    {"clear", nullptr, "", nullptr},
};

// Assigns bend_laser_number, the name given to bulletPreludeText, before the setters run. Size is
// always set to 1, and state goes to State1.
const char* const kBendLaserCreate =
    "function BendLaser.create(x, y, length, color, speed, angle, state)\n"
    "    search_num = BendLaser.spawn()\n"
    "    bend_laser_number = search_num\n"
    "    BendLaser.setFlag(true)\n"
    "    BendLaser.setX(x)\n"
    "    BendLaser.setY(y)\n"
    "    BendLaser.setLength(length)\n"
    "    BendLaser.setAngle(angle)\n"
    "    BendLaser.setSpeed(speed)\n"
    "    BendLaser.setSize(1)\n"
    "    BendLaser.setColor(color)\n"
    "    BendLaser.setState1(state)\n"
    "    return bend_laser_number\n"
    "end\n";

}  // namespace

std::string GOBBendLaserScript::getText() const {
    // The prelude is built with true, so it comes before create; defining BendLaser.create needs
    // the BendLaser table to exist first.
    return kBendLaserTable.luaText() +
           bulletPreludeText("BendLaser", "bend_laser_number", "BendLaserFunc", "FUNC_BEND_LASER_", kBendLaserPreludeRows,
                             true) +
           kBendLaserCreate;
}

}  // namespace script
