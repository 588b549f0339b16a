#pragma once
// The owning list of the effect patterns, in registration order.
#include <memory>
#include <typeinfo>
#include <vector>

#include "Application/ObjectAction/Effect/EffectPattern.h"

class GameMasterHandler;

namespace component {

class EffectPatternComponent {
public:
    explicit EffectPatternComponent(GameMasterHandler* handler) : handler_(handler) {}

    // Constructs a pattern of class P spawning into the effect action and appends it.
    template <class P>
    P* addPattern(act::EffectAction* effectAction) {
        auto pattern = std::make_unique<P>(handler_, effectAction);
        pattern->setOwner(this);
        P* raw = pattern.get();
        patterns_.push_back(std::move(pattern));
        return raw;
    }

    // Every pattern's frame of the one effect, in list order.
    void applyAll(const std::shared_ptr<obj::GOEffect>& effect);

    // The first pattern whose class is exactly P, or null.
    template <class P>
    P* find() const {
        for (const auto& owned : patterns_) {
            act::EffectPattern& pattern = *owned;
            if (typeid(pattern) == typeid(P)) return static_cast<P*>(owned.get());
        }
        return nullptr;
    }

    std::size_t size() const { return patterns_.size(); }
    act::EffectPattern* at(std::size_t i) const { return patterns_[i].get(); }

private:
    std::vector<std::unique_ptr<act::EffectPattern>> patterns_;
    GameMasterHandler* handler_;
};

}  // namespace component
