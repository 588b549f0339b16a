/*
 * Binds the straight lasers to Lua in the same way as the other bullet bindings: a static action
 * pointer set by the constructor, and a static LaserFunc that switches on the function code.
 * Besides the inherited handlers, it has local handlers for spawn, clear and the live flag, which
 * go through the laser action rather than the laser object, plus lambda pairs for the body fields.
 * getText puts together two prelude runs around an inserted setAllColor helper, so the generated
 * accessors share one table opening.
 */
#include "Application/Script/Binding/GOBLaserScript.h"

#include "Application/GameObjects/GOBullet/GOBulletLaser.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/LaserAction.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

// Static, so the last constructed binding decides the action that every Lua state reaches.
act::LaserAction* GOBLaserScript::laserAction_ = nullptr;

GOBLaserScript::GOBLaserScript(act::BulletAction* bullets) {
    createWrapper();
    laserAction_ = bullets != nullptr ? bullets->getLaserAction().get() : nullptr;
    setBullets(laserAction_ != nullptr ? &laserAction_->getLasers() : nullptr);
}

void GOBLaserScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("LaserFunc", &GOBLaserScript::LaserFunc);
}

void GOBLaserScript::l_Spawn(lua_State* state) {
    if (laserAction_ == nullptr) return;
    stackOf(state).pushNumber(laserAction_->acquire());
}

void GOBLaserScript::l_Clear(lua_State* state) {
    if (target(state) == nullptr) return;
    // The check confirms that the index names a laser before the action erases that slot.
    laserAction_->erase(getObjectIndex(state));
}

void GOBLaserScript::l_LiveFlag(lua_State* state) {
    obj::GOBulletLaser* laser = target(state);
    if (laser == nullptr) return;
    // A set call takes the new flag from stack index -4 and routes it through the action's
    // setLive; a get call pushes whether the laser is active.
    if (getSetFlag(state))
        laserAction_->setLive(getObjectIndex(state), stackOf(state).toBoolean(-4));
    else
        stackOf(state).pushBoolean(laser->isActive());
}

int GOBLaserScript::LaserFunc(lua_State* state) {
    using C = LaserCode;
    using L = obj::GOBulletLaser;
    switch (static_cast<C>(getFuncCode(state))) {
        case C::LASER_SPAWN: l_Spawn(state); break;
        case C::LASER_FLAG: l_LiveFlag(state); break;
        case C::LASER_X: l_X(state); break;
        case C::LASER_Y: l_Y(state); break;
        case C::LASER_COLOR: l_Color(state); break;
        case C::LASER_TYPE: l_Type(state); break;
        case C::LASER_BODY_COLOR:
            // The body fields have no inherited handler, so each uses a getter and setter lambda
            // pair through integer, flag or number.
            integer(state, [](L& l) { return l.getBodyColor(); }, [](L& l, int v) { l.setBodyColor(v); });
            break;
        case C::LASER_BODY_TYPE:
            integer(state, [](L& l) { return l.getBodyType(); }, [](L& l, int v) { l.setBodyType(v); });
            break;
        case C::LASER_COLLISION:
            flag(state, [](L& l) { return l.isCollision(); }, [](L& l, bool v) { l.setCollision(v); });
            break;
        case C::LASER_SPEED: l_Speed(state); break;
        case C::LASER_GRAZE_STATE: l_GrazeState(state); break;
        case C::LASER_ANGLE: l_Angle(state); break;
        case C::LASER_BODY_ANGLE:
            number(state, [](L& l) { return l.getBodyAngle(); }, [](L& l, float v) { l.setBodyAngle(v); });
            break;
        case C::LASER_COUNT: l_Count(state); break;
        case C::LASER_STATE1: l_State1(state); break;
        case C::LASER_STATE2: l_State2(state); break;
        case C::LASER_BODY_THICK:
            number(state, [](L& l) { return l.getBodyThickness(); }, [](L& l, float v) { l.setBodyThickness(v); });
            break;
        case C::LASER_BODY_LENGTH:
            number(state, [](L& l) { return l.getBodyLength(); }, [](L& l, float v) { l.setBodyLength(v); });
            break;
        case C::LASER_BOUND: l_Bound(state); break;
        case C::LASER_BOUND_AREA: l_BoundAreaType(state); break;
        case C::LASER_BOUND_COUNT: l_BoundCount(state); break;
        case C::LASER_THROW_FIELD_COUNT: l_ThrowFieldCount(state); break;
        case C::LASER_EXTINCTION: l_Extinction(state); break;
        case C::LASER_RESERVE_ANGLE: l_ReserveAngle(state); break;
        case C::LASER_CLEAR: l_Clear(state); break;
        default: break;  // failure row, size, bound-no-angle
    }
    return returnTop(state);
}

