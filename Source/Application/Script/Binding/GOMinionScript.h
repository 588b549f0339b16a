#pragma once
// The Lua binding of the minions: "MinionFunc", the Minion table, spawn_minion and the minion kinds.
#include <lua.hpp>

#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class MinionAction;
}

namespace script {

class GOMinionScript : public GameObjectScript {
public:
    // The binding built last is the one MinionFunc uses.
    explicit GOMinionScript(act::MinionAction* minions);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int MinionFunc(lua_State* state);

private:
    static act::MinionAction* minionAction_;
};

}  // namespace script
