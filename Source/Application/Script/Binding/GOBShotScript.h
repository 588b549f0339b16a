#pragma once
// The Lua binding of the enemy shots: "ShotFunc" and the Shot table.
#include <memory>
#include <string>
#include <vector>

#include "Application/Script/Binding/GOBulletScript.h"

namespace act {
class BulletAction;
class ShotAction;
}  // namespace act
namespace obj {
class GOBulletShot;
}

namespace script {

class GOBShotScript : public GOBulletScript<std::vector<std::shared_ptr<obj::GOBulletShot>>>,
                      public GameObjectScript {
public:
    explicit GOBShotScript(act::BulletAction* bullets);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int ShotFunc(lua_State* state);

private:
    static void l_Spawn(lua_State* state);
    static void l_Clear(lua_State* state);
    static void l_LiveFlag(lua_State* state);
    static act::ShotAction* shotAction_;
};

}  // namespace script
