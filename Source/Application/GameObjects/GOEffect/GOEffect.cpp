/*
 * Draws the sprite with its own blend mode and alpha, and counts frames only while active.
 */
#include "Application/GameObjects/GOEffect/GOEffect.h"

#include "library/LibHelper/LibHelperDraw.h"

namespace obj {

void GOEffect::draw() {
    if (!isActive()) return;
    LibHelper::setDrawBlendMode(blendMode_, alpha_);
    LibHelper::drawRotaGraph(getX(), getY(), getSize(), rotation_, image_, 1);
    // Sets the blend mode back to 0, 0 after the draw, so the effect's setting is not left in
    // place for later draws.
    LibHelper::setDrawBlendMode(0, 0);
}

void GOEffect::update() {
    if (isActive()) countFrame();
}

}  // namespace obj
