#include "Application/Script/ScriptWrapper.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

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
os.getenv = nil
os.setlocale = nil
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
-- Lua runs finalisers, and the message handler of an error raised by the limits, with its
-- instruction count off: neither may be script code that could loop for ever.
local stopped = ...
local rawsetmetatable = setmetatable
setmetatable = function(t, mt)
    if type(mt) == "table" and rawget(mt, "__gc") ~= nil then error("__gc is not available to scripts", 2) end
    return rawsetmetatable(t, mt)
end
local rawxpcall = xpcall
xpcall = function(f, handler, ...)
    return rawxpcall(f, function(e)
        if stopped() then return e end
        return handler(e)
    end, ...)
end
)lua";

// Instructions between two looks at the limits.
constexpr int kHookStep = 1000;

// The limits of one state and what it uses; the state's allocator data, so every
// thread of the state (coroutines too) finds it.
struct Guard {
    ScriptWrapper::Limits limits;
    std::size_t used = 0;
    std::size_t allocated = 0;  // growth handed out, for measuring
    std::size_t hardCap = 0;  // allocations fail beyond it; the hook reports earlier
    long long spent = 0;      // instructions of the current call from the game
    long long lastSpent = 0;
    int depth = 0;            // calls from the game, nested through bound functions
    int batchHandler = 0;     // stack index of an open batch's traceback handler, 0 without
    bool limitStop = false;   // the current call from the game was stopped by a limit
    int stoppedFunctions = 0; // functions ever marked stopped: only then are calls looked up
    std::string traceback;    // of the last error that reached a call from the game
    // The thread the game called into, while a call runs, and where the last allocation the
    // cap refused was asked for: Lua raises that error with a bare "not enough memory" and
    // runs no message handler, so the allocator notes the place while the stack still holds it.
    lua_State* running = nullptr;
    std::string refusedAt;
    // Chunks whose lines are not their file's: the name Lua shows, and the file's line of each.
    std::vector<std::pair<std::string, std::vector<int>>> fileLines;
};

// Every state's bytes together (states live on the main thread and the loaders').
std::atomic<std::size_t> g_liveBytes{0}, g_peakBytes{0};

void countStateBytes(std::size_t old, std::size_t now) {
    const std::size_t live = g_liveBytes.fetch_add(now - old, std::memory_order_relaxed) + (now - old);
    std::size_t peak = g_peakBytes.load(std::memory_order_relaxed);
    while (live > peak && !g_peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
    }
}

// The error of an allocation refused by the cap, with the traceback of the running thread,
// as luaL_traceback writes it but read only: nothing of the state may change inside the
// allocator. A coroutine's refusal shows where the game's thread resumed it.
void noteRefusal(Guard& guard) {
    guard.refusedAt.clear();
    lua_State* state = guard.running;
    if (!state) return;
    constexpr int kLevels = 12;
    lua_Debug ar;
    char text[LUA_IDSIZE * 2 + 64];
    std::string place, trace;
    for (int level = 0; level < kLevels && lua_getstack(state, level, &ar); ++level) {
        if (!lua_getinfo(state, "Sln", &ar)) break;
        if (ar.currentline > 0) {
            std::snprintf(text, sizeof text, "%s:%d:", ar.short_src, ar.currentline);
            if (place.empty()) place = text;
        } else {
            std::snprintf(text, sizeof text, "%s:", ar.short_src);
        }
        trace += "\n\t";
        trace += text;
        if (*ar.namewhat != '\0')
            std::snprintf(text, sizeof text, " in function '%s'", ar.name);
        else if (*ar.what == 'm')
            std::snprintf(text, sizeof text, " in main chunk");
        else if (*ar.what != 'C')
            std::snprintf(text, sizeof text, " in function <%s:%d>", ar.short_src, ar.linedefined);
        else
            std::snprintf(text, sizeof text, " in ?");
        trace += text;
    }
    if (trace.empty()) return;  // no script running: loading, or the state's own work
    std::snprintf(text, sizeof text, "not enough memory (over %zu MB of script memory)\nstack traceback:",
                  guard.limits.memoryBytes >> 20);
    guard.refusedAt = (place.empty() ? "" : place + " ") + text + trace;
}

