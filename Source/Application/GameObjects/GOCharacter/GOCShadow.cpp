/*
 * Draws the enemy image set's shadow picture as a flat quad centred on the owner's x and z.
 */
#include "Application/GameObjects/GOCharacter/GOCShadow.h"

#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"

namespace obj {

void GOCShadow::draw() {
    const int image = getResourceList()->at<res::EnemyImage>(res::SLOT_ENEMY_IMAGE)->getShadow();
    // The half-width is 25 per unit of size, so size 2 gives a 100-wide square at height 1.
    const float h = getSize() * 25.0f;
    const float x = owner_->getX();
    const float z = owner_->getZ();
    LibHelper::drawQuad3D(Vec3(x - h, 1.0f, z - h), Vec3(x - h, 1.0f, z + h), Vec3(x + h, 1.0f, z + h),
                          Vec3(x + h, 1.0f, z - h), image);
}

}  // namespace obj
