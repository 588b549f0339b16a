#pragma once
// A text argument of the novel bindings: nil and other non-texts read as empty, and a text that
// is not empty gets its protected texts back from their placeholders.
#include <lua.hpp>

#include <string>

#include "Application/Script/GameObjectScript.h"
#include "Application/Utility/Uuids.h"

namespace script {

inline std::string novelText(lua_State* state, int index) {
    std::string text = GameObjectScript::stackOf(state).toString(index);
    return text.empty() ? text : app::replaceUuids(text);
}

}  // namespace script