void* limitedAlloc(void* data, void* block, std::size_t oldSize, std::size_t newSize) {
    auto* guard = static_cast<Guard*>(data);
    const std::size_t old = block ? oldSize : 0;  // without a block, oldSize is a type tag
    if (newSize == 0) {
        std::free(block);
        guard->used -= old;
        countStateBytes(old, 0);
        return nullptr;
    }
    if (newSize > old && guard->used - old + newSize > guard->hardCap) {
        guard->limitStop = true;
        noteRefusal(*guard);
        return nullptr;
    }
    void* moved = std::realloc(block, newSize);
    if (moved) {
        guard->used = guard->used - old + newSize;
        if (newSize > old) guard->allocated += newSize - old;
        countStateBytes(old, newSize);
    }
    return moved;
}

}  // namespace

std::size_t ScriptWrapper::liveBytesAllStates() { return g_liveBytes.load(std::memory_order_relaxed); }
std::size_t ScriptWrapper::peakBytesAllStates() { return g_peakBytes.load(std::memory_order_relaxed); }

namespace {

Guard* guardOf(lua_State* state) {
    void* data = nullptr;
    return lua_getallocf(state, &data) == &limitedAlloc ? static_cast<Guard*>(data) : nullptr;
}

// Whether the running call is over a limit (the script's own message handlers are skipped then).
int overLimit(lua_State* state) {
    const Guard* guard = guardOf(state);
    const bool over = guard && ((guard->depth > 0 && guard->spent > guard->limits.instructions) ||
                                guard->used > guard->limits.memoryBytes);
    lua_pushboolean(state, over ? 1 : 0);
    return 1;
}

// Raises the stop with its traceback. Lua unwinds with longjmp, past C++ destructors:
// nothing that owns memory may be alive here, so the text is built in a plain buffer.
[[noreturn]] void stopScript(lua_State* state, const char* why) {
    luaL_traceback(state, state, why, 0);  // in a hook, level 0 is the running function
    lua_error(state);
    std::abort();  // lua_error does not return
}

// Counts instructions; ends a call over its budget or a state over its memory. Once the
// budget is spent it looks at every instruction, so a pcall or a coroutine in the script
// cannot swallow the error and go on: the next instruction outside them raises it again.
void countHook(lua_State* state, lua_Debug*) {
    Guard* guard = guardOf(state);
    if (!guard) return;
    const int step = lua_gethookcount(state);
    guard->spent += step;
    char why[128];
    if (guard->depth > 0 && guard->spent > guard->limits.instructions) {
        if (step != 1) lua_sethook(state, &countHook, LUA_MASKCOUNT, 1);
        // The main thread too, so a coroutine's caller stops at once (and new coroutines inherit it).
        lua_rawgeti(state, LUA_REGISTRYINDEX, LUA_RIDX_MAINTHREAD);
        if (lua_State* main = lua_tothread(state, -1); main && main != state)
            lua_sethook(main, &countHook, LUA_MASKCOUNT, 1);
        lua_settop(state, -2);
        std::snprintf(why, sizeof why, "script stopped: over %lld instructions in one call (an endless loop?)",
                      guard->limits.instructions);
        guard->limitStop = true;
        stopScript(state, why);
    }
    if (step != kHookStep) lua_sethook(state, &countHook, LUA_MASKCOUNT, kHookStep);
    if (guard->used > guard->limits.memoryBytes) {
        std::snprintf(why, sizeof why, "script stopped: over %zu MB of script memory", guard->limits.memoryBytes >> 20);
        guard->limitStop = true;
        stopScript(state, why);
    }
}

// Message handler of every protected call: a text error gets the Lua traceback, so
// the error list shows the file and line chain. Other values, and the limits' stops
// (which carry theirs), pass unchanged.
int withTraceback(lua_State* state) {
    const char* message = lua_tostring(state, 1);
    if (!message || std::strstr(message, "stack traceback:")) return 1;
    luaL_traceback(state, state, message, 1);
    return 1;
}

// Protected: pushes the std::string behind the light userdata at 1.
int pushText(lua_State* state) {
    const auto* text = static_cast<const std::string*>(lua_touserdata(state, 1));
    lua_pushlstring(state, text->data(), text->size());
    return 1;
}

// After a protected call that failed with `status`: a bare "not enough memory" on top
// becomes the error the allocator noted where it refused.
int placeMemoryError(lua_State* state, Guard* guard, int status) {
    if (status != LUA_ERRMEM || !guard || guard->refusedAt.empty() || !lua_checkstack(state, 2)) return status;
    lua_pushcclosure(state, &pushText, 0);
    lua_pushlightuserdata(state, &guard->refusedAt);
    if (lua_pcallk(state, 1, 1, 0, 0, nullptr) == LUA_OK)
        lua_replace(state, -2);
    else
        lua_settop(state, -2);
    guard->refusedAt.clear();
    return status;
}

// One call from the game into Lua: the outermost one starts a fresh instruction budget.
class GuardedCall {
public:
    explicit GuardedCall(lua_State* state) : state_(state), guard_(guardOf(state)) {
        if (!guard_ || guard_->depth++ > 0) return;
        started(state_, *guard_);
        guard_->traceback.clear();
        lua_sethook(state_, &countHook, LUA_MASKCOUNT, kHookStep);
    }
    ~GuardedCall() {
        if (!guard_ || --guard_->depth > 0) return;
        ended(state_, *guard_);
    }
    // Before the outermost call from the game.
    static void started(lua_State* state, Guard& guard) {
        guard.spent = 0;
        guard.limitStop = false;
        guard.running = state;
        guard.refusedAt.clear();
    }
    // After the outermost call from the game.
    static void ended(lua_State* state, Guard& guard) {
        guard.running = nullptr;
        guard.lastSpent = guard.spent;
        // A stopped memory bomb leaves its garbage: collect it before the next call
        // (protected, as a finaliser may raise an error).
        if (guard.used > guard.limits.memoryBytes && lua_checkstack(state, 1)) {
            lua_pushcclosure(state, [](lua_State* s) { return lua_gc(s, LUA_GCCOLLECT, 0), 0; }, 0);
            if (lua_pcallk(state, 0, 0, 0, 0, nullptr) != LUA_OK) lua_settop(state, -2);
        }
    }
    GuardedCall(const GuardedCall&) = delete;
    GuardedCall& operator=(const GuardedCall&) = delete;

