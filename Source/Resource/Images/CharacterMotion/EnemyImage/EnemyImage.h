#pragma once
// Standby motions of the bosses and minions, and the characters' shadow.
#include <array>
#include <vector>

#include "Resource/Images/CharacterMotion/CharacterMotion.h"
#include "Resource/Resource.h"

namespace res {

class EnemyImage : public Resource {
public:
    using MotionTable = std::vector<CharacterMotion>;
    static constexpr int kBosses = 9;
    static constexpr int kMinions = 5;

    void init() override;
    void load() override;
    void release() override;

    // One-record tables, by boss number and minion kind; empty outside them.
    const MotionTable& getBoss(int boss) const;
    const MotionTable& getMinion(int kind) const;
    int getShadow() const { return shadow_; }

private:
    std::array<MotionTable, kBosses> bosses_;
    std::array<MotionTable, kMinions> minions_;
    int shadow_ = 0;
};

}  // namespace res
