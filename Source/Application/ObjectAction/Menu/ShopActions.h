#pragma once
// Holder of the two shops in the standard action set; it adds them after itself.
#include "Application/ObjectAction/ObjectAction.h"

namespace act {

class ShopActions : public ObjectAction {
public:
    using ObjectAction::ObjectAction;

    void setComponent(component::ObjectActionComponent* component);
};

}  // namespace act
