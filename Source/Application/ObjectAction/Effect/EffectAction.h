#pragma once
// Owns the live effects and the ten effect patterns: each frame it ages every
// effect, lets the patterns animate it and drops the ones that ended; it draws
// them in creation order.
#include <memory>
#include <vector>

#include "Application/Component/EffectPatternComponent.h"
#include "Application/ObjectAction/ObjectAction.h"
#include "library/LibHelper/Vec3.h"

namespace obj {
class GOEffect;
}

namespace act {

class EffectAction : public ObjectAction {
public:
    explicit EffectAction(GameMasterHandler* handler);
    ~EffectAction() override;

    // Builds the pattern list.
    void start() override;
    void draw() override;
    void update() override;

    // A new live effect of the kind with the image at the position; the
    // action keeps it, the pointer returned does not own it.
    obj::GOEffect* spawn(int kind, int image, const Vec3& position);

    // Null before start.
    const std::shared_ptr<component::EffectPatternComponent>& getPatternComponent() const { return patterns_; }
    const std::vector<std::shared_ptr<obj::GOEffect>>& getEffects() const { return effects_; }

private:
    std::shared_ptr<component::EffectPatternComponent> patterns_;
    std::vector<std::shared_ptr<obj::GOEffect>> effects_;
    std::vector<std::shared_ptr<obj::GOEffect>> survivors_;
    std::vector<std::shared_ptr<obj::GOEffect>> spare_;  // ended effects for spawn to reuse
};

// The first pattern of exactly class P of an effect action; none without the
// action or before its start, so the caller spawns nothing.
template <class P>
P* findEffectPattern(const EffectAction* action) {
    if (action == nullptr || !action->getPatternComponent()) return nullptr;
    return action->getPatternComponent()->find<P>();
}

}  // namespace act
