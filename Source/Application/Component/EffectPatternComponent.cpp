/*
 * Runs every owned effect pattern's frame on one effect, in the order the patterns were added.
 */
#include "Application/Component/EffectPatternComponent.h"

namespace component {

void EffectPatternComponent::applyAll(const std::shared_ptr<obj::GOEffect>& effect) {
    for (const auto& pattern : patterns_) pattern->animate(effect);
}

}  // namespace component
