#pragma once
// A 3D item drifts toward the current character every frame and is picked up
// within reach while the stock of its kind is below the kind's limit.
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
    static constexpr float kPickUpRange = 200.0f;
    static constexpr float kDriftSpeed = 1.7f;

    Item3DCollision(GameMasterHandler* handler, component::ObjectActionComponent* component);

    void update(obj::GOItem3D& item, act::ItemAcquisitionPattern* acquisition);

private:
    act::PlayerAction* playerAction_;
    act::PlayerCommonDataAction* playerCommonDataAction_;
    act::ItemDataAction* itemDataAction_;
};

}  // namespace collision
