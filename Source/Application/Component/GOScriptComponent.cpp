#include "Application/Component/GOScriptComponent.h"

namespace component {

std::string GOScriptComponent::getText() const {
    std::string text;
    for (const auto& script : scripts_) text += script->getText();
    return text;
}

void GOScriptComponent::callAll(lua_State* state) {
    for (const auto& script : scripts_) script->bindToState(state);
}

}  // namespace component
