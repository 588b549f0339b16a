/*
 * Registers the Lua global HelperFunc and supplies the text every script sees: the helper codes,
 * one assignment per four-way 2D direction, then a prelude of constants and small functions. Most
 * prelude functions call HelperFunc with a code last. HelperFunc reads that code at -1 and either
 * pushes one number (difficulty, random, trigonometry, square root, absolute value) or, for an
 * include code, loads a file through ScriptSourceCache and runs it in the calling state.
 * Difficulty comes from the handler of the most recently constructed instance, kept in a static.
 * Load and run errors are logged and reported, and the including script continues.
 */
#include "Application/Script/HelperScript.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "Application/GameMasterHandler.h"
#include "Application/Script/ScriptConstantTable.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Vocabulary/Motion2DDirections.h"
#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace script {

// Null until a HelperScript is built; while it is null, difficulty reads as 0.
GameMasterHandler* HelperScript::handler_ = nullptr;

namespace {

// Converting a double outside float range to float is undefined in C++, so values past FLT_MAX map
// to the matching infinity first. NaN fails both tests and converts as NaN.
float narrow(double value) {
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

// A value between -x and +x in 10001 steps of x/5000.
float randomBetween(float x) {
    // With x = 2, s is 4, and a of 0, 5000 and 10000 gives -2, 0 and 2. A negative x covers the
    // same span walked from +|x| down, and x of 0 always gives 0.
    const int a = LibHelper::random(10000);
    const float s = x + x;
    const float p = static_cast<float>(a) * s;
    return narrow(static_cast<double>(p) / 10000.0 - static_cast<double>(x));
}

// Replaces Lua's own dofile with an include through HelperFunc, so a plain dofile goes through the
// source cache as a generic script; dofile_operator and dofile_minion_operator send the same code.
// hitOutCircle and others call sqrt, defined further down, which works because globals are looked
// up when the call runs. num through t1 and E through VH return their argument unchanged.
// stageLevel calls difficulty up to four times and gives -1 for a difficulty outside 0 to 3.
// isInterval(25, 10, 5) is true, since 25 % 10 is 5.
constexpr const char* kPrelude = R"lua(function dofile(file) HelperFunc(file, FUNC_HELPER_INCLUDE) end
function dofile_bullet(file) HelperFunc(file, FUNC_HELPER_INCLUDE_BULLET) end
function dofile_boss_bullet(file) HelperFunc(file, FUNC_HELPER_INCLUDE_BOSS_BULLET) end
function dofile_timeline(file) HelperFunc(file, FUNC_HELPER_INCLUDE_TIMELINE) end
function dofile_operator(file) HelperFunc(file, FUNC_HELPER_INCLUDE_MINION_OPERATOR) end
function dofile_minion_operator(file) HelperFunc(file, FUNC_HELPER_INCLUDE_MINION_OPERATOR) end
function dofile_player_shoot_operator(file) HelperFunc(file, FUNC_HELPER_INCLUDE_PLAYER_SHOOT_OPERATOR) end
function dofile_talk(file) HelperFunc(file, FUNC_HELPER_INCLUDE_TALK) end
function dofile_word(file) HelperFunc(file, FUNC_HELPER_INCLUDE_WORD) end
PI = 3.141592
PI2 = PI*2
F_MAX_X = 1920
F_MAX_Y = 1080
F_HALF_X = F_MAX_X/2
F_HALF_Y = F_MAX_Y/2
P1_MIN_X = 30
P1_MAX_X = 946
P2_MIN_X = 974
P2_MAX_X = 1890
DEF_BOSS_X = F_MAX_X / 2
DEF_BOSS_Y = 450
PLAYER1 = 1
PLAYER2 = 2
NOT_TRANS_STATE = -1
function hitOutCircle(x1, y1, x2, y2, range)
    local dx = x2 - x1
    local dy = y2 - y1
    if sqrt(dx * dx + dy * dy) > range then return true end
    return false
end
function hitInCircle(x1, y1, x2, y2, range)
    local dx = x2 - x1
    local dy = y2 - y1
    if sqrt(dx * dx + dy * dy) < range then return true end
    return false
end
function between(time, t0, t1)
    if t0 <= time and time <= t1 then return true end
    return false
end
function difficulty() return HelperFunc(0, FUNC_HELPER_DIFFICULTY) end
function rand(num) return HelperFunc(num, FUNC_HELPER_RANDOM) end
function crush(size, time) return HelperFunc(size, time, FUNC_HELPER_CRUSH) end
function sqrt(num) return HelperFunc(num, FUNC_HELPER_SQRT) end
function fabs_(num) return HelperFunc(num, FUNC_HELPER_FABS) end
function atan2(y, x) return HelperFunc(y, x, FUNC_HELPER_ATAN2) end
function sin_(num) return HelperFunc(num, FUNC_HELPER_SIN) end
function cos_(num) return HelperFunc(num, FUNC_HELPER_COS) end
function num(num) return num end
function num_add(num) return num end
function x_(num) return num end
function y_(num) return num end
function knd(num) return num end
function col(num) return num end
function sp(num) return num end
function spup(num) return num end
function rd_dt(num) return num end
function rd(num) return num end
function st(num) return num end
function id(num) return num end
function length(num) return num end
function width(num) return num end
function r_dt(num) return num end
function t0(num) return num end
function t1(num) return num end
function x_dt(x, rd, dist) return x + cos_(rd) * dist end
function y_dt(y, rd, dist) return y + sin_(rd) * dist end
function delta(p1, p2)
    p_sub = p2 - p1
    return sqrt(p_sub * p_sub)
end
function homing(x1, y1, x2, y2) return atan2(y2 - y1, x2 - x1) end
function stageLevel(easy, normal, hard, very_hard)
    if difficulty() == 0 then return easy end
    if difficulty() == 1 then return normal end
    if difficulty() == 2 then return hard end
    if difficulty() == 3 then return very_hard end
    return -1
end
function E(num) return num end
function N(num) return num end
function H(num) return num end
function VH(num) return num end
function isInterval(time_count, per, time)
    if time_count < 0 then return false end
    if time_count % per == time then return true end
    return false
end
function Param2(num1, num2) return num1, num2 end
function Param3(num1, num2, num3) return num1, num2, num3 end
function Param4(num1, num2, num3, num4) return num1, num2, num3, num4 end
function timeOfRotationBack(speed, dist) return (dist * 2 * PI) / speed end
function timeOfBackAngle(angle_dt) return PI2 / angle_dt end
)lua";

// The cache kind each include code loads as.
int includeKind(HelperCode code) {
    // A result of -1 marks a code that is not an include; HelperFunc loads a file only for kind >=
    // 0.
    switch (code) {
        case HelperCode::HELPER_INCLUDE: return static_cast<int>(ScriptKind::Generic);
        case HelperCode::HELPER_INCLUDE_BULLET: return static_cast<int>(ScriptKind::Bullet);
        case HelperCode::HELPER_INCLUDE_BOSS_BULLET: return static_cast<int>(ScriptKind::BossBullet);
        case HelperCode::HELPER_INCLUDE_TIMELINE: return static_cast<int>(ScriptKind::Timeline);
        case HelperCode::HELPER_INCLUDE_MINION_OPERATOR: return static_cast<int>(ScriptKind::MinionOperator);
        case HelperCode::HELPER_INCLUDE_PLAYER_SHOOT_OPERATOR:
            return static_cast<int>(ScriptKind::PlayerShootOperator);
        case HelperCode::HELPER_INCLUDE_TALK: return static_cast<int>(ScriptKind::Talk);
        case HelperCode::HELPER_INCLUDE_WORD: return static_cast<int>(ScriptKind::Word);
        default: return -1;
    }
}

}  // namespace

