#pragma once
// Draws a 2D item toward the current character when it comes near and picks
// it up when it touches: a tool goes into the stock, anything else takes
// effect at once.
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
    static constexpr float kAttractRange = 250.0f;
    static constexpr float kPickUpRange = 50.0f;

    Item2DCollision(GameMasterHandler* handler, component::ObjectActionComponent* component);

    void update(obj::GOItem2D& item, act::ItemAcquisitionPattern* acquisition);

private:
    act::PlayerAction* playerAction_;
    act::PlayerCommonDataAction* playerCommonDataAction_;
};

}  // namespace collision
