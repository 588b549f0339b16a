/*
 * Exposes the minion pool to Lua through MinionFunc and the Minion table. The constructor stores
 * the MinionAction in a static, so the last binding built serves every call. MinionFunc resolves
 * the minion named at -3 and reads the set flag at -2 once. It then acts on the code at the top:
 * slot search, summon, field access, 2D and 3D moves, item drops and clearing. The Lua side keeps
 * the cursor in minion_number; spawn_minion finds a free slot, writes the fields, then summons.
 */
#include "Application/Script/Binding/GOMinionScript.h"

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/Script/Binding/PoolObjectAccess.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/MinionKinds.h"

namespace script {

// Null until a constructor runs; until then MinionFunc finds no pool.
act::MinionAction* GOMinionScript::minionAction_ = nullptr;

namespace {
using Minion = obj::GOCEMinion;
}

GOMinionScript::GOMinionScript(act::MinionAction* minions) { minionAction_ = minions; }

void GOMinionScript::bindToState(lua_State* state) { pool::bind(state, "MinionFunc", &GOMinionScript::MinionFunc); }

// The movers start (2D) or restart (3D) at once, as the boss's do: a stored move that never starts
// would neither move the minion nor turn it.
int GOMinionScript::MinionFunc(lua_State* state) {
    using C = MinionCode;
    act::MinionAction* minions = minionAction_;
    // minion can only come from the pool, so a non-null minion also means minions is non-null,
    // which the summon, flag and clear cases rely on.
    Minion* minion = pool::target(minions != nullptr ? &minions->getMinions() : nullptr, state);
    ScriptWrapper stack = stackOf(state);
    // Read once for every case. The move and drop cases act only when it is true; the flag case
    // writes when it is true and reads when it is false.
    const bool set = getSetFlag(state);
    switch (static_cast<C>(getFuncCode(state))) {
        case C::MINION_SEARCH_INDEX:
            // Needs no target: the popped slot goes back to Lua, where Minion.searchIndex stores
            // it in minion_number for the setters that follow.
            if (minions != nullptr) stack.pushNumber(minions->popFreeSlot());
            break;
        case C::MINION_SUMMON:
            if (minion != nullptr) minions->summon(getObjectIndex(state));
            break;
        case C::MINION_FLAG:
            // Through the pool, so the slot's place on the free stack follows the flag.
            if (minion == nullptr) break;
            if (set)
                minions->setLive(getObjectIndex(state), stack.toBoolean(-4));
            else
                stack.pushBoolean(minion->isActive());
            break;
        case C::MINION_X:
            pool::field(minion, state, pool::Field::X);
            break;
        case C::MINION_Y:
            pool::field(minion, state, pool::Field::Y);
            break;
        case C::MINION_Z:
            pool::field(minion, state, pool::Field::Z);
            break;
        case C::MINION_SAVED_EVENT_X:
            pool::number(
                minion, state, [](Minion& m) { return m.getSavedEventPosition().x; },
                [](Minion& m, float v) { m.setSavedEventX(v); });
            break;
        case C::MINION_SAVED_EVENT_Z:
            pool::number(
                minion, state, [](Minion& m) { return m.getSavedEventPosition().z; },
                [](Minion& m, float v) { m.setSavedEventZ(v); });
            break;
        case C::MINION_VERT_AXIS:
            // Read-only: the value is pushed whatever the set flag says.
            if (minion != nullptr) stack.pushNumber(static_cast<double>(minion->getVertical()));
            break;
        case C::MINION_SIZE:
            pool::field(minion, state, pool::Field::Size);
            break;
        case C::MINION_TYPE:
            pool::integer(
                minion, state, [](Minion& m) { return m.getIndex(); }, [](Minion& m, int v) { m.setIndex(v); });
            break;
        case C::MINION_SPEED:
            pool::number(
                minion, state, [](Minion& m) { return m.getSpeed(); }, [](Minion& m, float v) { m.setSpeed(v); });
            break;
        case C::MINION_ANGLE:
            pool::number(
                minion, state, [](Minion& m) { return m.getAngle(); }, [](Minion& m, float v) { m.setAngle(v); });
            break;
        case C::MINION_MOVE_PATTERN:
            pool::integer(
                minion, state, [](Minion& m) { return m.getMovePattern(); },
                [](Minion& m, int v) { m.setMovePattern(v); });
            break;
        case C::MINION_BULLET_PATTERN:
            pool::integer(
                minion, state, [](Minion& m) { return m.getBulletPattern(); },
                [](Minion& m, int v) { m.setBulletPattern(v); });
            break;
        case C::MINION_HP:
            // Writes and reads take different paths: setHpByStoryNumber on set, the health point's
            // current hp on get.
            pool::integer(
                minion, state, [](Minion& m) { return m.getHealthPoint()->getHp(); },
                [](Minion& m, int v) { m.setHpByStoryNumber(v); });
            break;
        case C::MINION_HP_MAX:
            pool::field(minion, state, pool::Field::HpMax);
            break;
        case C::MINION_COUNT:
            pool::field(minion, state, pool::Field::Count);
            break;
        case C::MINION_STATE1:
            pool::field(minion, state, pool::Field::State1);
            break;
        case C::MINION_STATE2:
            pool::field(minion, state, pool::Field::State2);
            break;
        case C::MINION_SAVED_BULLET_ANGLE:
            pool::field(minion, state, pool::Field::SavedBulletAngle);
            break;
        case C::MINION_MOVE_2D:
            // Minion.setMove2D(x, y, delay) reverses its arguments onto the stack: x at -4, y at
            // -5 and delay at -6.
            if (minion == nullptr || !set) break;
            minion->getMover2D()->setTarget(stack.toFloat(-4), stack.toFloat(-5), stack.toInteger(-6));
            minion->getMover2D()->start();
            break;
        case C::MINION_MOVE_3D:
            if (minion == nullptr || !set) break;
            // Same layout as the 2D move, but the 3D mover is restarted rather than started.
            minion->getMover3D()->setTarget(stack.toFloat(-4), stack.toFloat(-5), stack.toInteger(-6));
            minion->getMover3D()->restart();
            break;
        case C::MINION_RAND_MOVE_2D:
            // The fifth value is the distance (its fraction dropped); the move takes one frame.
            if (minion == nullptr || !set) break;
            // Values -4 to -7 hold x1, y1, x2 and y2 as setRandomMove2D pushes them.
            minion->getMover2D()->setRandomTarget(stack.toFloat(-4), stack.toFloat(-5), stack.toFloat(-6),
                                                  stack.toFloat(-7), static_cast<float>(stack.toInteger(-8)), 1);
            minion->getMover2D()->start();
            break;
        case C::MINION_RAND_MOVE_3D:
            if (minion == nullptr || !set) break;
            // Minion.setRandomMove3D(range, dist, delay) lands as range at -4, dist at -5 and
            // delay at -6.
            minion->getMover3D()->setRandomTarget(stack.toFloat(-4), stack.toFloat(-5), stack.toInteger(-6));
            minion->getMover3D()->restart();
            break;
        case C::MINION_DROP_ITEM:
            if (minion == nullptr || !set) break;
            // Minion.dropItem(type, count, is_tool) lands as type at -4, count at -5 and is_tool
            // at -6.
            minion->setDropItem(stack.toInteger(-4), stack.toInteger(-5), stack.toBoolean(-6));
            break;
        case C::MINION_CLEAR:
            // Minion.clear(id) moves minion_number to id first; the erase goes by the object
            // rather than by the slot number.
            if (minion != nullptr) minions->erase(*minion, true);
            break;
        case C::MINION_CLEAR_ALL:
            // Clears the whole pool, so it needs no minion; Minion.clearAll passes only the code.
            if (minions != nullptr) minions->clearMinions(true);
            break;
        default:
            break;
    }
    return returnTop(state);
}

namespace {

// Each row names a Minion setter and getter pair and its FUNC_MINION_ code suffix; VertAxis and
// HpMax have no parameter name.
const pool::PairRow kPairs[] = {
    {"Flag", "value_flag", "is", "FLAG"},
    {"X", "value_x", "get", "X"},
    {"Y", "value_y", "get", "Y"},
    {"Z", "value_z", "get", "Z"},
    {"SavedEventX", "value_x", "get", "SAVED_EVENT_X"},
    {"SavedEventZ", "value_z", "get", "SAVED_EVENT_Z"},
    {"VertAxis", nullptr, "get", "VERT_AXIS"},
    {"Size", "value_size", "get", "SIZE"},
    {"Type", "value_type", "get", "TYPE"},
    {"Speed", "value_speed", "get", "SPEED"},
    {"Angle", "value_angle", "get", "ANGLE"},
    {"MovePattern", "value_id", "get", "MOVE_PATTERN"},
    {"BulletPattern", "value_id", "get", "BULLET_PATTERN"},
    {"Hp", "value_hp", "get", "HP"},
    {"HpMax", nullptr, "get", "HP_MAX"},
    {"Count", "value_count", "get", "COUNT"},
    {"State1", "value_state", "get", "STATE1"},
    {"State2", "value_state", "get", "STATE2"},
    {"SavedBulletAngle", "value_angle", "get", "SAVED_BULLET_ANGLE"},
};

// minion_number starts at -1. Minion.summon moves it to the given id, and Minion.searchIndex moves
// it to the slot MinionFunc returns.
const char* const kHead =
    "minion_number = -1\n"
    "Minion={}\n"
    "function Minion.summon(id)\n"
    "    minion_number = id\n"
    "    MinionFunc(id, minion_number, true, FUNC_MINION_SUMMON)\n"
    "end\n"
    "function Minion.searchIndex()\n"
    "    minion_number = MinionFunc(false, minion_number, true, FUNC_MINION_SEARCH_INDEX)\n"
    "    return minion_number\n"
    "end\n";

// spawn_minion writes every field on the slot that searchIndex returned, sets both patterns to -1,
// and summons only after that. sp_3d doubles a speed: sp_3d(3) is 6.
const char* const kTail =
    "function Minion.setMove2D(target_x, target_y, delay)\n"
    "    MinionFunc(delay, target_y, target_x, minion_number, true, FUNC_MINION_MOVE_2D)\n"
    "end\n"
    "function Minion.setMove3D(target_x, target_y, delay)\n"
    "    MinionFunc(delay, target_y, target_x, minion_number, true, FUNC_MINION_MOVE_3D)\n"
    "end\n"
    "function Minion.setRandomMove2D(x1, y1, x2, y2, delay)\n"
    "    MinionFunc(delay, y2, x2, y1, x1, minion_number, true, FUNC_MINION_RAND_MOVE_2D)\n"
    "end\n"
    "function Minion.setRandomMove3D(range, dist, delay)\n"
    "    MinionFunc(delay, dist, range, minion_number, true, FUNC_MINION_RAND_MOVE_3D)\n"
    "end\n"
    "function Minion.dropItem(type, count, is_tool)\n"
    "    MinionFunc(is_tool, count, type, minion_number, true, FUNC_MINION_DROP_ITEM)\n"
    "end\n"
    "function Minion.clear(id)\n"
    "    minion_number = id\n"
    "    MinionFunc(id, minion_number, true, FUNC_MINION_CLEAR)\n"
    "end\n"
    "function Minion.clearAll()\n"
    "    MinionFunc(FUNC_MINION_CLEAR_ALL)\n"
    "end\n"
    "function sp_3d(sp)\n"
    "    return sp*2\n"
    "end\n"
    "function spawn_minion(hp, x, y, type, angle, speed)\n"
    "    index = Minion.searchIndex()\n"
    "    Minion.setHp(hp)\n"
    "    Minion.setX(x)\n"
    "    Minion.setY(y)\n"
    "    Minion.setType(type)\n"
    "    Minion.setAngle(angle)\n"
    "    Minion.setSpeed(speed)\n"
    "    Minion.setMovePattern(-1)\n"
    "    Minion.setBulletPattern(-1)\n"
    "    Minion.summon(index)\n"
    "end\n";

}  // namespace

// Code lines, prelude, then the kinds.
std::string GOMinionScript::getText() const {
    std::string t = kMinionTable.luaText();
    t += kHead;
    t += pool::preludePairs("Minion", "minion_number", "MinionFunc", "FUNC_MINION_", kPairs);
    t += kTail;
    // Kind names are numbered by their position in MINION_KINDS, starting at 0.
    for (std::size_t i = 0; i < MINION_KINDS.size(); ++i)
        t += std::string(MINION_KINDS[i]) + " = " + std::to_string(i) + "\n";
    return t;
}

}  // namespace script
