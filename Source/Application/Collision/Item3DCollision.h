#pragma once
// Lets a 3D item drift toward the player and picks it up within 200 while the stock of its
// kind is under its limit: a tool goes into the stock, any other item takes effect at once.
#include "Application/BrimoEngineAbstruct.h"

namespace act {
class ItemAcquisitionPattern;
class ItemDataAction;
class PlayerAction;
class PlayerCommonDataAction;
}  // namespace act
namespace component {
class ObjectActionComponent;
}
namespace obj {
class GOItem3D;
}

namespace collision {

class Item3DCollision : public BrimoEngineAbstruct {
public:
    Item3DCollision(GameMasterHandler* handler, component::ObjectActionComponent* actions);

    void update(obj::GOItem3D& item, act::ItemAcquisitionPattern& acquisition);

private:
    act::PlayerAction* playerAction_;
    act::PlayerCommonDataAction* playerCommonDataAction_;
    act::ItemDataAction* itemDataAction_;
};

}  // namespace collision
