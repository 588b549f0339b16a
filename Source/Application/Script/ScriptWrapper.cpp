#include "Application/Script/ScriptWrapper.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace script {

namespace {

// Scripts keep the standard libraries but nothing that reaches the shell or the file system,
// and load only text chunks (a crafted binary chunk can crash the interpreter).
constexpr const char* kSandbox = R"lua(
io = nil
debug = nil
dofile = nil
loadfile = nil
os.execute = nil
os.remove = nil
os.rename = nil
os.exit = nil
os.tmpname = nil
package.loaded.io = nil
package.loaded.debug = nil
package.loadlib = nil
package.searchers = { package.searchers[1] }
package.path = ""
package.cpath = ""
local rawload = load
load = function(chunk, name, mode, ...)
    if select("#", ...) > 0 then return rawload(chunk, name, "t", ...) end
    return rawload(chunk, name, "t")
end
)lua";

// Message handler of every protected call: a text error gets the Lua traceback,
// so the error list shows the file and line chain. Other values pass unchanged.
int withTraceback(lua_State* L) {
    const char* message = lua_tostring(L, 1);
    if (!message) return 1;
    luaL_traceback(L, L, message, 1);
    return 1;
}

// lua_pcall with the traceback handler under the function; the handler leaves again.
int protectedCall(lua_State* L, int args, int results) {
    const int base = lua_gettop(L) - args;
    lua_pushcfunction(L, withTraceback);
    lua_insert(L, base);
    const int status = lua_pcallk(L, args, results, base, 0, nullptr);
    lua_remove(L, base);
    return status;
}

}  // namespace

void ScriptWrapper::open() {
    state_ = luaL_newstate();
    if (!state_) return;
    luaL_openlibs(state_);
    if (luaL_loadbufferx(state_, kSandbox, std::strlen(kSandbox), "=sandbox", "t") == LUA_OK)
        lua_pcallk(state_, 0, 0, 0, 0, nullptr);
    lua_settop(state_, 0);
}

void ScriptWrapper::close() {
    if (!state_) return;
    lua_close(state_);
    state_ = nullptr;
}

void ScriptWrapper::doString(const std::string& text) {
    if (!state_) return;
    // As a string chunk: the text is its own chunk name and ends at its first zero byte.
    const char* source = text.c_str();
    if (luaL_loadbufferx(state_, source, std::strlen(source), source, "t") != LUA_OK ||
        protectedCall(state_, 0, LUA_MULTRET) != LUA_OK) {
        recordTop();
        writeErrorFile(text);
    }
}

bool ScriptWrapper::loadBuffer(const std::string& buffer, const std::string& chunkName) {
    if (!state_) return true;
    return luaL_loadbufferx(state_, buffer.data(), buffer.size(), chunkName.c_str(), "t") != LUA_OK;
}

bool ScriptWrapper::pcall() {
    if (!state_ || lua_gettop(state_) < 1) return true;
    return protectedCall(state_, 0, LUA_MULTRET) != LUA_OK;
}

void ScriptWrapper::callFunctionOnTop(std::span<const int> args) {
    if (args.size() > INT_MAX / 2 || !reserve(static_cast<int>(args.size()))) {
        lua_settop(state_, 0);
        return;
    }
    for (int value : args) lua_pushnumber(state_, static_cast<lua_Number>(value));
    if (protectedCall(state_, static_cast<int>(args.size()), 0) != LUA_OK) recordTop();
    lua_settop(state_, 0);
}

void ScriptWrapper::callGlobal(const std::string& name, std::span<const int> args) {
    if (!state_ || !reserve(1)) return;
    // A function the script does not define is skipped, not reported every frame.
    if (lua_getglobal(state_, name.c_str()) == LUA_TNIL) {
        lua_settop(state_, 0);
        return;
    }
    callFunctionOnTop(args);
}

void ScriptWrapper::callRef(std::span<const int> args, int ref) {
    if (!state_) return;
    if (ref == LUA_REFNIL || ref == LUA_NOREF || !reserve(1) ||
        lua_rawgeti(state_, LUA_REGISTRYINDEX, ref) == LUA_TNIL) {
        lua_settop(state_, 0);
        return;
    }
    callFunctionOnTop(args);
}

int ScriptWrapper::refGlobal(const std::string& name) {
    if (!state_ || !reserve(1)) return LUA_REFNIL;
    lua_getglobal(state_, name.c_str());
    return luaL_ref(state_, LUA_REGISTRYINDEX);
}