    // lua_pcall with the traceback keeper under the function and its arguments.
    int call(int arguments, int results) {
        const int base = lua_gettop(state_) - arguments;
        lua_pushcclosure(state_, &withTraceback, 0);
        lua_rotate(state_, base, 1);
        if (guard_) guard_->traceback.clear();
        const int status = placeMemoryError(state_, guard_, lua_pcallk(state_, arguments, results, base, 0, nullptr));
        lua_rotate(state_, base, -1);
        lua_settop(state_, -2);
        return status;
    }

private:
    lua_State* state_;
    Guard* guard_;
};

// One call from the game inside an open batch, its function and arguments on top: the
// handler already sits under them and the hook is set, so only the budget starts afresh.
int batchedCall(lua_State* state, Guard& guard, int arguments) {
    guard.depth = 1;
    GuardedCall::started(state, guard);
    const int status = placeMemoryError(state, &guard, lua_pcallk(state, arguments, 0, guard.batchHandler, 0, nullptr));
    guard.depth = 0;
    GuardedCall::ended(state, guard);
    return status;
}

// The registry key of the table of stopped functions: function -> its error text, weak keys.
const char kStoppedKey = 0;

// Protected (the table grows, the text is copied in): marks the function at 1 stopped with
// the error text, a std::string behind the light userdata at 2.
int markStoppedFunction(lua_State* state) {
    const auto* error = static_cast<const std::string*>(lua_touserdata(state, 2));
    lua_rawgetp(state, LUA_REGISTRYINDEX, &kStoppedKey);
    lua_pushvalue(state, 1);
    lua_pushlstring(state, error->data(), error->size());
    lua_rawset(state, -3);
    return 0;
}

// Protected: makes the table of stopped functions.
int makeStoppedTable(lua_State* state) {
    lua_createtable(state, 0, 4);
    lua_createtable(state, 0, 1);
    lua_pushstring(state, "k");
    lua_setfield(state, -2, "__mode");
    lua_setmetatable(state, -2);
    lua_rawsetp(state, LUA_REGISTRYINDEX, &kStoppedKey);
    return 0;
}

void logLimitsOnce(const ScriptWrapper::Limits& limits) {
    static std::once_flag once;
    std::call_once(once, [&] {
        kwlog::writef(kwlog::Level::Info, kwlog::Area::Script, "scripts: at most %lld instructions a call and %zu MB of memory",
                      limits.instructions, limits.memoryBytes >> 20);
    });
}

}  // namespace

