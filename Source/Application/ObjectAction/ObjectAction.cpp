/*
 * Finds a sibling action through the owning component; before setComponent it finds nothing.
 */
#include "Application/ObjectAction/ObjectAction.h"

#include "Application/Component/ObjectActionComponent.h"

namespace act {

ObjectAction* ObjectAction::findSiblingOfType(const std::type_info& type) const {
    if (component_ == nullptr) return nullptr;
    return component_->findExact(type);
}

}  // namespace act