namespace {

// The first part ends at Color, so setAllColor can follow the Color setter.
const BulletPreludeRow kLaserPreludeRows[] = {
    {"Flag", "value_flag", "is", "FLAG"},
    {"X", "value_x", "get", "X"},
    {"Y", "value_y", "get", "Y"},
    {"Z", "value_z", "get", nullptr},
    {"Color", "value_color", "get", "COLOR"},
};

// Generated with false and trimmed in getText, then added after setAllColor.
const BulletPreludeRow kLaserPreludeRowsAfterAllColor[] = {
    {"Type", "value_type", "get", "TYPE"},
    {"BodyColor", "value_color", "get", "BODY_COLOR"},
    {"BodyType", "value_type", "get", "BODY_TYPE"},
    {"Collision", "value_type", "is", "COLLISION"},
    {"Speed", "value_speed", "get", "SPEED"},
    {"GrazeState", "value_state", "get", "GRAZE_STATE"},
    {"Angle", "value_angle", "get", "ANGLE"},
    {"BodyAngle", "value_angle", "get", "BODY_ANGLE"},
    {"Count", "value_count", "get", "COUNT"},
    {"State1", "value_state", "get", "STATE1"},
    {"State2", "value_state", "get", "STATE2"},
    {"BodyThick", "value_size", "get", "BODY_THICK"},
    {"BodyLength", "value_size", "get", "BODY_LENGTH"},
    {"Bound", "bound_flag", "is", "BOUND"},
    {"BoundAreaType", "value_type", "get", "BOUND_AREA"},
    {"BoundCount", "value_count", "get", "BOUND_COUNT"},
    {"ThrowFieldCount", "value_count", "get", "THROW_FIELD_COUNT"},
    {"Extinction", "value_flag", "is", "EXTINCTION"},
    {"ResreveAngle", "value_flag", "get", "RESERVE_ANGLE"},
    {"clear", nullptr, "", "CLEAR"},
};

// Sets the head color and the body color to one value.
const char* const kLaserAllColor =
    "function Laser.setAllColor(value_color)\n"
    "    Laser.setColor(value_color)\n"
    "    Laser.setBodyColor(value_color)\n"
    "end\n";

// Type and color are copied to both the head and the body. Collision starts false and the count
// starts at 0.
const char* const kLaserCreate =
    "function Laser.create(x, y, type, color, speed, angle, state)\n"
    "    search_num = Laser.spawn()\n"
    "    Laser.setFlag(true)\n"
    "    Laser.setCollision(false)\n"
    "    Laser.setX(x)\n"
    "    Laser.setY(y)\n"
    "    Laser.setAngle(angle)\n"
    "    Laser.setSpeed(speed)\n"
    "    Laser.setType(type)\n"
    "    Laser.setColor(color)\n"
    "    Laser.setBodyType(type)\n"
    "    Laser.setBodyColor(color)\n"
    "    Laser.setState1(state)\n"
    "    Laser.setCount(0)\n"
    "    laser_number = search_num\n"
    "    return laser_number\n"
    "end\n";

}  // namespace

std::string GOBLaserScript::getText() const {
    // The second part uses the rows after Color and is built without the opening lines.
    std::string rest = bulletPreludeText("Laser", "laser_number", "LaserFunc", "FUNC_LASER_", kLaserPreludeRowsAfterAllColor,
                                         false);
    // The cursor and table lines open the first part only.
    rest = rest.substr(rest.find("function Laser.id()"));
    // Cuts through the first end after that point, which drops the id function as well, since the
    // first part already defines it.
    rest = rest.substr(rest.find("end\n") + 4);
    // Order: constants, then the first part with the table opening, then setAllColor, then the
    // trimmed rest, then create.
    return kLaserTable.luaText() +
           bulletPreludeText("Laser", "laser_number", "LaserFunc", "FUNC_LASER_", kLaserPreludeRows, true) + kLaserAllColor +
           rest + kLaserCreate;
}

}  // namespace script
