/*
 * Gathers the object's script bindings into one Lua text, registers them with a Lua state, and
 * adds the four bullet bindings tied to the scene's bullet action.
 */
#include "Application/Component/GOScriptComponent.h"

#include <typeinfo>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/Script/Binding/GOBBendLaserScript.h"
#include "Application/Script/Binding/GOBLaserScript.h"
#include "Application/Script/Binding/GOBPlayerShootScript.h"
#include "Application/Script/Binding/GOBShotScript.h"

namespace component {

std::string GOScriptComponent::getText() const {
    std::string text;
    for (const auto& script : scripts_) {
        const std::string part = script->getText();
        // A binding with no text adds nothing, not even an empty block.
        if (!part.empty()) text += "do\n" + part + "end\n";
    }
    return text;
}

void GOScriptComponent::callAll(lua_State* state) {
    for (const auto& script : scripts_) script->bindToState(state);
}

void GOScriptComponent::addBulletScripts(ObjectActionComponent* actions) {
    // Exact type match only, so a subclass of BulletAction is not found; with no list or no match,
    // each of the four bindings gets a null action.
    act::BulletAction* bullets = actions != nullptr ? static_cast<act::BulletAction*>(actions->findExact(typeid(act::BulletAction))) : nullptr;
    addScript<script::GOBShotScript>(bullets);
    addScript<script::GOBLaserScript>(bullets);
    addScript<script::GOBBendLaserScript>(bullets);
    addScript<script::GOBPlayerShootScript>(bullets);
}

}  // namespace component
