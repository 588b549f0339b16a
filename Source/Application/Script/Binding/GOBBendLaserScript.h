#pragma once
// The Lua binding of the bending lasers: "BendLaserFunc" and the BendLaser table.
#include <memory>
#include <string>
#include <vector>

#include "Application/Script/Binding/GOBulletScript.h"

namespace act {
class BulletAction;
class BendLaserAction;
}  // namespace act
namespace obj {
class GOBulletBendLaser;
}

namespace script {

class GOBBendLaserScript : public GOBulletScript<std::vector<std::shared_ptr<obj::GOBulletBendLaser>>>,
                           public GameObjectScript {
public:
    explicit GOBBendLaserScript(act::BulletAction* bullets);

    void bindToState(lua_State* state) override;
    std::string getText() const override;

    static int BendLaserFunc(lua_State* state);

private:
    static void l_Spawn(lua_State* state);
    static act::BendLaserAction* bendLaserAction_;
};

}  // namespace script
