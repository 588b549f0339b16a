#pragma once
// The Lua binding of the bosses: "BossFunc", the Boss and BossId tables and the boss kinds.
#include <lua.hpp>

#include <memory>
#include <string>

#include "Application/Script/GameObjectScript.h"

namespace act {
class BossAction;
class BossBulletWeaponAction;
}  // namespace act
namespace component {
class ObjectActionComponent;
}

namespace script {

// What BossFunc works on: the scene's first action of each class, null when absent.
struct BossScriptObjectActionInstanceList {
    act::BossAction* bossAction = nullptr;
    act::BossBulletWeaponAction* weaponAction = nullptr;
};

class GOBossScript : public GameObjectScript {
public:
    // Finds the two actions in the scene's list; the binding built last is the one BossFunc uses.
    explicit GOBossScript(component::ObjectActionComponent* actions);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int BossFunc(lua_State* state);

private:
    static std::shared_ptr<BossScriptObjectActionInstanceList> context_;
};

}  // namespace script
