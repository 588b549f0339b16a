#pragma once
// NPC motions (standby and walk per kind); the kinds that look like the
// player or a boss share those sets' records after linkSharedMotions.
#include <array>
#include <vector>

#include "Resource/Images/CharacterMotion/CharacterMotion.h"
#include "Resource/Resource.h"

namespace res {

class PlayerImage;
class EnemyImage;

class NpcImage : public Resource {
public:
    using MotionTable = std::vector<CharacterMotion>;
    static constexpr int kKinds = 14;

    void init() override;
    void load() override;
    void release() override;

    // Copies the player and boss records into the NPC kinds that use them.
    void linkSharedMotions(const PlayerImage& player, const EnemyImage& enemy);

    // The two records (standby, walk) of an NPC kind; empty for another kind.
    const MotionTable& getMotions(int kind) const;
    const std::vector<int>& getSharedKinds() const { return sharedKinds_; }

private:
    std::array<MotionTable, kKinds> motions_;
    std::vector<int> sharedKinds_;
};

}  // namespace res
