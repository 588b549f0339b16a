#pragma once
// The Lua binding of the player's shots: "PlayerShootFunc" and the PlayerShoot table.
#include <memory>
#include <string>
#include <vector>

#include "Application/Script/Binding/GOBulletScript.h"

namespace act {
class BulletAction;
class PlayerShootAction;
}  // namespace act
namespace obj {
class GOBulletPlayerShoot;
}

namespace script {

class GOBPlayerShootScript : public GOBulletScript<std::vector<std::shared_ptr<obj::GOBulletPlayerShoot>>>,
                             public GameObjectScript {
public:
    explicit GOBPlayerShootScript(act::BulletAction* bullets);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int PlayerShootFunc(lua_State* state);

private:
    static void l_Spawn(lua_State* state);
    static act::PlayerShootAction* playerShootAction_;
};

}  // namespace script
