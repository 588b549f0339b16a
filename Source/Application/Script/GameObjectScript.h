#pragma once
// Base of every script binding: a binding registers one C function as a Lua global and gives a
// Lua text (its numbered codes and a prelude of wrapper functions) that runs before any script.
//
// Stack convention of every binding's C function, read from the lua_State it is called with:
// the operation code at -1, the set flag at -2, the object index at -3, the values from -4 down
// (the last value at -4). Operations without index or set flag read their values from -2 down.
// A nil or missing code reads as 0. Every C function returns one result: the topmost value,
// which is the value pushed, or the call's last argument (the code) when nothing was pushed.
#include <lua.hpp>

#include <memory>
#include <string>

#include "Application/Script/ScriptWrapper.h"

namespace component {
class GOScriptComponent;
}

namespace script {

class GameObjectScript {
public:
    GameObjectScript() = default;
    virtual ~GameObjectScript() = default;
    GameObjectScript(const GameObjectScript&) = delete;
    GameObjectScript& operator=(const GameObjectScript&) = delete;

    // Points the shared wrapper at the state and registers the binding's C function.
    virtual void bindToState(lua_State* state);
    // The binding's Lua text.
    virtual std::string getText() const;

    component::GOScriptComponent* getOwner() const { return owner_; }
    void setOwner(component::GOScriptComponent* owner) { owner_ = owner; }

    // The one wrapper shared by the bindings; null until the first createWrapper.
    static ScriptWrapper* getWrapper();
    // A new, empty shared wrapper replaces (and frees) the previous one.
    static void createWrapper();

    // A wrapper that reads and pushes on the given state without owning it.
    static ScriptWrapper stackOf(lua_State* state);
    static int getFuncCode(lua_State* state);
    static bool getSetFlag(lua_State* state);
    static int getObjectIndex(lua_State* state);
    // The C function's return: one result, the topmost value (nil on an empty stack).
    static int returnTop(lua_State* state);

private:
    component::GOScriptComponent* owner_ = nullptr;
    static std::unique_ptr<ScriptWrapper> wrapper_;
};

}  // namespace script
