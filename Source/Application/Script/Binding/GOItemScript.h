#pragma once
// The Lua binding of the 2D field items: "ItemFunc", the Item table and the item kinds.
#include <lua.hpp>

#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class Item2DAction;
}

namespace script {

class GOItemScript : public GameObjectScript {
public:
    // Makes a fresh shared wrapper; the binding built last is the one ItemFunc uses.
    explicit GOItemScript(act::Item2DAction* items);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int ItemFunc(lua_State* state);

private:
    static act::Item2DAction* itemAction_;
};

}  // namespace script
