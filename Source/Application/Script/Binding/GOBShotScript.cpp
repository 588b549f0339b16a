/*
 * Exposes the enemy shot pool to Lua through one C function, ShotFunc, and the Shot table of Lua
 * wrappers around it. The constructor takes the ShotAction out of the BulletAction, keeps it in a
 * static and hands its shot list to the shared bullet template, so the binding constructed last
 * serves every ShotFunc call. ShotFunc reads the operation code at the stack top and routes it
 * either to the template's field operations or to the spawn, clear and live-flag steps that need
 * the pool itself. getText builds the Lua source that wraps those codes, including Shot.create.
 */
#include "Application/Script/Binding/GOBShotScript.h"

#include "Application/GameObjects/GOBullet/GOBulletShot.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/ShotAction.h"
#include "Application/Script/ScriptConstantTable.h"

namespace script {

// Shared by every instance. It is null when the constructor gets no BulletAction; then spawn
// pushes nothing and the template's target finds no bullet for any other operation.
act::ShotAction* GOBShotScript::shotAction_ = nullptr;

GOBShotScript::GOBShotScript(act::BulletAction* bullets) {
    createWrapper();
    // Both statics are replaced here, so a later binding retargets ShotFunc for every Lua state it
    // is registered in.
    shotAction_ = bullets != nullptr ? bullets->getShotAction().get() : nullptr;
    setBullets(shotAction_ != nullptr ? &shotAction_->getShots() : nullptr);
}

void GOBShotScript::bindToState(lua_State* state) {
    getWrapper()->setState(state);
    getWrapper()->registerFunction("ShotFunc", &GOBShotScript::ShotFunc);
}

void GOBShotScript::l_Spawn(lua_State* state) {
    if (shotAction_ == nullptr) return;
    // The pushed slot number becomes the result of Shot.spawn, and the prelude stores it as the
    // new shot_number.
    stackOf(state).pushNumber(shotAction_->acquire());
}

void GOBShotScript::l_Clear(lua_State* state) {
    // target also rejects an index outside the pool. In this binding the list is only set
    // alongside a non-null shotAction_, so erase is reached only with a valid slot and a live
    // action.
    if (target(state) == nullptr) return;
    shotAction_->erase(getObjectIndex(state), true);
}

// The live flag goes through the pool, which keeps the slot's place on the free stack right.
void GOBShotScript::l_LiveFlag(lua_State* state) {
    obj::GOBulletShot* shot = target(state);
    if (shot == nullptr) return;
    // The setter form carries the new value at -4, as in Shot.setFlag(v), which calls ShotFunc(v,
    // shot_number, true, FUNC_SHOT_FLAG).
    if (getSetFlag(state))
        shotAction_->setLive(getObjectIndex(state), stackOf(state).toBoolean(-4));
    else
        stackOf(state).pushBoolean(shot->isActive());
}

int GOBShotScript::ShotFunc(lua_State* state) {
    using C = ShotCode;
    using S = obj::GOBulletShot;
    // Codes not listed fall to default and leave the stack as it was. Rota, Shine and Hide have no
    // template helper, so they pass shot-specific accessors to the template's flag step.
    switch (static_cast<C>(getFuncCode(state))) {
        case C::SHOT_SPAWN: l_Spawn(state); break;
        case C::SHOT_FLAG: l_LiveFlag(state); break;
        case C::SHOT_X: l_X(state); break;
        case C::SHOT_Y: l_Y(state); break;
        case C::SHOT_Z: l_Z(state); break;
        case C::SHOT_SIZE: l_Size(state); break;
        case C::SHOT_COLOR: l_Color(state); break;
        case C::SHOT_TYPE: l_Type(state); break;
        case C::SHOT_SPEED: l_Speed(state); break;
        case C::SHOT_GRAZE_STATE: l_GrazeState(state); break;
        case C::SHOT_ANGLE: l_Angle(state); break;
        case C::SHOT_COUNT: l_Count(state); break;
        case C::SHOT_STATE1: l_State1(state); break;
        case C::SHOT_STATE2: l_State2(state); break;
        case C::SHOT_ROTA: flag(state, [](S& s) { return s.isRota(); }, [](S& s, bool v) { s.setRota(v); }); break;
        case C::SHOT_SHINE: flag(state, [](S& s) { return s.isShine(); }, [](S& s, bool v) { s.setShine(v); }); break;
        case C::SHOT_BOUND: l_Bound(state); break;
        case C::SHOT_BOUND_AREA_TYPE: l_BoundAreaType(state); break;
        case C::SHOT_BOUND_COUNT: l_BoundCount(state); break;
        case C::SHOT_THROW_FIELD_COUNT: l_ThrowFieldCount(state); break;
        case C::SHOT_CAMERA_ANGLE_WEIGHT: l_CameraAngleWeight(state); break;
        case C::SHOT_HIDE: flag(state, [](S& s) { return s.isHide(); }, [](S& s, bool v) { s.setHide(v); }); break;
        case C::SHOT_EXTINCTION: l_Extinction(state); break;
        case C::SHOT_MELEE_PROTECT: l_MeleeProtect(state); break;
        case C::SHOT_RESERVE_ANGLE: l_ReserveAngle(state); break;
        case C::SHOT_CLEAR: l_Clear(state); break;
        default: break;
    }
    return returnTop(state);
}

namespace {

// Each row becomes Shot.set<Name>(param) and Shot.<getter><Name>(id). "clear" has no parameter, so
// only Shot.clear(id) is made: Shot.clear(3) sets shot_number to 3 and calls ShotFunc(3, false,
// FUNC_SHOT_CLEAR), which puts 3 at -3.
const BulletPreludeRow kShotPreludeRows[] = {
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
    {"CameraAngleWeight", "weight", "get", "CAMERA_ANGLE_WEIGHT"},
    {"Hide", "value_flag", "is", "HIDE"},
    {"Extinction", "value_flag", "is", "EXTINCTION"},
    {"MeleeProtect", "value_flag", "is", "MELEE_PROTECT"},
    {"ResreveAngle", "angle", "get", "RESERVE_ANGLE"},
    {"clear", nullptr, "", "CLEAR"},
};

// Takes a free slot through Shot.spawn, then writes each field on it; every setter passes
// shot_number, which spawn has just moved to the new slot. The size of 1 is scaled by the 3D
// factor when the handler is not in 2D mode.
const char* const kShotCreate =
    "function Shot.create(x, y, type, color, speed, angle, state)\n"
    "    search_num = Shot.spawn()\n"
    "    shot_number = search_num\n"
    "    Shot.setFlag(true)\n"
    "    Shot.setX(x)\n"
    "    Shot.setY(y)\n"
    "    Shot.setAngle(angle)\n"
    "    Shot.setSpeed(speed)\n"
    "    Shot.setType(type)\n"
    "    Shot.setColor(color)\n"
    "    Shot.setState1(state)\n"
    "    Shot.setSize(1)\n"
    "    return search_num\n"
    "end\n";

}  // namespace

// The constants come first, then the code table, then the generated prelude with Shot.spawn, which
// Shot.create calls.
std::string GOBShotScript::getText() const {
    return bulletConstantsText() + kShotTable.luaText() +
           bulletPreludeText("Shot", "shot_number", "ShotFunc", "FUNC_SHOT_", kShotPreludeRows, true) + kShotCreate;
}

}  // namespace script
