#pragma once
// One Lua 5.3 state and the error texts collected while running scripts in it.
// The only place that calls the Lua library.
#include <lua.hpp>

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

    ScriptWrapper() = default;
    // Destroying a wrapper never closes its state: closing is the owner's explicit step.
    ~ScriptWrapper() = default;

    // A new state with the standard libraries, less what reaches the shell or the file system.
    void open();
    void close();

    // Loads and runs a chunk; load and run errors are recorded. Results or the error stay on the stack.
    void doString(const std::string& text);
    // Leaves the compiled chunk or the load error on top; true when loading failed. Records nothing.
    bool loadBuffer(const std::string& buffer, const std::string& chunkName);
    // Calls the value on top with no arguments, all results; true when the call failed. Records nothing.
    // Every protected call adds the Lua traceback to a text error.
    bool pcall();
    // Calls a global function; a global that is nil is skipped. The stack is empty afterwards.
    void callGlobal(const std::string& name, std::span<const int> args);
    void callGlobal(const std::string& name, std::initializer_list<int> args = {}) {
        callGlobal(name, std::span<const int>(args.begin(), args.size()));
    }
    // Calls the function under a registry reference; a nil or missing reference is skipped.
    void callRef(std::span<const int> args, int ref);
    void callRef(std::initializer_list<int> args, int ref) {
        callRef(std::span<const int>(args.begin(), args.size()), ref);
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

    // Stack reads. An index outside the stack reads as nil.
    bool toBoolean(int index) const;
    float toFloat(int index) const;
    int toInteger(int index) const;
    std::string toString(int index) const;

    void pushBoolean(bool value);
    void pushNumber(double value);
    void pushFloat(float value);
    void pushInteger(int value);
    void pushNil();
    // Number of values on the stack.
    int getTop() const;

    // Makes the C function the Lua global of that name.
    void registerFunction(const std::string& name, lua_CFunction function);

    lua_State* getState() const { return state_; }
    // Operates on a state owned elsewhere; such a wrapper is never closed.
    void setState(lua_State* state) { state_ = state; }

private:
    struct ErrorEntry {
        std::string text;
        int repeats;
    };
    void addError(std::string text);
    // Records the message on top of the stack.
    void recordTop();
    void writeErrorFile(const std::string& text) const;
    bool validIndex(int index) const;
    bool reserve(int slots) const;
    void callFunctionOnTop(std::span<const int> args);

    lua_State* state_ = nullptr;
    std::vector<ErrorEntry> errors_;
};

}  // namespace script
