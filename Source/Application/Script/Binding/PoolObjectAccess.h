#pragma once
// What the pool bindings share: the pool object named at -3 and the set/get steps on one of
// its fields (set reads the value at -4, get pushes the field), the fields every boss and minion
// has, their prelude pairs; and the registration and kind lines of the bindings with one function.
#include <lua.hpp>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Application/Script/GameObjectScript.h"
#include "Application/Vocabulary/VocabularyTypes.h"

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

// The fields a boss and a minion both have, under the same names.
enum class Field { X, Y, Z, Size, Count, State1, State2, SavedBulletAngle, HpMax };

template <class T>
void field(T* object, lua_State* state, Field which) {
    switch (which) {
        case Field::X:
            number(object, state, [](T& o) { return o.getX(); }, [](T& o, float v) { o.setX(v); });
            break;
        case Field::Y:
            number(object, state, [](T& o) { return o.getY(); }, [](T& o, float v) { o.setY(v); });
            break;
        case Field::Z:
            number(object, state, [](T& o) { return o.getZ(); }, [](T& o, float v) { o.setZ(v); });
            break;
        case Field::Size:
            number(object, state, [](T& o) { return o.getSize(); }, [](T& o, float v) { o.setSize(v); });
            break;
        case Field::Count:
            integer(object, state, [](T& o) { return o.getFrameCount(); }, [](T& o, int v) { o.setFrameCount(v); });
            break;
        case Field::State1:
            integer(object, state, [](T& o) { return o.getState(); }, [](T& o, int v) { o.setState(v); });
            break;
        case Field::State2:
            integer(object, state, [](T& o) { return o.getState2(); }, [](T& o, int v) { o.setState2(v); });
            break;
        case Field::SavedBulletAngle:
            number(
                object, state, [](T& o) { return o.getSavedBulletAngle(); },
                [](T& o, float v) { o.setSavedBulletAngle(v); });
            break;
        case Field::HpMax:
            readOnly(object, state, [](T& o) { return o.getHealthPoint()->getHpMax(); });
            break;
    }
}

// "function X.set<Name>(param)" calling the C function on the cursor, when param is given, and
// "function X.<getter><Name>(id)" that selects and reads, when getter is given.
std::string preludePair(const std::string& table, const std::string& cursor, const std::string& func,
                        const std::string& code, const char* name, const char* param, const char* getter);

// One row of a prelude's pairs: the name, the setter's parameter (none: no setter), the getter's
// verb (none: no getter) and the code after the table's prefix.
struct PairRow {
    const char* name;
    const char* param;
    const char* getter;
    const char* code;
};
// Every row's pair, in order; the codes read <prefix><code>.
std::string preludePairs(const std::string& table, const std::string& cursor, const std::string& func,
                         const std::string& prefix, std::span<const PairRow> rows);

// Points the shared wrapper at the state and registers the binding's one C function.
void bind(lua_State* state, const char* name, lua_CFunction function);
// "<name> = <id>" a line, for the kinds a binding names.
std::string idLines(std::span<const IdName> kinds);

}  // namespace script::pool
