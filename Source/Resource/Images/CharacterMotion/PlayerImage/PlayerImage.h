#pragma once
// The two playable characters' motions (2D flying and 3D), the hitbox,
// barrier and 3D shoot-angle pictures.
#include <array>
#include <vector>

#include "Resource/Images/CharacterMotion/CharacterMotion.h"
#include "Resource/Resource.h"

namespace res {

class PlayerImage : public Resource {
public:
    using MotionTable = std::vector<CharacterMotion>;
    static constexpr int kCharacters = 2;
    static constexpr int kMotions = 9;  // 0-1 2D flying, 2-8 the 3D motions (PLAYER_MOTION_* id)

    void init() override;
    void load() override;
    void release() override;

    // The nine records of a player kind (0 Mira, 1 Azuma); empty for another kind.
    const MotionTable& getMotions(int playerKind) const;
    int getHitbox() const { return hitbox_; }
    int getBarrier() const { return barrier_; }
    int getShootAngle() const { return shootAngle_; }

private:
    std::array<MotionTable, kCharacters> motions_;
    int hitbox_ = 0, barrier_ = 0, shootAngle_ = 0;
};

}  // namespace res
