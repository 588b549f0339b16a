/*
 * Loads the standby motion of each boss and minion into record 0 of that enemy's one-record table,
 * and loads the shared shadow. Two tables drive this, giving each enemy's folder, cell count,
 * ticks and whether all eight directions are read. init must run before load, because it builds
 * the one-record tables that load writes into. The getters return a shared empty table for a
 * number out of range.
 */
#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"

#include <string>

#include "Application/Vocabulary/BossIds.h"
#include "Application/Vocabulary/MinionKinds.h"
#include "Resource/ResourceFiles.h"

namespace res {

namespace {

// Tie the table sizes to the vocabulary lists, so adding a boss or a minion kind fails to compile
// until these tables grow too.
static_assert(BOSS_IDS.size() == EnemyImage::kBosses);
static_assert(MINION_KINDS.size() == EnemyImage::kMinions);

// folder is appended to the set root; cells and ticks go to the motion; allDirections reads the
// eight R_ subfolders instead of one folder.
struct Standby {
    const char* folder;
    int cells, ticks;
    bool allDirections;
};

// Boss 7 reads the same files as boss 4 into handles of its own.
constexpr Standby kBossStandby[EnemyImage::kBosses] = {
    {"/shizuku", 5, 10, false}, {"/momono", 5, 10, false}, {"/matsuba", 5, 10, false},
    {"/miyako", 70, 2, false},  {"/azuma", 1, 1, false},   {"/huyou", 5, 10, false},
    {"/yobun", 72, 1, false},   {"/azuma", 1, 1, false},   {"/azuma_level_1", 1, 1, false},
};

constexpr Standby kMinionStandby[EnemyImage::kMinions] = {
    {"/reibou", 1, 1, true},     {"/tosorun", 9, 6, true},   {"/fire_ghost", 5, 6, false},
    {"/magic_ring", 7, 6, false}, {"/tosorun_z", 9, 2, true},
};

// Every standby loops. With root "CharacterMotions/Boss" and the miyako entry, loadFolder reads 70
// cells from "/image/CharacterMotions/Boss/miyako/standby/".
void loadStandby(const std::string& root, const Standby& s, CharacterMotion& motion) {
    if (s.allDirections)
        motion.loadAllDirections(root + s.folder, "standby", s.cells, s.ticks, true);
    else
        motion.loadFolder(root + s.folder, "standby", s.cells, s.ticks, true);
}

template <std::size_t N>
const EnemyImage::MotionTable& tableAt(const std::array<EnemyImage::MotionTable, N>& tables, int i) {
    // Static, so the reference returned for a bad index outlives the call.
    static const EnemyImage::MotionTable none;
    return i >= 0 && static_cast<std::size_t>(i) < N ? tables[static_cast<std::size_t>(i)] : none;
}

}  // namespace

void EnemyImage::init() {
    // Replaces each whole table with one fresh record, which load then reaches as [0].
    for (auto& t : bosses_) t.assign(1, CharacterMotion());
    for (auto& t : minions_) t.assign(1, CharacterMotion());
    shadow_ = 0;
}

const EnemyImage::MotionTable& EnemyImage::getBoss(int boss) const { return tableAt(bosses_, boss); }
const EnemyImage::MotionTable& EnemyImage::getMinion(int kind) const { return tableAt(minions_, kind); }

void EnemyImage::load() {
    // Bosses 4 and 7 both go through this call with the azuma entry, so each gets its own handles.
    for (int i = 0; i < kBosses; ++i) loadStandby("CharacterMotions/Boss", kBossStandby[i], bosses_[static_cast<std::size_t>(i)][0]);
    for (int i = 0; i < kMinions; ++i)
        loadStandby("CharacterMotions/Minion", kMinionStandby[i], minions_[static_cast<std::size_t>(i)][0]);
    files::image("/image/CharacterMotions/Minion/shadow.png", &shadow_);
}

void EnemyImage::release() {
    for (auto& t : bosses_)
        for (auto& m : t) m.release();
    for (auto& t : minions_)
        for (auto& m : t) m.release();
    files::deleteImage(&shadow_);
}

}  // namespace res
