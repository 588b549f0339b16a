/*
 * Exposes the scene's bosses to Lua through BossFunc and the Boss and BossId tables. The
 * constructor looks up the BossAction and the BossBulletWeaponAction in the scene's action list
 * and swaps them into a static context, so the binding built last is the one every BossFunc call
 * sees. BossFunc resolves the boss named at -3, then acts on the code at the top: activation,
 * field reads and writes, 2D moves and weapon calls. getText emits the Lua side, where the global
 * boss_number serves as the cursor that every setter passes as the index.
 */
#include "Application/Script/Binding/GOBossScript.h"

#include <typeinfo>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameObjects/GOCharacter/GOCEBoss.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/Script/Binding/PoolObjectAccess.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Vocabulary/BossIds.h"

namespace script {

// Null until a constructor runs; until then BossFunc finds no boss pool.
std::shared_ptr<BossScriptObjectActionInstanceList> GOBossScript::context_;

namespace {
using Boss = obj::GOCEBoss;
}

GOBossScript::GOBossScript(component::ObjectActionComponent* actions) {
    auto context = std::make_shared<BossScriptObjectActionInstanceList>();
    // With no action component, both pointers stay null.
    if (actions != nullptr) {
        context->bossAction = static_cast<act::BossAction*>(actions->findExact(typeid(act::BossAction)));
        context->weaponAction =
            static_cast<act::BossBulletWeaponAction*>(actions->findExact(typeid(act::BossBulletWeaponAction)));
    }
    // The whole context is replaced at once, so BossFunc always sees a boss action and a weapon
    // action that were looked up together.
    context_ = std::move(context);
}

void GOBossScript::bindToState(lua_State* state) { pool::bind(state, "BossFunc", &GOBossScript::BossFunc); }

int GOBossScript::BossFunc(lua_State* state) {
    using C = BossCode;
    act::BossAction* bosses = context_ ? context_->bossAction : nullptr;
    // boss is null when there is no pool, and each case that calls the boss directly checks it
    // first.
    Boss* boss = pool::target(bosses != nullptr ? &bosses->getBosses() : nullptr, state);
    ScriptWrapper stack = stackOf(state);
    switch (static_cast<C>(getFuncCode(state))) {
        // Boss.summon(id) first moves boss_number to id, so here -3 and -4 both hold that id.
        case C::BOSS_SUMMON:
            if (boss != nullptr) boss->activate();
            break;
        case C::BOSS_DESUMMON:
            if (boss != nullptr) boss->desummon(false);
            break;
        case C::BOSS_TYPE_INDEX:
            // Needs no boss: the type arrives at -4, and Boss.getTypeIndex stores the result in
            // boss_number, so later calls act on the returned slot.
            if (bosses != nullptr) stack.pushNumber(bosses->getTypeIndex(stack.toInteger(-4)));
            break;
        case C::BOSS_FLAG:
            pool::flag(boss, state, [](Boss& b) { return b.isActive(); }, [](Boss& b, bool v) { b.setActive(v); });
            break;
        case C::BOSS_X:
            pool::field(boss, state, pool::Field::X);
            break;
        case C::BOSS_Y:
            pool::field(boss, state, pool::Field::Y);
            break;
        case C::BOSS_Z:
            pool::field(boss, state, pool::Field::Z);
            break;
        case C::BOSS_SIZE:
            pool::field(boss, state, pool::Field::Size);
            break;
        case C::BOSS_TYPE:
            // A new kind takes its motion set through a fresh activate.
            pool::integer(
                boss, state, [](Boss& b) { return b.getIndex(); },
                [](Boss& b, int v) {
                    b.setIndex(v);
                    b.activate();
                });
            break;
        case C::BOSS_HP:
            pool::integer(
                boss, state, [](Boss& b) { return b.getHealthPoint()->getHp(); },
                [](Boss& b, int v) { b.getHealthPoint()->set(v); });
            break;
        case C::BOSS_HP_MAX:
            pool::field(boss, state, pool::Field::HpMax);
            break;
        case C::BOSS_COUNT:
            pool::field(boss, state, pool::Field::Count);
            break;
        case C::BOSS_STATE1:
            pool::field(boss, state, pool::Field::State1);
            break;
        case C::BOSS_STATE2:
            pool::field(boss, state, pool::Field::State2);
            break;
        case C::BOSS_SAVED_BULLET_ANGLE:
            pool::field(boss, state, pool::Field::SavedBulletAngle);
            break;
        case C::BOSS_MOVE_2D:
            // Boss.setMove2D(x, y, delay) pushes its arguments reversed, which puts x at -4, y at
            // -5 and the delay at -6; a read does nothing.
            if (boss != nullptr && getSetFlag(state)) {
                boss->getMover2D()->setTarget(stack.toFloat(-4), stack.toFloat(-5), stack.toInteger(-6));
                boss->getMover2D()->start();
            }
            break;
        case C::BOSS_RAND_MOVE_2D:
            // Boss.setRandomMove2D(x1, y1, x2, y2, dist, delay) lands as x1 to y2 at -4 to -7,
            // dist at -8 and delay at -9.
            if (boss != nullptr && getSetFlag(state)) {
                // The distance loses its fraction on the way in.
                boss->getMover2D()->setRandomTarget(stack.toFloat(-4), stack.toFloat(-5), stack.toFloat(-6),
                                                    stack.toFloat(-7), static_cast<float>(stack.toInteger(-8)),
                                                    stack.toInteger(-9));
                boss->getMover2D()->start();
            }
            break;
        case C::BOSS_SUMMON_WEAPON:
            // A boss can only be found when context_ exists, and this dereference relies on that;
            // summonWeapon receives the boss's own slot number.
            if (boss != nullptr && context_->weaponAction != nullptr)
                context_->weaponAction->summonWeapon(getObjectIndex(state));
            break;
        case C::BOSS_SUMMON_WEAPON_CUSTOM:
            if (boss == nullptr) break;
            // The custom value from -4 is stored on the boss before the weapon is summoned, and it
            // is stored even when there is no weapon action.
            boss->setWeaponCustom(stack.toFloat(-4));
            if (context_->weaponAction != nullptr) context_->weaponAction->summonWeapon(getObjectIndex(state));
            break;
        default:
            break;
    }
    return returnTop(state);
}

namespace {

// Each row names a Boss setter and getter pair and its FUNC_BOSS_ code suffix; HpMax has no
// parameter name. The BossId readers below call getters made from these rows, such as Boss.getX.
const pool::PairRow kPairs[] = {
    {"Flag", "value_flag", "is", "FLAG"},
    {"X", "value_x", "get", "X"},
    {"Y", "value_y", "get", "Y"},
    {"Z", "value_z", "get", "Z"},
    {"Size", "value_size", "get", "SIZE"},
    {"Type", "value_type", "get", "TYPE"},
    {"Hp", "value_hp", "get", "HP"},
    {"HpMax", nullptr, "get", "HP_MAX"},
    {"Count", "value_count", "get", "COUNT"},
    {"State1", "value_state", "get", "STATE1"},
    {"State2", "value_state", "get", "STATE2"},
    {"SavedBulletAngle", "value_angle", "get", "SAVED_BULLET_ANGLE"},
};

// boss_number starts at -1. Boss.summon moves it to the given id, and Boss.getTypeIndex moves it
// to the slot BossFunc returns.
const char* const kHead =
    "boss_number = -1\n"
    "Boss={}\n"
    "BossId = {}\n"
    "function Boss.summon(id)\n"
    "    boss_number = id\n"
    "    BossFunc(id, boss_number, true, FUNC_BOSS_SUMMON)\n"
    "end\n"
    "function Boss.getTypeIndex(type)\n"
    "    boss_number = BossFunc(type, boss_number, true, FUNC_BOSS_TYPE_INDEX)\n"
    "    return boss_number\n"
    "end\n";

// summonSubBoss activates the boss, then Boss.setType sets the kind and activates it again through
// the BOSS_TYPE setter. desummonBoss, call_weapon and call_weapon_custom set boss_number first so
// that the index at -3 is theirs. BossId.setId only moves the cursor.
const char* const kTail =
    "function Boss.setMove2D(target_x, target_y, delay)\n"
    "    BossFunc(delay, target_y, target_x, boss_number, true, FUNC_BOSS_MOVE_2D)\n"
    "end\n"
    "function Boss.setRandomMove2D(x1, y1, x2, y2, dist, delay)\n"
    "    BossFunc(delay, dist, y2, x2, y1, x1, boss_number, true, FUNC_BOSS_RAND_MOVE_2D)\n"
    "end\n"
    "function summonSubBoss(type, index)\n"
    "    Boss.summon(index)\n"
    "    Boss.setType(type)\n"
    "end\n"
    "function desummonBoss(index)\n"
    "    boss_number = index\n"
    "    BossFunc(index, boss_number, true, FUNC_BOSS_DESUMMON)\n"
    "end\n"
    "function call_weapon(index)\n"
    "    boss_number = index\n"
    "    BossFunc(index, boss_number, true, FUNC_BOSS_SUMMON_WEAPON)\n"
    "end\n"
    "function call_weapon_custom(index, speed)\n"
    "    boss_number = index\n"
    "    BossFunc(speed, boss_number, true, FUNC_BOSS_SUMMON_WEAPON_CUSTOM)\n"
    "end\n"
    "function BossId.setId(index)\n"
    "    boss_number = index\n"
    "end\n";

// BossId.<reader>() reads the boss the cursor names.
const char* const kIdReaders[][2] = {
    {"flag", "isFlag"},   {"x", "getX"},         {"y", "getY"},         {"z", "getZ"},
    {"size", "getSize"},  {"hp", "getHp"},       {"hpMax", "getHpMax"}, {"count", "getCount"},
    {"state1", "getState1"}, {"state2", "getState2"},
};

}  // namespace

std::string GOBossScript::getText() const {
    std::string t = kBossTable.luaText();
    // Boss kind names are numbered by position: the first entry in BOSS_IDS becomes 0, the next 1,
    // and so on.
    for (std::size_t i = 0; i < BOSS_IDS.size(); ++i) t += std::string(BOSS_IDS[i]) + " = " + std::to_string(i) + "\n";
    t += kHead;
    t += pool::preludePairs("Boss", "boss_number", "BossFunc", "FUNC_BOSS_", kPairs);
    t += kTail;
    // Each reader wraps a Boss getter on the cursor; for example, {"x", "getX"} yields BossId.x(),
    // which returns Boss.getX(boss_number).
    for (const auto& reader : kIdReaders)
        t += std::string("function BossId.") + reader[0] + "()\n    return Boss." + reader[1] + "(boss_number)\nend\n";
    return t;
}

}  // namespace script
