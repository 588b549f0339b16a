#pragma once
// Draws a 2D item toward the player once within 250 and picks it up within 50: a tool goes
// into the stock, any other item takes effect at once.
#include "Application/BrimoEngineAbstruct.h"

namespace act {
class ItemAcquisitionPattern;
class PlayerAction;
class PlayerCommonDataAction;
}  // namespace act
namespace component {
class ObjectActionComponent;
}
namespace obj {
class GOItem2D;
}

namespace collision {

class Item2DCollision : public BrimoEngineAbstruct {
public:
    Item2DCollision(GameMasterHandler* handler, component::ObjectActionComponent* actions);

    void update(obj::GOItem2D& item, act::ItemAcquisitionPattern& acquisition);

private:
    act::PlayerAction* playerAction_;
    act::PlayerCommonDataAction* playerCommonDataAction_;
};

}  // namespace collision
