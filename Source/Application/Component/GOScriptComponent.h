#pragma once
// The owning list of one game object's script bindings.
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Application/Script/GameObjectScript.h"

namespace component {

class ObjectActionComponent;

class GOScriptComponent {
public:
    GOScriptComponent() = default;
    virtual ~GOScriptComponent() = default;
    GOScriptComponent(const GOScriptComponent&) = delete;
    GOScriptComponent& operator=(const GOScriptComponent&) = delete;

    // Constructs the binding, makes this component its owner and appends it.
    template <class T, class... Args>
    T* addScript(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* binding = owned.get();
        binding->setOwner(this);
        scripts_.push_back(std::move(owned));
        return binding;
    }

    // The first binding whose dynamic type is exactly T, or null.
    template <class T>
    T* findScript() const {
        for (const auto& s : scripts_) {
            const script::GameObjectScript& binding = *s;
            if (typeid(binding) == typeid(T)) return static_cast<T*>(s.get());
        }
        return nullptr;
    }

    // Shot, laser, bend laser and player shot bindings on the list's bullet action.
    void addBulletScripts(ObjectActionComponent* actions);

    // Every binding's Lua text, in list order, each in its own do ... end block: the local code
    // constants of all bindings together would pass Lua's limit of locals in one function.
    std::string getText() const;
    // Registers every binding with the state, in list order.
    void callAll(lua_State* state);
    std::size_t size() const { return scripts_.size(); }

private:
    std::vector<std::unique_ptr<script::GameObjectScript>> scripts_;
};

}  // namespace component
