#pragma once
// What the boss and minion bindings share: the pool object named at -3 and the set/get steps on
// one of its fields (set reads the value at -4, get pushes the field), plus their prelude pairs.
#include <lua.hpp>

#include <memory>
#include <string>
#include <vector>

#include "Application/Script/GameObjectScript.h"

namespace script::pool {

// The object named at -3, or null when the pool is missing or the index lies outside it.
template <class T>
T* target(const std::vector<std::shared_ptr<T>>* objects, lua_State* state) {
    if (objects == nullptr) return nullptr;
    const int index = GameObjectScript::getObjectIndex(state);
    if (index < 0 || index >= static_cast<int>(objects->size())) return nullptr;
    return (*objects)[static_cast<std::size_t>(index)].get();
}

template <class T, class Get, class Set>
void number(T* object, lua_State* state, Get get, Set set) {
    if (object == nullptr) return;
    ScriptWrapper stack = GameObjectScript::stackOf(state);
    if (GameObjectScript::getSetFlag(state))
        set(*object, stack.toFloat(-4));
    else
        stack.pushNumber(static_cast<double>(get(*object)));
}

template <class T, class Get, class Set>
void integer(T* object, lua_State* state, Get get, Set set) {
    if (object == nullptr) return;
    ScriptWrapper stack = GameObjectScript::stackOf(state);
    if (GameObjectScript::getSetFlag(state))
        set(*object, stack.toInteger(-4));
    else
        stack.pushNumber(static_cast<double>(get(*object)));
}

template <class T, class Get, class Set>
void flag(T* object, lua_State* state, Get get, Set set) {
    if (object == nullptr) return;
    ScriptWrapper stack = GameObjectScript::stackOf(state);
    if (GameObjectScript::getSetFlag(state))
        set(*object, stack.toBoolean(-4));
    else
        stack.pushBoolean(get(*object));
}

// A read-only field: a set does nothing.
template <class T, class Get>
void readOnly(T* object, lua_State* state, Get get) {
    if (object == nullptr || GameObjectScript::getSetFlag(state)) return;
    GameObjectScript::stackOf(state).pushNumber(static_cast<double>(get(*object)));
}

// "function X.set<Name>(param)" calling the C function on the cursor, when param is given, and
// "function X.<getter><Name>(id)" that selects and reads, when getter is given.
std::string preludePair(const std::string& table, const std::string& cursor, const std::string& func,
                        const std::string& code, const char* name, const char* param, const char* getter);

}  // namespace script::pool
