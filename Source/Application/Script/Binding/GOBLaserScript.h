#pragma once
// The Lua binding of the straight lasers: "LaserFunc" and the Laser table.
#include <memory>
#include <string>
#include <vector>

#include "Application/Script/Binding/GOBulletScript.h"

namespace act {
class BulletAction;
class LaserAction;
}  // namespace act
namespace obj {
class GOBulletLaser;
}

namespace script {

class GOBLaserScript : public GOBulletScript<std::vector<std::shared_ptr<obj::GOBulletLaser>>>,
                       public GameObjectScript {
public:
    explicit GOBLaserScript(act::BulletAction* bullets);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int LaserFunc(lua_State* state);

private:
    static void l_Spawn(lua_State* state);
    static void l_Clear(lua_State* state);
    static void l_LiveFlag(lua_State* state);
    static act::LaserAction* laserAction_;
};

}  // namespace script
