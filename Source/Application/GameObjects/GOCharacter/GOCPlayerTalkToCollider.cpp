/*
 * Places a probe of size 200 at the owner's position, pushed distance_ along the owner's angle, on
 * every update. It draws the probe as a sphere only while active.
 */
#include "Application/GameObjects/GOCharacter/GOCPlayerTalkToCollider.h"

#include <cmath>

#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "library/LibHelper/LibHelper.h"

namespace obj {

GOCPlayerTalkToCollider::GOCPlayerTalkToCollider(GOCPlayer* player)
    : GameObject(player->getHandler()), owner_(player) {
    setSize(200.0f);
}

void GOCPlayerTalkToCollider::update() {
    const Vec3& o = owner_->getPosition();
    const double angle = owner_->getAngle();
    // y is copied unchanged; e.g. angle 0 puts the probe 150 along +x, and angle pi/2 puts it 150
    // along +z.
    setPosition(Vec3(static_cast<float>(o.x + distance_ * std::cos(angle)), o.y,
                     static_cast<float>(o.z + distance_ * std::sin(angle))));
}

void GOCPlayerTalkToCollider::draw() {
    if (!isActive()) return;
    const unsigned colour = LibHelper::getColor(255, 100, 100);
    LibHelper::drawSphere(getPosition(), getSize(), 32, colour, colour, 0);
}

}  // namespace obj
