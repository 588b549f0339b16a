#pragma once
// One Lua 5.3 state and the error texts collected while running scripts in it.
// The only place that calls the Lua library.
#include <lua.hpp>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace script {

class ScriptWrapper {
public:
    // The error list keeps at most this many distinct texts, the newest ones.
    static constexpr std::size_t kMaxErrors = 64;

    // What one state may use: instructions in one call from the game into Lua (calls
    // that scripts make meanwhile included) and bytes of memory. A call over either
    // ends as a script error with its traceback; the state stays usable.
    struct Limits {
        long long instructions = 100'000'000;
        std::size_t memoryBytes = std::size_t(256) << 20;
    };
    // What the state used: instructions of the last call from the game, bytes now, and
    // bytes the allocator handed out since the state opened (growth only).
    struct Usage {
        long long instructions = 0;
        std::size_t memoryBytes = 0;
        std::size_t allocatedBytes = 0;
    };

    // A run of calls from the game into Lua one after another, such as a mover per bullet
    // over a pass: the traceback handler goes under them once and the budget hook stays
    // set, instead of both being set up around every call. Each call still has its own
    // instruction budget and its errors their traceback. Opened outside any Lua call;
    // a batch opened inside one, or inside another batch, changes nothing.
    class Batch {
    public:
        explicit Batch(ScriptWrapper* wrapper);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        lua_State* state_ = nullptr;  // set when this batch holds the handler
        ScriptWrapper* wrapper_ = nullptr;
    };

    // Bytes live in every state's allocator together, now and at their peak (benchmarks).
    static std::size_t liveBytesAllStates();
    static std::size_t peakBytesAllStates();

    ScriptWrapper() = default;
    // Destroying a wrapper never closes its state: closing is the owner's explicit step.
    ~ScriptWrapper() = default;

    // A new state with the standard libraries, less what reaches the shell or the file system.
    void open() { open(Limits{}); }
    void open(const Limits& limits);
    void close();
    Usage usage() const;

    // Writes a script error the player can read (standard error); with `traceback`, the
    // traceback of the last failed call follows when the text holds none. Every recorded
    // error is also reported, once.
    void report(const std::string& text, bool traceback = true) const;

    // Loads and runs a chunk; load and run errors are recorded. Results or the error stay on the stack.
    void doString(const std::string& text);
    // Runs `prefix` and then a script file's text as one chunk named after the file, so its
    // errors read "<path>:<line>:" with the line in the file itself: the prefix (code, without
    // comments or long strings) is joined onto one line before the file's first.
    // `lines`: the line in the file of each line of the text, when they differ (the preprocessor's map).
    void doFile(const std::string& prefix, const std::string& text, const std::string& path,
                const std::vector<int>& lines = {});
    // Errors of the chunk of that name ("@" and a file's path) read the file's own lines through
    // `lines` (line n of the chunk is line lines[n - 1] of the file); empty lines: as they are.
    void setFileLines(const std::string& chunkName, const std::vector<int>& lines);
    // Leaves the compiled chunk or the load error on top; true when loading failed. Records nothing.
    bool loadBuffer(const std::string& buffer, const std::string& chunkName);
    // Calls the value on top with no arguments, all results; true when the call failed. Records nothing.
    // Every protected call adds the Lua traceback to a text error.
    bool pcall();
    // Calls a global function; a global that is nil is skipped. The stack is empty afterwards.
    // A stopped function stays stopped, as with callRef.
    void callGlobal(const std::string& name, std::span<const int> args);
    void callGlobal(const std::string& name, std::initializer_list<int> args = {}) {
        callGlobal(name, std::span<const int>(args.begin(), args.size()));
    }
    // Calls the function under a registry reference. A reference that holds no function records
    // an error that names the script's file and the function, when given.
    // A function once stopped by the instruction budget or the memory cap stays stopped: later
    // calls of it fail at once and count as repeats of its error. Loading its script again makes
    // new functions, which run.
    void callRef(std::span<const int> args, int ref, const std::string& script = {}, const char* function = nullptr);
    void callRef(std::initializer_list<int> args, int ref, const std::string& script = {},
                 const char* function = nullptr) {
        callRef(std::span<const int>(args.begin(), args.size()), ref, script, function);
    }
    // A registry reference to the global's current value; -1 when it is nil.
    int refGlobal(const std::string& name);
    // Records the topmost value when the stack holds exactly four values.
    void collectError(const std::string& label);

    void clearErrors() { errors_.clear(); }
    // The distinct error texts, oldest first, each ending in "\n"; a repeat moves its text to the end.
    std::vector<std::string> getErrors() const;
    // How often each text of getErrors arose, in the same order.
    std::vector<int> getErrorRepeats() const;

