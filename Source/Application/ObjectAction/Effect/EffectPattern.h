#pragma once
// One kind of effect: its spawn creates effects of that kind in the effect
// action, and animate gives each of them its next frame.
#include <memory>

#include "Application/BrimoEngineAbstruct.h"
#include "library/LibHelper/Vec3.h"

namespace component {
class EffectPatternComponent;
}
namespace obj {
class GOEffect;
}
namespace res {
class ParticleImage;
}

namespace act {

class EffectAction;

class EffectPattern : public BrimoEngineAbstruct {
public:
    EffectPattern(GameMasterHandler* handler, EffectAction* effectAction)
        : BrimoEngineAbstruct(handler), effectAction_(effectAction) {}
    virtual ~EffectPattern() = default;
    EffectPattern(const EffectPattern&) = delete;
    EffectPattern& operator=(const EffectPattern&) = delete;

    // One frame of an effect; a pattern acts only on effects of its own kind.
    virtual void animate(std::shared_ptr<obj::GOEffect> effect) { (void)effect; }

    void setOwner(component::EffectPatternComponent* owner) { owner_ = owner; }
    component::EffectPatternComponent* getOwner() const { return owner_; }

protected:
    static constexpr double kPi = 3.1415926535898;

    EffectAction* effectAction() const { return effectAction_; }
    // The bullet-clear and enemy-hit frame: from scale 1.0, spin at pi/12 a
    // frame and shrink by 0.05 until nothing is left.
    static void shrinkAndSpin(obj::GOEffect& effect, int kind, int alpha);
    // The effect pictures.
    const res::ParticleImage& particles() const;

private:
    component::EffectPatternComponent* owner_ = nullptr;
    EffectAction* effectAction_;
};

}  // namespace act