void ScriptWrapper::open(const Limits& limits) {
    auto* guard = new Guard;
    guard->limits = limits;
    // Room above the limit for the hook to build its report and unwind.
    guard->hardCap = limits.memoryBytes + std::max<std::size_t>(limits.memoryBytes / 4, std::size_t(1) << 20);
    state_ = lua_newstate(&limitedAlloc, guard);
    if (!state_) {
        delete guard;
        return;
    }
    lua_atpanic(state_, [](lua_State* state) -> int {
        kwlog::writef(kwlog::Level::Error, kwlog::Area::Script, "script panic: %s", lua_tostring(state, -1));
        return 0;
    });
    luaL_openlibs(state_);
    if (luaL_loadbufferx(state_, kSandbox, std::strlen(kSandbox), "=sandbox", "t") == LUA_OK) {
        lua_pushcclosure(state_, &overLimit, 0);
        lua_pcallk(state_, 1, 0, 0, 0, nullptr);
    }
    lua_pushcclosure(state_, &makeStoppedTable, 0);
    lua_pcallk(state_, 0, 0, 0, 0, nullptr);
    lua_settop(state_, 0);
    lua_sethook(state_, &countHook, LUA_MASKCOUNT, kHookStep);
    guard_ = guard;
    logLimitsOnce(limits);
}

void ScriptWrapper::close() {
    if (!state_) return;
    Guard* guard = guardOf(state_);
    lua_close(state_);
    delete guard;
    state_ = nullptr;
    guard_ = nullptr;
}

ScriptWrapper::Usage ScriptWrapper::usage() const {
    const Guard* guard = state_ ? guardOf(state_) : nullptr;
    if (!guard) return {};
    return {guard->lastSpent, guard->used, guard->allocated};
}

void ScriptWrapper::report(const std::string& text, bool traceback) const {
    writeReport(withFileLines(text), traceback);
}

void ScriptWrapper::writeReport(const std::string& text, bool traceback) const {
    std::string line = "script error: " + text;
    if (line.back() != '\n') line.push_back('\n');
    const Guard* guard = state_ ? guardOf(state_) : nullptr;
    if (traceback && guard && !guard->traceback.empty() && text.find("stack traceback:") == std::string::npos) {
        // The traceback starts with the message itself: only its lines after it are added.
        const std::size_t from = guard->traceback.find("stack traceback:");
        if (from != std::string::npos) line += withFileLines(guard->traceback.substr(from)) + "\n";
    }
    kwlog::write(kwlog::Level::Error, kwlog::Area::Script, line);
}

void ScriptWrapper::doString(const std::string& text) {
    if (!state_) return;
    // As a string chunk: the text is its own chunk name and ends at its first zero byte.
    const char* source = text.c_str();
    GuardedCall call(state_);
    if (luaL_loadbufferx(state_, source, std::strlen(source), source, "t") != LUA_OK ||
        call.call(0, LUA_MULTRET) != LUA_OK) {
        recordTop();
        writeErrorFile(text);
    }
}

void ScriptWrapper::doFile(const std::string& prefix, const std::string& text, const std::string& path,
                           const std::vector<int>& lines) {
    if (!state_) return;
    setFileLines("@" + path, lines);
    std::string chunk = prefix;
    std::replace(chunk.begin(), chunk.end(), '\n', ' ');
    chunk += text;
    chunk.resize(std::strlen(chunk.c_str()));  // as a string chunk, it ends at its first zero byte
    const std::string name = "@" + path;
    GuardedCall call(state_);
    if (luaL_loadbufferx(state_, chunk.data(), chunk.size(), name.c_str(), "t") != LUA_OK ||
        call.call(0, LUA_MULTRET) != LUA_OK) {
        recordTop();
        writeErrorFile(chunk);
    }
}

bool ScriptWrapper::loadBuffer(const std::string& buffer, const std::string& chunkName) {
    if (!state_) return true;
    return luaL_loadbufferx(state_, buffer.data(), buffer.size(), chunkName.c_str(), "t") != LUA_OK;
}

bool ScriptWrapper::pcall() {
    if (!state_ || lua_gettop(state_) < 1) return true;
    GuardedCall call(state_);
    return call.call(0, LUA_MULTRET) != LUA_OK;
}

