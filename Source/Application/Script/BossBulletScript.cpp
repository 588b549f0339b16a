/*
 * Loads one boss attack's Lua file into the shared Lua state and calls its entry points:
 * Bullet_init, Bullet_process with a count, and the three optional trans functions with an index.
 * The file calls back into C through BossBulletFunc, reached by prelude functions such as set_time
 * and need_all_kill, which push their arguments in reverse and then the code. BossBulletFunc is a
 * plain C function, so the wrapper and the action list are statics that each construction
 * replaces. The entry points exist in Lua only after loadScript has run the file.
 */
#include "Application/Script/BossBulletScript.h"

#include <climits>
#include <cstdint>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Camera/BossBulletCameraAction.h"
#include "Application/ObjectAction/Camera/CameraAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/BossBulletBonusAction.h"
#include "Application/ObjectAction/Event/Mode2DDirectionChangeAction.h"
#include "Application/ObjectAction/Score/BossCutInAction.h"
#include "Application/ObjectAction/Score/ScoreBonusAction.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"

namespace script {

ScriptWrapper* BossBulletScript::wrapper_ = nullptr;
std::shared_ptr<BossBulletScriptObjectActionInstanceList> BossBulletScript::instances_;

namespace {

template <class T>
T* findExact(component::ObjectActionComponent* actions) {
    // A null component finds nothing; otherwise the action must be of exactly type T, since
    // findExact is given typeid(T).
    return actions ? static_cast<T*>(actions->findExact(typeid(T))) : nullptr;
}

// Whole seconds as frames; the seconds are truncated first, the product saturates.
int secondsToFrames(int seconds) {
    // Example: 3 seconds give 180 frames; 40000000 seconds give 2400000000, above INT_MAX, so
    // INT_MAX comes back. The 64-bit product cannot overflow for any int input.
    const int64_t frames = static_cast<int64_t>(seconds) * 60;
    if (frames > INT_MAX) return INT_MAX;
    if (frames < INT_MIN) return INT_MIN;
    return static_cast<int>(frames);
}

// A slot deeper than the stack reads false without being touched: with two values, -3 gives false.
// Otherwise Lua truth applies, so only nil and false read false and 0 reads true.
bool flagAt(lua_State* state, int index) { return -index <= lua_gettop(state) && lua_toboolean(state, index) != 0; }

std::string stringAt(lua_State* state, int index) {
    // Missing slots and values that are neither strings nor numbers give an empty string; the
    // length keeps embedded zero bytes.
    if (-index > lua_gettop(state)) return {};
    std::size_t length = 0;
    const char* text = lua_tolstring(state, index, &length);
    return text ? std::string(text, length) : std::string();
}

}  // namespace

BossBulletScriptObjectActionInstanceList::BossBulletScriptObjectActionInstanceList(
    component::ObjectActionComponent* actions)
    : bossAction(findExact<act::BossAction>(actions)),
      bossBulletAction(findExact<act::BossBulletAction>(actions)),
      bonusAction(findExact<act::BossBulletBonusAction>(actions)),
      cutInAction(findExact<act::BossCutInAction>(actions)),
      directionChangeAction(findExact<act::Mode2DDirectionChangeAction>(actions)),
      scoreBonusAction(findExact<act::ScoreBonusAction>(actions)) {
    // The camera comes from the camera action's boss bullet camera and stays null without a camera
    // action.
    if (auto* camera = findExact<act::CameraAction>(actions)) bossCamera = camera->getBossBulletCamera().get();
}

BossBulletScript::BossBulletScript(ScriptWrapper* wrapper, component::ObjectActionComponent* actions) {
    wrapper_ = wrapper;
    instances_ = std::make_shared<BossBulletScriptObjectActionInstanceList>(actions);
}

void BossBulletScript::loadScript(const std::string& path) {
    const int kind = static_cast<int>(ScriptKind::BossBullet);
    path_ = path;
    const int index = ScriptSourceCache::load(path, kind);
    // On a failed load the path is still stored, but nothing is registered or run and the
    // references keep their values.
    if (index < 0 || wrapper_ == nullptr) return;
    // Registered before the file runs, so top-level code in the file can already call the prelude
    // functions.
    wrapper_->registerFunction("BossBulletFunc", &BossBulletScript::bossBulletFunc);
    // The constants and prelude run ahead of the file text, so its code can use the FUNC_ codes
    // and the helper functions.
    wrapper_->doFile(constantsText(), ScriptSourceCache::text(index, kind), path,
                     ScriptSourceCache::lines(index, kind));
    // Taken after the run, so the references see the functions the file defined.
    processRef_ = wrapper_->refGlobal("Bullet_process");
    shotTransRef_ = wrapper_->refGlobal("Bullet_shotTrans");
    laserTransRef_ = wrapper_->refGlobal("Bullet_laserTrans");
    minionTransRef_ = wrapper_->refGlobal("Bullet_minionTrans");
}

void BossBulletScript::callInit() {
    if (wrapper_) wrapper_->callGlobal("Bullet_init");
}

void BossBulletScript::process(int count) {
    if (wrapper_) wrapper_->callRef({count}, processRef_, path_, "Bullet_process");
}

void BossBulletScript::shotTrans(int index) {
    if (wrapper_ && shotTransRef_ != -1) wrapper_->callRef({index}, shotTransRef_, path_, "Bullet_shotTrans");
}

void BossBulletScript::laserTrans(int index) {
    if (wrapper_ && laserTransRef_ != -1) wrapper_->callRef({index}, laserTransRef_, path_, "Bullet_laserTrans");
}

void BossBulletScript::minionTrans(int index) {
    if (wrapper_ && minionTransRef_ != -1) wrapper_->callRef({index}, minionTransRef_, path_, "Bullet_minionTrans");
}

int BossBulletScript::bossBulletFunc(lua_State* state) {
    const CallArgs args(state);
    const BossBulletScriptObjectActionInstanceList* to = instances_.get();
    // Before any construction there is nothing to act on; 1 is returned with nothing pushed.
    if (to == nullptr) return 1;
    using Code = BossScriptCode;
    act::BossBulletAction* attack = to->bossBulletAction;
    // The code is at -1; where a set flag is pushed it sits at -2 and the first argument at -3.
    switch (static_cast<Code>(args.toInteger(-1))) {
        case Code::BOSS_SCRIPT_WAIT_TIME:
            if (attack) attack->setWaitTime(secondsToFrames(args.toInteger(-3)));
            break;
        case Code::BOSS_SCRIPT_TIME:
            // set_time pushes true at -2 and writes the time; get_time pushes false and only
            // reads. Both get the elapsed seconds back, or 0 without an attack.
            if (attack && flagAt(state, -2)) attack->setTime(secondsToFrames(args.toInteger(-3)));
            return args.returnNumber(attack ? attack->getElapsedSeconds() : 0);
        case Code::BOSS_SCRIPT_DIRECTION_MODE:
            if (to->directionChangeAction) to->directionChangeAction->changeDirection(args.toInteger(-3));
            break;
        case Code::BOSS_SCRIPT_TIME_DURABILITY:
            if (attack) attack->setTimeDurability(flagAt(state, -3));
            break;
        case Code::BOSS_SCRIPT_NEED_ALL_KILL:
            if (attack) attack->setNeedAllKill(flagAt(state, -3));
            break;
        case Code::BOSS_SCRIPT_NEED_TARGET_KILL:
            // need_target_kill(flag, index) leaves flag at -3 and index at -4.
            if (attack) attack->setNeedTargetKill(flagAt(state, -3), args.toInteger(-4));
            break;
        case Code::BOSS_SCRIPT_COMPLETE_BONUS:
            if (attack) attack->setCompleteBonus(flagAt(state, -3));
            break;
        case Code::BOSS_SCRIPT_POSITION_RESET:
            if (to->bossAction) to->bossAction->resetPosition();
            break;
        case Code::BOSS_SCRIPT_DROP_ITEM:
            if (to->bonusAction)
                to->bonusAction->addDropItem(args.toInteger(-3), args.toInteger(-4), flagAt(state, -5));
            break;
        case Code::BOSS_SCRIPT_CUT_IN:
            // cut_in(boss_type, bullet_name) leaves boss_type at -3 and the name at -4; a missing
            // name reaches cutIn as an empty text.
            if (to->cutInAction) to->cutInAction->cutIn(args.toInteger(-3), stringAt(state, -4));
            break;
        case Code::BOSS_SCRIPT_BACKGROUND_TYPE:
            if (to->bossCamera) to->bossCamera->setBackgroundType(args.toInteger(-3));
            break;
        case Code::BOSS_SCRIPT_TIME_COUNT:
            // get_time_count pushes only the code, so nothing below -1 is read.
            return args.returnNumber(attack ? attack->getTimeCount() : 0);
        case Code::BOSS_SCRIPT_SCORE_BONUS:
            // score_bonus(time_limit_sec, score) leaves the limit at -3 and the score at -4.
            if (to->scoreBonusAction) to->scoreBonusAction->setBonus(args.toInteger(-3), args.toInteger(-4));
            break;
        default:
            break;
    }
    // Nothing pushed: Lua gets the last argument, the code.
    return 1;
}

std::string BossBulletScript::constantsText() {
    // The two direction constants are the values change_direction_mode hands to changeDirection.
    return kBossScriptTable.luaText() + "DIRECTION_MODE_FRONT = 0\nDIRECTION_MODE_RIGHT = 1\n" + preludeText();
}

std::string BossBulletScript::preludeText() {
    struct Function {
        const char* head;
        const char* body;
        const char* indent;
    };
    static constexpr const char* kBlanks = "    ";
    // prop and sub_prop call BossId.setId and Boss.setHp, which this prelude does not define, so
    // those tables must be in the state before either runs; multi-line bodies carry their own
    // indentation after the first line.
    static constexpr Function kFunctions[] = {
        {"set_wait_time(time)", "BossBulletFunc(time, true, FUNC_BOSS_SCRIPT_WAIT_TIME)", kBlanks},
        {"set_time(time)", "BossBulletFunc(time, true, FUNC_BOSS_SCRIPT_TIME)", kBlanks},
        {"get_time()", "return BossBulletFunc(0, false, FUNC_BOSS_SCRIPT_TIME)", kBlanks},
        {"change_direction_mode(mode)", "BossBulletFunc(mode, false, FUNC_BOSS_SCRIPT_DIRECTION_MODE)", kBlanks},
        {"time_durability(flag)", "BossBulletFunc(flag, false, FUNC_BOSS_SCRIPT_TIME_DURABILITY)", kBlanks},
        {"need_all_kill(flag)", "BossBulletFunc(flag, false, FUNC_BOSS_SCRIPT_NEED_ALL_KILL)", kBlanks},
        {"need_target_kill(flag, index)", "BossBulletFunc(index, flag, false, FUNC_BOSS_SCRIPT_NEED_TARGET_KILL)",
         kBlanks},
        {"complete_bonus(flag)", "BossBulletFunc(flag, false, FUNC_BOSS_SCRIPT_COMPLETE_BONUS)", kBlanks},
        {"reset_position()", "BossBulletFunc(false, FUNC_BOSS_SCRIPT_POSITION_RESET)", kBlanks},
        {"add_drop_item(type, count, is_tool)",
         "BossBulletFunc(is_tool, count, type, false, FUNC_BOSS_SCRIPT_DROP_ITEM)", kBlanks},
        {"cut_in(boss_type, bullet_name)", "BossBulletFunc(bullet_name, boss_type, false, FUNC_BOSS_SCRIPT_CUT_IN)",
         kBlanks},
        {"change_back_func(type)", "BossBulletFunc(type, false, FUNC_BOSS_SCRIPT_BACKGROUND_TYPE)", kBlanks},
        {"get_time_count()", "return BossBulletFunc(FUNC_BOSS_SCRIPT_TIME_COUNT)", kBlanks},
        {"score_bonus(time_limit_sec, score)",
         "return BossBulletFunc(score, time_limit_sec, false, FUNC_BOSS_SCRIPT_SCORE_BONUS)", kBlanks},
        {"HP(num)", "return num", "\t"},
        {"Time(num)", "return num", "\t"},
        {"Score(num)", "return num", kBlanks},
        {"prop(time, hp)", "set_time(time)\n    BossId.setId(0)\n    Boss.setHp(hp)", kBlanks},
        {"sub_prop(index, hp)", "BossId.setId(index)\n    Boss.setHp(hp)", kBlanks},
    };
    std::string out;
    // Each entry becomes "function <head>\n<indent><body>\nend\n"; {"HP(num)", "return num", "\t"}
    // gives "function HP(num)\n\treturn num\nend\n".
    for (const Function& f : kFunctions) {
        out += "function ";
        out += f.head;
        out += '\n';
        out += f.indent;
        out += f.body;
        out += "\nend\n";
    }
    return out;
}

}  // namespace script
