#pragma once
// The Lua binding of the current player character: "PlayerFunc", the Player table and the
// player kinds.
#include <lua.hpp>

#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class PlayerAction;
}

namespace script {

class GOPlayerScript : public GameObjectScript {
public:
    // Makes a fresh shared wrapper; the binding built last is the one PlayerFunc uses.
    explicit GOPlayerScript(act::PlayerAction* player);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int PlayerFunc(lua_State* state);

private:
    static act::PlayerAction* playerAction_;
};

}  // namespace script