// The function is on top, and the stack has room for the arguments (reserveCall).
void ScriptWrapper::callFunctionOnTop(std::span<const int> args, const Callee& callee) {
    Guard* guard = static_cast<Guard*>(this->guard());
    if (guard && guard->stoppedFunctions > 0 && skipStopped()) return;
    for (int value : args) lua_pushnumber(state_, static_cast<lua_Number>(value));
    int status = LUA_OK;
    const bool batched = guard && guard->batchHandler && guard->depth == 0;
    if (batched) {
        status = batchedCall(state_, *guard, static_cast<int>(args.size()));
    } else {
        GuardedCall call(state_);
        status = call.call(static_cast<int>(args.size()), 0);
    }
    if (status != LUA_OK) {
        std::string error = toString(-1) + "\n";
        lua_settop(state_, batched ? guard->batchHandler : 0);
        if (guard && (guard->limitStop || status == LUA_ERRMEM)) markStopped(callee, error);
        addError(std::move(error));
    }
    // A call without results leaves a batch's stack as it found it.
    if (!batched) lua_settop(state_, 0);
}

bool ScriptWrapper::skipStopped() {
    lua_rawgetp(state_, LUA_REGISTRYINDEX, &kStoppedKey);
    if (lua_type(state_, -1) != LUA_TTABLE) {
        lua_settop(state_, -2);
        return false;
    }
    lua_pushvalue(state_, -2);
    if (lua_rawget(state_, -2) != LUA_TSTRING) {
        lua_settop(state_, -3);
        return false;
    }
    std::string error = toString(-1);
    lua_settop(state_, callBase());
    addError(std::move(error));
    return true;
}

void ScriptWrapper::markStopped(const Callee& callee, const std::string& error) {
    Guard* guard = static_cast<Guard*>(this->guard());
    if (!lua_checkstack(state_, 4)) return;
    const int base = lua_gettop(state_);
    lua_pushcclosure(state_, &markStoppedFunction, 0);
    const int type = callee.global ? lua_getglobal(state_, callee.global)
                                   : lua_rawgeti(state_, LUA_REGISTRYINDEX, callee.ref);
    if (type == LUA_TFUNCTION) {
        lua_pushlightuserdata(state_, const_cast<std::string*>(&error));
        if (lua_pcallk(state_, 2, 0, 0, 0, nullptr) == LUA_OK) ++guard->stoppedFunctions;
    }
    lua_settop(state_, base);
}

int ScriptWrapper::callBase() const {
    const Guard* guard = static_cast<const Guard*>(this->guard());
    return guard && guard->depth == 0 ? guard->batchHandler : 0;
}

ScriptWrapper::Batch::Batch(ScriptWrapper* wrapper) {
    lua_State* state = wrapper ? wrapper->getState() : nullptr;
    Guard* guard = state ? guardOf(state) : nullptr;
    if (!guard || guard->depth > 0 || guard->batchHandler || !lua_checkstack(state, 1)) return;
    lua_pushcclosure(state, &withTraceback, 0);
    guard->batchHandler = lua_gettop(state);
    lua_sethook(state, &countHook, LUA_MASKCOUNT, kHookStep);
    state_ = state;
    wrapper_ = wrapper;
}

ScriptWrapper::Batch::~Batch() {
    // The state may have been closed meanwhile.
    if (!state_ || wrapper_->getState() != state_) return;
    Guard* guard = guardOf(state_);
    lua_settop(state_, guard->batchHandler - 1);
    guard->batchHandler = 0;
}

void* ScriptWrapper::guard() const {
    if (!guard_ && state_) guard_ = guardOf(state_);
    return guard_;
}

bool ScriptWrapper::reserveCall(std::span<const int> args) const {
    return args.size() < INT_MAX / 2 && reserve(static_cast<int>(args.size()) + 1);
}

void ScriptWrapper::callGlobal(const std::string& name, std::span<const int> args) {
    if (!state_ || !reserveCall(args)) return;
    // A function the script does not define is skipped, not reported every frame.
    if (lua_getglobal(state_, name.c_str()) == LUA_TNIL) {
        lua_settop(state_, callBase());
        return;
    }
    callFunctionOnTop(args, Callee{LUA_NOREF, name.c_str()});
}

