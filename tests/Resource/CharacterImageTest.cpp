/*
 * Checks the character motion tables by the file paths each image set lists and by the values of
 * its motion records: cell count, ticks per cell, looping, facing direction and the per-direction
 * frame lists. NPC sets can also copy shared motions from the player and enemy sets. The last test
 * calls pathsOf on all three sets before linkSharedMotions, and the counts it checks are the
 * copied ones.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Resource/Images/CharacterMotion/EnemyImage/EnemyImage.h"
#include "Resource/Images/CharacterMotion/NpcImage/NpcImage.h"
#include "Resource/Images/CharacterMotion/PlayerImage/PlayerImage.h"
#include "Resource/ResourceFiles.h"
#include "ResourceTestUtil.h"

namespace {

using kwtest::pathsOf;

// Linear search, so a path listed twice still counts once here; std::count is used where
// duplicates matter.
bool has(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

TEST(CharacterImage, PlayerMotionRecordsFollowTheirFolders) {
    res::PlayerImage player;
    const auto paths = pathsOf(player);
    // The 3D walk folders hold one subfolder per facing angle, while the 2D flying folder ends at
    // anim_0006, so that motion lists seven cells numbered from zero.
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Player3D/Mira/NormalWalk/R_045/anim_0007.png"));
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Player3D/Azuma/NormalWalk/R_315/anim_0012.png"));
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Player2D/Azuma/RightFlying/R_000/anim_0006.png"));
    EXPECT_FALSE(has(paths, "/image/CharacterMotions/Player2D/Azuma/RightFlying/R_000/anim_0007.png"));
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Player3D/shoot_angle.png"));

    // The second character has the same nine motion slots as the first, with an empty record where
    // it lacks a motion.
    const auto& azuma = player.getMotions(1);
    ASSERT_EQ(azuma.size(), 9u);
    EXPECT_EQ(azuma[6].cellCount, 0);  // Azuma has no Free motion
    // Record 5 of the first character is a one-shot motion that only faces direction 6: its
    // thirteen paths all sit in frames[6] and the other seven directions are empty.
    const auto& apeal = player.getMotions(0)[5];
    EXPECT_EQ(apeal.cellCount, 13);
    EXPECT_EQ(apeal.ticksPerCell, 3);
    EXPECT_FALSE(apeal.loop);
    EXPECT_EQ(apeal.direction, 6);
    for (int d = 0; d < 8; ++d) EXPECT_EQ(apeal.frames[static_cast<size_t>(d)].size(), d == 6 ? 13u : 0u);
    // A character index past the known ones gives an empty list instead of failing.
    EXPECT_TRUE(player.getMotions(2).empty());
}

TEST(CharacterImage, EnemyAndNpcStandbyFolders) {
    res::EnemyImage enemy;
    const auto paths = pathsOf(enemy);
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Boss/yobun/standby/anim_0071.png"));
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Minion/tosorun_z/standby/R_270/anim_0008.png"));
    EXPECT_TRUE(has(paths, "/image/CharacterMotions/Minion/shadow.png"));
    // The boss standby's first cell is listed twice, so the path list is not deduplicated.
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/image/CharacterMotions/Boss/azuma/standby/anim_0000.png"), 2);
    EXPECT_EQ(enemy.getBoss(3)[0].cellCount, 70);
    EXPECT_EQ(enemy.getMinion(2)[0].frames[0].size(), 5u);

    res::NpcImage npc;
    const auto npcPaths = pathsOf(npc);
    EXPECT_TRUE(has(npcPaths, "/image/CharacterMotions/Npc/JD_MenHera/Standby/R_180/anim_0000.png"));
    // Fourteen paths in all, counted as the same groups the NPC set lists.
    EXPECT_EQ(npcPaths.size(), 6u + 1 + 4 + 1 + 1 + 1);
}

TEST(CharacterImage, SharedNpcMotionsCopyTheRecords) {
    res::PlayerImage player;
    res::EnemyImage enemy;
    res::NpcImage npc;
    pathsOf(player);
    pathsOf(enemy);
    pathsOf(npc);
    npc.linkSharedMotions(player, enemy);
    // Shared kinds keep this fixed order, not a sorted one.
    EXPECT_EQ(npc.getSharedKinds(), (std::vector<int>{6, 4, 5, 7, 8, 9, 10, 3}));
    EXPECT_EQ(npc.getMotions(6)[1].cellCount, 22);  // Azuma's walk
    EXPECT_EQ(npc.getMotions(8)[0].cellCount, 70);  // Miyako's standby
    EXPECT_EQ(npc.getMotions(3)[0].ticksPerCell, 6);
    EXPECT_EQ(npc.getMotions(4)[1].cellCount, 0);   // no walk: falls back to standby
    // After linking, every one of the fourteen kinds has at least one cell in its first record.
    for (int kind = 0; kind < 14; ++kind) EXPECT_GT(npc.getMotions(kind)[0].cellCount, 0) << kind;
}

}  // namespace
