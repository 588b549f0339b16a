/*
 * Gives the base binding empty defaults (no registered function, no Lua text) and holds the one
 * shared wrapper. The static readers wrap whatever state a C function receives in a fresh wrapper
 * that does not own it. They read the code, set flag and object index at the fixed slots -1, -2
 * and -3.
 */
#include "Application/Script/GameObjectScript.h"

namespace script {

std::unique_ptr<ScriptWrapper> GameObjectScript::wrapper_;

void GameObjectScript::bindToState(lua_State*) {}

std::string GameObjectScript::getText() const { return ""; }

ScriptWrapper* GameObjectScript::getWrapper() { return wrapper_.get(); }

void GameObjectScript::createWrapper() { wrapper_ = std::make_unique<ScriptWrapper>(); }

ScriptWrapper GameObjectScript::stackOf(lua_State* state) {
    ScriptWrapper view;
    view.setState(state);
    return view;
}

int GameObjectScript::getFuncCode(lua_State* state) { return stackOf(state).toInteger(-1); }

bool GameObjectScript::getSetFlag(lua_State* state) { return stackOf(state).toBoolean(-2); }

int GameObjectScript::getObjectIndex(lua_State* state) { return stackOf(state).toInteger(-3); }

int GameObjectScript::returnTop(lua_State* state) {
    ScriptWrapper stack = stackOf(state);
    if (stack.getTop() == 0) stack.pushNil();
    return 1;
}

}  // namespace script
