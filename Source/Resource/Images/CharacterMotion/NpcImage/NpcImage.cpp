/*
 * Gives each NPC kind a two-record table, standby then walk. load reads standby frames for the
 * kinds that have their own pictures. linkSharedMotions then copies records from the player and
 * enemy sets into the other kinds and notes those kinds. release skips the noted kinds, whose
 * handle values are copies of records that the player and enemy sets delete themselves.
 */
#include "Resource/Images/CharacterMotion/NpcImage/NpcImage.h"

#include <algorithm>
#include <string>

#include "Application/Vocabulary/NpcKinds.h"
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"

namespace res {

namespace {

static_assert(NPC_KINDS.size() == NpcImage::kKinds);

struct OwnStandby {
    int kind;
    const char* folder;
    int cells, ticks;
    std::vector<int> directions;
};

// kind indexes motions_, and directions picks which R_ subfolders are read.
const OwnStandby kOwn[] = {
    {0, "/SavePoint", 6, 6, {0}},        {1, "/DifficultyKirikaeru", 1, 1, {0}}, {2, "/JD_MenHera", 1, 1, {0, 2, 4, 6}},
    {11, "/JD_Receiver", 1, 1, {6}},     {12, "/JD_Store", 1, 1, {6}},          {13, "/JD_Drink_Store", 1, 1, {6}},
};

// NPC kinds that show a boss's standby motion, in link order.
constexpr std::pair<int, int> kBossLooks[] = {{4, 0}, {5, 1}, {7, 2}, {8, 3}, {9, 5}, {10, 6}};

}  // namespace

void NpcImage::init() {
    sharedKinds_.clear();
    // Two records per kind; clearing the shared list lets a later link start fresh.
    for (auto& t : motions_) t.assign(2, CharacterMotion());
}

const NpcImage::MotionTable& NpcImage::getMotions(int kind) const {
    static const MotionTable none;
    return kind >= 0 && kind < kKinds ? motions_[static_cast<std::size_t>(kind)] : none;
}

void NpcImage::load() {
    for (const OwnStandby& s : kOwn)
        motions_[static_cast<std::size_t>(s.kind)][0].loadDirections(std::string("CharacterMotions/Npc") + s.folder,
                                                                     "Standby", s.cells, s.ticks, true, s.directions);
}

void NpcImage::linkSharedMotions(const PlayerImage& player, const EnemyImage& enemy) {
    auto share = [this](int kind, int record, const CharacterMotion& from) {
        // The find keeps each kind once, even though kind 6 is shared twice.
        if (std::find(sharedKinds_.begin(), sharedKinds_.end(), kind) == sharedKinds_.end())
            sharedKinds_.push_back(kind);
        // Copies the record whole, handle values included. None of the linked kinds (3-10) appears
        // in kOwn, so no record that load filled is overwritten.
        motions_[static_cast<std::size_t>(kind)][static_cast<std::size_t>(record)] = from;
    };
    // Player kind 1; its records 2 and 3 are Standby and NormalWalk in the player row table, so
    // the player set has to be loaded first.
    const auto& azuma = player.getMotions(1);
    share(6, 0, azuma[2]);
    share(6, 1, azuma[3]);
    // Each pair is (NPC kind, boss number); record 0 of the boss table holds its standby.
    for (const auto& [kind, boss] : kBossLooks) share(kind, 0, enemy.getBoss(boss)[0]);
    share(3, 0, enemy.getMinion(2)[0]);
}

void NpcImage::release() {
    for (int kind = 0; kind < kKinds; ++kind) {
        // Shared kinds are skipped, because the player or enemy set that owns their handles
        // deletes them.
        if (std::find(sharedKinds_.begin(), sharedKinds_.end(), kind) != sharedKinds_.end()) continue;
        for (auto& m : motions_[static_cast<std::size_t>(kind)]) m.release();
    }
}

}  // namespace res
