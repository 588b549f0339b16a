/*
 * Keeps the effect picture handles as single ints, as fixed arrays for split sheets, and as
 * vectors for frame animations. The vector getters return references to the members, so a caller
 * holding one sees the handles that a later load() writes.
 */
#pragma once
// Particle and effect pictures.
#include <array>
#include <vector>

#include "Resource/Resource.h"

namespace res {

class ParticleImage : public Resource {
public:
    void init() override;
    void load() override;
    void release() override;

    int getPlayerDeath() const { return playerDeath_; }
    int getSpawn() const { return spawn_; }
    int getClear(int i) const { return handleAt(clear_, i); }
    int getDeathExplosion(int i) const { return handleAt(deathExplosion_, i); }
    const std::vector<int>& getHitCounter() const { return hitCounter_; }
    int getDeath() const { return death_; }
    int getMeleeCharge() const { return meleeCharge_; }
    int getHit() const { return hit_; }
    int getCharge() const { return charge_; }
    const std::vector<int>& getThunder() const { return thunder_; }
    const std::vector<int>& getStatusUp() const { return statusUp_; }
    const std::vector<int>& getFire() const { return fire_; }
    int getSwoonStar() const { return swoonStar_; }

private:
    int playerDeath_ = 0, spawn_ = 0;
    std::array<int, 10> clear_{};
    std::array<int, 5> deathExplosion_{};
    // Starts as 5 zeros, the same frame count that load() gives HitCounter; thunder_, statusUp_
    // and fire_ likewise start at the 3, 5 and 3 frames that load() reads.
    std::vector<int> hitCounter_ = std::vector<int>(5);
    int death_ = 0, meleeCharge_ = 0, hit_ = 0, charge_ = 0;
    std::vector<int> thunder_ = std::vector<int>(3);
    std::vector<int> statusUp_ = std::vector<int>(5);
    std::vector<int> fire_ = std::vector<int>(3);
    int swoonStar_ = 0;
};

}  // namespace res