void ScriptWrapper::callRef(std::span<const int> args, int ref, const std::string& script, const char* function) {
    if (!state_ || !reserveCall(args)) return;
    const bool missing = ref == LUA_REFNIL || ref == LUA_NOREF;
    if (missing || lua_rawgeti(state_, LUA_REGISTRYINDEX, ref) == LUA_TNIL) {
        lua_settop(state_, callBase());
        // Lua's own message for calling nil, named when the caller says what it called.
        std::string error = "attempt to call a nil value";
        if (function) error = (script.empty() ? "" : script + ": ") + function + " is not defined (" + error + ")";
        addError(error + "\n");
        return;
    }
    callFunctionOnTop(args, Callee{ref, nullptr});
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

namespace {

// The name Lua shows for a file chunk: without the "@", a long one cut from the front.
std::string shownName(const std::string& chunkName) {
    constexpr std::size_t kShown = LUA_IDSIZE - 1;
    if (chunkName.size() <= kShown + 1) return chunkName.substr(1);
    return "..." + chunkName.substr(chunkName.size() - (kShown - 3));
}

bool inFileName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '.' || c == '_' || c == '-' ||
           static_cast<unsigned char>(c) >= 0x80;
}

}  // namespace

void ScriptWrapper::setFileLines(const std::string& chunkName, const std::vector<int>& lines) {
    Guard* guard = state_ && !chunkName.empty() ? static_cast<Guard*>(this->guard()) : nullptr;
    if (!guard) return;
    const std::string name = shownName(chunkName);
    auto& all = guard->fileLines;
    const auto it = std::find_if(all.begin(), all.end(), [&](const auto& entry) { return entry.first == name; });
    if (lines.empty()) {
        if (it != all.end()) all.erase(it);
    } else if (it != all.end()) {
        it->second = lines;
    } else {
        all.emplace_back(name, lines);
    }
}

std::string ScriptWrapper::withFileLines(std::string text) const {
    const Guard* guard = state_ ? static_cast<const Guard*>(this->guard()) : nullptr;
    if (!guard) return text;
    for (const auto& [name, lines] : guard->fileLines) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
            if (at > 0 && inFileName(text[at - 1])) continue;
            const std::size_t colon = at + name.size();
            if (colon >= text.size() || text[colon] != ':') continue;
            const auto digit = [&](std::size_t i) {
                return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
            };
            std::size_t end = colon + 1;
            while (end - colon <= 9 && digit(end)) ++end;
            if (end == colon + 1 || digit(end)) continue;
            const std::size_t line = std::stoul(text.substr(colon + 1, end - colon - 1));
            if (line < 1 || line > lines.size()) continue;
            text.replace(colon + 1, end - colon - 1, std::to_string(lines[line - 1]));
        }
    }
    return text;
}

void ScriptWrapper::addError(std::string text) {
    text = withFileLines(std::move(text));
    // Repeats fold into one entry that moves to the newest place; the oldest entries go first.
    auto same = std::find_if(errors_.begin(), errors_.end(), [&](const ErrorEntry& e) { return e.text == text; });
    // Logged once per distinct text: an error repeated every frame does not flood the log.
    if (same == errors_.end()) writeReport(text, true);
    ErrorEntry entry{std::move(text), 1};
    if (same != errors_.end()) {
        entry.repeats = same->repeats + 1;
        errors_.erase(same);
    } else {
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
    if (!debugSwitch()) return;
    const LibHelper::DateTime t = LibHelper::getDateTime();
    const std::string name = std::to_string(t.year) + "-" + std::to_string(t.month) + "-" + std::to_string(t.day) +
                             " " + std::to_string(t.hour) + std::to_string(t.minute) + std::to_string(t.second) +
                             ".txt";
    LibHelper::writeTextFile("./ScriptErrorTexts/" + name, text);
}

std::string ScriptWrapper::toString(int index) const {
    if (!validIndex(index)) return {};
    const int type = lua_type(state_, index);
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return {};
    const char* text = lua_tolstring(state_, index, nullptr);
    return text ? std::string(text) : std::string();
}

void ScriptWrapper::registerFunction(const std::string& name, lua_CFunction function) {
    if (!state_ || !reserve(1)) return;
    lua_pushcclosure(state_, function, 0);
    lua_setglobal(state_, name.c_str());
}

}  // namespace script