void ScriptWrapper::collectError(const std::string&) {
    if (state_ && lua_gettop(state_) == 4) addError(toString(-1) + "\n");
}

void ScriptWrapper::recordTop() { addError(toString(-1) + "\n"); }

void ScriptWrapper::addError(std::string text) {
    // Repeats fold into one entry that moves to the newest place; the oldest entries go first.
    auto same = std::find_if(errors_.begin(), errors_.end(), [&](const ErrorEntry& e) { return e.text == text; });
    ErrorEntry entry{std::move(text), 1};
    if (same != errors_.end()) {
        entry.repeats = same->repeats + 1;
        errors_.erase(same);
    } else {
        // Logged once per distinct text: an error repeated every frame does not flood the log.
        kwlog::write(kwlog::Level::Error, kwlog::Area::Script, entry.text);
        if (errors_.size() >= kMaxErrors) errors_.erase(errors_.begin());
    }
    errors_.push_back(std::move(entry));
}

std::vector<std::string> ScriptWrapper::getErrors() const {
    std::vector<std::string> out;
    out.reserve(errors_.size());
    for (const ErrorEntry& e : errors_) out.push_back(e.text);
    return out;
}

std::vector<int> ScriptWrapper::getErrorRepeats() const {
    std::vector<int> out;
    out.reserve(errors_.size());
    for (const ErrorEntry& e : errors_) out.push_back(e.repeats);
    return out;
}

void ScriptWrapper::writeErrorFile(const std::string& text) const {
    if (!kDebugSwitch) return;
    const LibHelper::DateTime t = LibHelper::getDateTime();
    const std::string name = std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) +
                             " " + std::to_string(t.hour) + std::to_string(t.minute) + std::to_string(t.second) +
                             ".txt";
    LibHelper::writeWholeFile("./ScriptErrorTexts/" + name, text);
}

bool ScriptWrapper::validIndex(int index) const {
    if (!state_ || index == 0 || index <= LUA_REGISTRYINDEX) return false;
    const int top = lua_gettop(state_);
    return index > 0 ? index <= top : -index <= top;
}

bool ScriptWrapper::reserve(int slots) const { return lua_checkstack(state_, slots) != 0; }

bool ScriptWrapper::toBoolean(int index) const { return validIndex(index) && lua_toboolean(state_, index) != 0; }

float ScriptWrapper::toFloat(int index) const {
    if (!validIndex(index)) return 0.0f;
    int isNumber = 0;
    const double value = lua_tonumberx(state_, index, &isNumber);
    if (!isNumber) return 0.0f;
    if (value > FLT_MAX) return HUGE_VALF;
    if (value < -FLT_MAX) return -HUGE_VALF;
    return static_cast<float>(value);
}

int ScriptWrapper::toInteger(int index) const {
    if (!validIndex(index)) return 0;
    int isNumber = 0;
    const double value = lua_tonumberx(state_, index, &isNumber);
    if (!isNumber || std::isnan(value)) return 0;
    // Out-of-range numbers saturate instead of overflowing the conversion.
    if (value >= 2147483648.0) return INT_MAX;
    if (value <= -2147483649.0) return INT_MIN;
    return static_cast<int>(value);
}

std::string ScriptWrapper::toString(int index) const {
    if (!validIndex(index)) return {};
    const int type = lua_type(state_, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
    const char* text = lua_tolstring(state_, index, nullptr);
    return text ? std::string(text) : std::string();
}

void ScriptWrapper::pushBoolean(bool value) {
    if (state_ && reserve(1)) lua_pushboolean(state_, value ? 1 : 0);
}

void ScriptWrapper::pushNumber(double value) {
    if (state_ && reserve(1)) lua_pushnumber(state_, value);
}

void ScriptWrapper::pushFloat(float value) { pushNumber(static_cast<double>(value)); }

void ScriptWrapper::pushInteger(int value) { pushNumber(static_cast<double>(value)); }

void ScriptWrapper::pushNil() {
    if (state_ && reserve(1)) lua_pushnil(state_);
}

int ScriptWrapper::getTop() const { return state_ ? lua_gettop(state_) : 0; }

void ScriptWrapper::registerFunction(const std::string& name, lua_CFunction function) {
    if (!state_ || !reserve(1)) return;
    lua_pushcclosure(state_, function, 0);
    lua_setglobal(state_, name.c_str());
}

}  // namespace script
