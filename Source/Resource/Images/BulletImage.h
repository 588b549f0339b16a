/*
 * Holds the bullet handles as a flat kKinds-by-kColours table, plus the player-shot, charge-effect
 * and collision-picture handles. Two radius arrays run parallel to the kind and player-shot
 * indices. getShot and the two radius getters return 0 for an index outside their range.
 */
#pragma once
// Bullet and player-shot pictures with their collision radii.
#include <array>

#include "Resource/Resource.h"

namespace res {

class BulletImage : public Resource {
public:
    static constexpr int kKinds = 33;
    static constexpr int kColours = 11;
    static constexpr int kPlayerShots = 15;

    void init() override;
    void load() override;
    void release() override;

    // Bullet kind (row) and colour (cell); 0 outside the table.
    int getShot(int kind, int colour) const {
        // Both indices are checked, not just the flat one: without the colour check, kind 0 colour
        // 11 would reach kind 1 colour 0.
        return kind >= 0 && kind < kKinds && colour >= 0 && colour < kColours ? handleAt(shots_, kind * kColours + colour)
                                                                             : 0;
    }
    int getPlayerShot(int id) const { return handleAt(playerShots_, id); }
    int getChargeEffect(int i) const { return handleAt(chargeEffect_, i); }
    int getCollisionPicture() const { return collisionPicture_; }
    float getShotRadius(int kind) const { return valueAt(shotRadius_, kind); }
    float getPlayerShotRadius(int id) const { return valueAt(playerShotRadius_, id); }

private:
    template <std::size_t N>
    static float valueAt(const std::array<float, N>& a, int i) {
        // i is checked to be non-negative before the cast, so a negative index cannot wrap into a
        // huge unsigned value.
        return i >= 0 && static_cast<std::size_t>(i) < N ? a[static_cast<std::size_t>(i)] : 0.0f;
    }

    // Row-major, at kind*kColours+colour: 33*11 = 363 handles.
    std::array<int, kKinds * kColours> shots_{};
    std::array<int, kPlayerShots> playerShots_{};
    std::array<int, 2> chargeEffect_{};
    int collisionPicture_ = 0;
    std::array<float, kKinds> shotRadius_{};
    std::array<float, kPlayerShots> playerShotRadius_{};
};

}  // namespace res
