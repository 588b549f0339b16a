/*
 * Applies the frame's damage areas to one enemy, comparing its screen x and y with each area's
 * centre.
 */
#include "Application/ObjectAction/Enemy/EnemyAction.h"

#include <cmath>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEnemy.h"
#include "library/LibHelper/LibHelper.h"

namespace act {

void EnemyAction::applyDamageAreas(obj::GOCEnemy& enemy) const {
    if (damageAreas_.empty()) return;
    const Vec3 at = getHandler()->is2DMode() ? enemy.getPosition() : LibHelper::worldToScreen(enemy.getPosition());
    for (const DamageArea& area : damageAreas_) {
        const double dx = static_cast<double>(at.x) - area.position.x;
        const double dy = static_cast<double>(at.y) - area.position.y;
        // The test is strict and areas stack: an enemy at (3,4) with an area at (0,0) of radius 5
        // is not hit.
        if (std::sqrt(dx * dx + dy * dy) < area.radius) enemy.getHealthPoint()->damage(area.damage);
    }
}

}  // namespace act
