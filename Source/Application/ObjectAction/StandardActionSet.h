#pragma once
// The standard actions that the game, editor and test scenes start from.

namespace component {
class ObjectActionComponent;
}

namespace act {

// Fills the component with the standard actions, in their fixed order.
void StandardActionSet(component::ObjectActionComponent* component);

}  // namespace act
