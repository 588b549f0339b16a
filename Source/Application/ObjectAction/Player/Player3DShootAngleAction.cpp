/*
 * Keeps the 3D shot angle and draws its ground marker. update copies the character's angle each
 * frame until the angle is locked, so locking freezes the last copied value. draw lays the marker
 * quad around the character only while locked and in 3D mode.
 */
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"

#include <cmath>
#include <numbers>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper3D.h"

namespace act {

void Player3DShootAngleAction::start() { player_ = findSibling<PlayerAction>(); }

void Player3DShootAngleAction::update() {
    if (!locked_ && player_) shootAngle_ = player_->getPlayer()->getAngle();
}

std::array<Vec3, 4> Player3DShootAngleAction::markerCorners(float x, float z, float angle) {
    // sqrt(9800), about 98.99, is 70 * sqrt 2: the distance from the centre to a corner of a 140 x
    // 140 square.
    const double radius = std::sqrt(9800.0);
    const double turn = static_cast<double>(angle) + std::numbers::pi / 2.0;
    // The corners sit at -3pi/4, -pi/4, pi/4 and 3pi/4. At angle 0 the extra pi/2 moves the first
    // corner to -pi/4, which is (x + 70, z - 70).
    const double corners[4] = {std::atan2(-70.0, -70.0), std::atan2(-70.0, 70.0), std::atan2(70.0, 70.0),
                               std::atan2(70.0, -70.0)};
    std::array<Vec3, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        const double a = corners[i] + turn;
        out[i] = Vec3(static_cast<float>(x + std::cos(a) * radius), 1.0f, static_cast<float>(z + std::sin(a) * radius));
    }
    return out;
}

void Player3DShootAngleAction::draw() {
    if (!locked_ || getHandler()->is2DMode() || !player_) return;
    const auto player = player_->getPlayer();
    const auto c = markerCorners(player->getX(), player->getZ(), shootAngle_);
    const int image = getResourceList()->at<res::PlayerImage>(res::SLOT_PLAYER_IMAGE)->getShootAngle();
    LibHelper::drawQuad3D(c[0], c[1], c[2], c[3], image);
}

}  // namespace act