// Each construction overwrites the static handler, so the most recently built instance decides
// difficulty for every script.
HelperScript::HelperScript(GameMasterHandler* handler) { handler_ = handler; }

// The shared wrapper is pointed at the state only once createWrapper has made it. The registration
// goes through a temporary view, so it works either way.
void HelperScript::bindToState(lua_State* state) {
    ScriptWrapper* shared = getWrapper();
    if (shared) shared->setState(state);
    stackOf(state).registerFunction("HelperFunc", &HelperScript::HelperFunc);
}

// Each direction entry adds one "name = id" line. The prelude comes last, after the codes its
// functions pass.
std::string HelperScript::getText() const {
    std::string text = kHelperTable.luaText();
    for (const IdName& direction : MOTION_2D_DIRECTIONS_4)
        text += std::string(direction.name) + " = " + std::to_string(direction.id) + "\n";
    return text + preludeText();
}

std::string HelperScript::preludeText() { return kPrelude; }

int HelperScript::HelperFunc(lua_State* state) {
    const CallArgs args(state);
    const auto code = static_cast<HelperCode>(args.toInteger(-1));
    auto result = [&args](float value) { return args.returnNumber(static_cast<double>(value)); };
    // The number cases push their result and return at once; every other path, includes too, ends
    // at returnTop.
    switch (code) {
        // With no handler the difficulty is 0, which stageLevel reads as its easy value.
        case HelperCode::HELPER_DIFFICULTY: return args.returnNumber(handler_ ? handler_->getDifficulty() : 0);
        case HelperCode::HELPER_RANDOM: return result(randomBetween(args.toFloat(-2)));
        case HelperCode::HELPER_SIN: return result(std::sin(args.toFloat(-2)));
        case HelperCode::HELPER_COS: return result(std::cos(args.toFloat(-2)));
        case HelperCode::HELPER_SQRT: return result(std::sqrt(args.toFloat(-2)));
        // The prelude's atan2(y, x) passes y, x, code, so y sits at -3 and x at -2; atan2(1, 0)
        // gives about 1.5708.
        case HelperCode::HELPER_ATAN2: return result(std::atan2(args.toFloat(-3), args.toFloat(-2)));
        case HelperCode::HELPER_FABS: return result(std::fabs(args.toFloat(-2)));
        case HelperCode::HELPER_CRUSH: break;
        default:
            if (const int kind = includeKind(code); kind >= 0) includeFile(state, kind);
            break;
    }
    return returnTop(state);
}

