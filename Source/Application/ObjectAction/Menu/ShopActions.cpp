/*
 * Registers the item shop and the potion shop in the component right after itself, once the base
 * has recorded the component.
 */
#include "Application/ObjectAction/Menu/ShopActions.h"

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/Menu/ItemShop.h"
#include "Application/ObjectAction/Menu/PotionShop.h"

namespace act {

void ShopActions::setComponent(component::ObjectActionComponent* component) {
    ObjectAction::setComponent(component);
    component->addAction<ItemShop>();
    component->addAction<PotionShop>();
}

}  // namespace act