    // Stack reads. An index outside the stack reads as nil (scripts choose how many
    // arguments they pass, so every read checks its index).
    bool toBoolean(int index) const { return validIndex(index) && lua_toboolean(state_, index) != 0; }
    float toFloat(int index) const { return validIndex(index) ? readFloat(state_, index) : 0.0f; }
    int toInteger(int index) const { return validIndex(index) ? readInteger(state_, index) : 0; }
    std::string toString(int index) const;

    // Pushes take no stack check: a C function called from Lua has LUA_MINSTACK free
    // slots and pushes its one result; C++ code that pushes more reserves first.
    void pushBoolean(bool value) {
        if (state_) lua_pushboolean(state_, value ? 1 : 0);
    }
    void pushNumber(double value) {
        if (state_) lua_pushnumber(state_, value);
    }
    void pushFloat(float value) { pushNumber(static_cast<double>(value)); }
    void pushInteger(int value) { pushNumber(static_cast<double>(value)); }
    void pushNil() {
        if (state_) lua_pushnil(state_);
    }
    // Number of values on the stack.
    int getTop() const { return state_ ? lua_gettop(state_) : 0; }
    // Room for `slots` more values; false when the stack cannot grow.
    bool reserve(int slots) const { return lua_checkstack(state_, slots) != 0; }

    // Makes the C function the Lua global of that name.
    void registerFunction(const std::string& name, lua_CFunction function);

    lua_State* getState() const { return state_; }

    // The value at a valid index as a float (saturating; not a number reads as 0).
    static float readFloat(lua_State* state, int index) {
        int isNumber = 0;
        const double value = lua_tonumberx(state, index, &isNumber);
        if (!isNumber) return 0.0f;
        if (value > FLT_MAX) return HUGE_VALF;
        if (value < -FLT_MAX) return -HUGE_VALF;
        return static_cast<float>(value);
    }
    // The value at a valid index as an int (truncated, saturating; NaN and not a number read as 0).
    static int readInteger(lua_State* state, int index) {
        int isNumber = 0;
        const double value = lua_tonumberx(state, index, &isNumber);
        if (!isNumber || std::isnan(value)) return 0;
        if (value >= 2147483648.0) return INT_MAX;
        if (value <= -2147483649.0) return INT_MIN;
        return static_cast<int>(value);
    }
    // Operates on a state owned elsewhere; such a wrapper is never closed.
    void setState(lua_State* state) {
        state_ = state;
        guard_ = nullptr;
    }

private:
    struct ErrorEntry {
        std::string text;
        int repeats;
    };
    void addError(std::string text);
    // The text with each "<file>:<line>" of a chunk that has a line map given in the file's line.
    std::string withFileLines(std::string text) const;
    // report, of a text whose lines are the files' already.
    void writeReport(const std::string& text, bool traceback) const;
    // Records the message on top of the stack.
    void recordTop();
    void writeErrorFile(const std::string& text) const;
    bool validIndex(int index) const {
        if (!state_ || index == 0 || index <= LUA_REGISTRYINDEX) return false;
        const int top = lua_gettop(state_);
        return index > 0 ? index <= top : -index <= top;
    }
    bool reserveCall(std::span<const int> args) const;
    // How a call found its function, to find it again after a stop: a reference, else a global.
    struct Callee {
        int ref;
        const char* global;
    };
    void callFunctionOnTop(std::span<const int> args, const Callee& callee);
    // With the function on top: when it was stopped, counts its error and empties the call.
    bool skipStopped();
    void markStopped(const Callee& callee, const std::string& error);
    // Where the stack goes back to after a call from the game: the open batch's handler, or empty.
    int callBase() const;

    lua_State* state_ = nullptr;
    mutable void* guard_ = nullptr;  // the state's limits and budget, looked up once
    void* guard() const;
    std::vector<ErrorEntry> errors_;
};

// The arguments of a binding's C function, read as ScriptWrapper reads them. The top
// is read once; every read still checks its index against it, since scripts choose
// how many arguments they pass.
class CallArgs {
public:
    explicit CallArgs(lua_State* state) : state_(state), top_(lua_gettop(state)) {}
    float toFloat(int index) const { return valid(index) ? ScriptWrapper::readFloat(state_, index) : 0.0f; }
    int toInteger(int index) const {
        if (!valid(index)) return 0;
        // Codes and indexes are Lua integers: those are read without a detour through a double.
        int isInteger = 0;
        const lua_Integer value = lua_tointegerx(state_, index, &isInteger);
        if (isInteger && value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
        return ScriptWrapper::readInteger(state_, index);
    }
    // The C function's one result (Lua gives a C function LUA_MINSTACK free slots).
    int returnNumber(double value) const {
        lua_pushnumber(state_, value);
        return 1;
    }

private:
    bool valid(int index) const { return index < 0 ? -index <= top_ : index > 0 && index <= top_; }
    lua_State* state_;
    int top_;
};

}  // namespace script
