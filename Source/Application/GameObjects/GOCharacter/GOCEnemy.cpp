/*
 * Shared enemy behaviour: hit points scaled by the story number, and the spawn-in tint that bosses
 * and minions drive with their own three colour tweens.
 */
#include "Application/GameObjects/GOCharacter/GOCEnemy.h"

#include "Application/GameMasterHandler.h"
#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

GOCEnemy::GOCEnemy(GameMasterHandler* handler) : GOCharacter(handler, this) {}

void GOCEnemy::reset() {
    GOCharacter::reset();
    savedBulletAngle_ = 0.0f;
}

void GOCEnemy::setHpByStoryNumber(int n) {
    const int story = getHandler()->getStoryNumber();
    // Story 2 gives 2.0, so n 100 becomes 200; the product is truncated, so n 33 at story 1
    // (factor 1.5) gives 49.
    const float factor = story < 6 ? static_cast<float>(story * 0.5 + 1.0) : 4.8f;
    health_->set(static_cast<int>(static_cast<float>(n) * factor));
}

void GOCEnemy::setSpawnInBright(const app::Tween& red, const app::Tween& green, const app::Tween& blue) {
    // The offsets meet the tween targets: 55 + 200, 255 and 200 + 55 all come to 255, so the tint
    // ends on the same white as the else branch.
    if (red.isRunning() && green.isRunning() && blue.isRunning())
        LibHelper::setDrawBright(static_cast<int>(red.getValue() + 200.0f), static_cast<int>(green.getValue()),
                                 static_cast<int>(blue.getValue() + 55.0f));
    else
        LibHelper::setDrawBright(255, 255, 255);
}

void GOCEnemy::startSpawnInColour(app::Tween& red, app::Tween& green, app::Tween& blue) {
    red.reset();
    green.reset();
    blue.reset();
    red.start(30, 55.0f);
    green.start(30, 255.0f);
    blue.start(30, 200.0f);
}

}  // namespace obj