void HelperScript::includeFile(lua_State* state, int kind) {
    // Slot -2 holds the file name, since the include wrappers call HelperFunc(file, code).
    const std::string path = stackOf(state).toString(-2);
    const int index = ScriptSourceCache::load(path, kind);
    if (index == -1) {
        debugLog("aflDoFile: could not load file \n" + path + "\n", kwlog::Area::Script);
        // Named with the place of the include (level 2: the script that called the loader).
        luaL_where(state, 2);
        const std::string where = stackOf(state).toString(-1);
        // Pops the location string that luaL_where pushed, so the stack is back as it was before
        // the message was built.
        lua_settop(state, -2);
        const std::string refused = LibHelper::resourcePathError(path);
        // The message reads like a Lua error, for example "main.lua:12: cannot include \"a.lua\":
        // ...", with the leading place taken from luaL_where.
        stackOf(state).report(where + "cannot include \"" + path + "\": " +
                                  (refused.empty() ? "the file is missing, empty or unreadable" : refused),
                              false);
        return;
    }
    // A copy: the included file may load further files and grow the cache.
    const std::string text = ScriptSourceCache::text(index, kind);
    const std::vector<int> lines = ScriptSourceCache::lines(index, kind);
    aflDoFile(state, text, "@" + path, lines);  // "@": Lua names the file in its messages
}

void HelperScript::aflDoFile(lua_State* state, const std::string& text, const std::string& chunkName,
                             const std::vector<int>& lines) {
    ScriptWrapper stack = stackOf(state);
    stack.setFileLines(chunkName, lines);
    // Reported in every build, with the path and line in Lua's message; the error
    // lists are left alone, and the including script goes on.
    if (stack.loadBuffer(text, chunkName)) {
        if (debugSwitch()) std::printf("%s\n", text.c_str());
        debugLog("luaL_loadbuffer failed! \n" + chunkName + "\n\n", kwlog::Area::Script);
        stack.report(stack.toString(-1), false);
        return;
    }
    // The chunk runs in the calling state's global environment, so the globals and functions it
    // defines stay visible to the including script afterwards.
    if (stack.pcall()) {
        debugLog("lua_pcall failed! \n" + stack.toString(-1) + "\n", kwlog::Area::Script);
        stack.report(stack.toString(-1));
    }
}

}  // namespace script
