#include "Application/ObjectAction/Effect/EffectPattern.h"

#include "Application/GameMasterHandler.h"
#include "Resource/Images/ParticleImage.h"
#include "Resource/ResourceList.h"

namespace act {

const res::ParticleImage& EffectPattern::particles() const {
    return *getResourceList()->at<res::ParticleImage>(res::SLOT_PARTICLE_IMAGE);
}

}  // namespace act
