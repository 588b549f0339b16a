/*
 * Checks the fixed vocabulary tables by row count, by the id found for a name, and by how their
 * ids cover a range. idOf scans rows in order and returns the id of the first row whose name
 * matches, or -1, so an absent name fails its expectation with a value instead of stopping the
 * test. idsOf gathers ids into a set, so repeated ids collapse and the set size counts distinct
 * ids. Tables of bare strings are indexed by position, BACK_SKY_IMAGE_PATHS is walked group by
 * group, and stage models are found by number with findStageModelPath.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Application/Vocabulary/Vocabulary.h"

namespace {

template <class Table>
std::set<int> idsOf(const Table& table) {
    std::set<int> ids;
    for (const IdName& row : table) ids.insert(row.id);
    return ids;
}

template <class Table>
int idOf(const Table& table, std::string_view name) {
    for (const IdName& row : table)
        if (row.name == name) return row.id;
    return -1;
}

// Each row carries its table's name, so a wrong size is reported under that name.
TEST(Vocabulary, TableSizes) {
    struct {
        const char* name;
        std::size_t size, expected;
    } const cases[] = {
        {"BACK_SKY_IMAGE_PATHS", BACK_SKY_IMAGE_PATHS.size(), 7},
        {"WEAPON_SHOT_KINDS", WEAPON_SHOT_KINDS.size(), 5},
        {"BULLET_KINDS", BULLET_KINDS.size(), 33},
        {"BOSS_IDS", BOSS_IDS.size(), 9},
        {"MINION_KINDS", MINION_KINDS.size(), 5},
        {"MOTION_2D_DIRECTIONS_4", MOTION_2D_DIRECTIONS_4.size(), 4},
        {"NPC_MOTIONS", NPC_MOTIONS.size(), 2},
        {"NPC_KINDS", NPC_KINDS.size(), 14},
        {"MOTION_2D_DIRECTIONS_8", MOTION_2D_DIRECTIONS_8.size(), 8},
        {"PLAYER_MOTIONS", PLAYER_MOTIONS.size(), 7},
        {"PLAYER_KINDS", PLAYER_KINDS.size(), 2},
        {"ITEM_KINDS", ITEM_KINDS.size(), 45},
        {"NOVEL_CHARACTER_FOLDERS", NOVEL_CHARACTER_FOLDERS.size(), 11},
        {"NOVEL_CHARA_KEYS", NOVEL_CHARA_KEYS.size(), 15},
        {"OBJECT_PICTURE_KEYS", OBJECT_PICTURE_KEYS.size(), 11},
        {"STAGE_MODEL_PATHS", STAGE_MODEL_PATHS.size(), 21},
        {"STAGE_IDS", STAGE_IDS.size(), 20},
        {"NOVEL_BACKGROUND_IDS", NOVEL_BACKGROUND_IDS.size(), 18},
        {"CHECKIN_IDS", CHECKIN_IDS.size(), 3},
        {"BGM_IDS", BGM_IDS.size(), 24},
        {"BGM_LOOP_POSITIONS", BGM_LOOP_POSITIONS.size(), 14},
        {"SE_IDS", SE_IDS.size(), 31},
        {"BGM_TITLES", BGM_TITLES.size(), 18},
        {"UUID_STRINGS", UUID_STRINGS.size(), 1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.size, c.expected) << c.name;
}

TEST(Vocabulary, SampleIdsAndNames) {
    // Ids are looked up by name rather than by row index, since a row's position need not equal
    // its id.
    struct {
        const char* table;
        int actual, expected;
    } const cases[] = {
        {"MEGA", idOf(BULLET_KINDS, "MEGA"), 0},
        {"NORMAL", idOf(BULLET_KINDS, "NORMAL"), 12},
        {"NO_RETURN_SIGN", idOf(BULLET_KINDS, "NO_RETURN_SIGN"), 2},
        {"SONIC_BOOM", idOf(WEAPON_SHOT_KINDS, "SONIC_BOOM"), 4},
        {"MOTION_2D_ANGLE_R_270", idOf(MOTION_2D_DIRECTIONS_4, "MOTION_2D_ANGLE_R_270"), 6},
        {"NPC_JD_DRINK_STORE", idOf(NPC_KINDS, "NPC_JD_DRINK_STORE"), 13},
        {"PLAYER_MOTION_STANDBY", idOf(PLAYER_MOTIONS, "PLAYER_MOTION_STANDBY"), 2},
        {"PLAYER_AZUMA", idOf(PLAYER_KINDS, "PLAYER_AZUMA"), 1},
        {"ITEM_LIFE_UP", idOf(ITEM_KINDS, "ITEM_LIFE_UP"), 4},
        {"ITEM_POTION_STATUS_RESET", idOf(ITEM_KINDS, "ITEM_POTION_STATUS_RESET"), 28},
        {"ITEM_EXP_BIG", idOf(ITEM_KINDS, "ITEM_EXP_BIG"), 44},
        {"npc_1", idOf(NOVEL_CHARACTER_FOLDERS, "npc_1"), 14},
        {"JD_MENHERA", idOf(NOVEL_CHARA_KEYS, "JD_MENHERA"), 9},
        {"ENDING_CUT", idOf(OBJECT_PICTURE_KEYS, "ENDING_CUT"), 10},
        {"NUMBER_BRIDGE_BRANCH_STAGE", idOf(STAGE_IDS, "NUMBER_BRIDGE_BRANCH_STAGE"), 5},
        {"CAMP_ENV", idOf(BGM_IDS, "CAMP_ENV"), 1},
        {"RING_RING", idOf(BGM_IDS, "RING_RING"), 23},
        {"GRAZE", idOf(SE_IDS, "GRAZE"), 20},
        {"SELECT_OK", idOf(SE_IDS, "SELECT_OK"), 28},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.table;

    // These tables are compared element to string directly, so they are checked by position.
    EXPECT_EQ(BOSS_IDS[8], "N08_EX_TU_AZUMA_LV_1");
    EXPECT_EQ(MINION_KINDS[4], "MINION_TOSORUN_Z");
    EXPECT_EQ(NOVEL_BACKGROUND_IDS[13], "SATAGE_2_3_FALL");
    EXPECT_EQ(NOVEL_CHARA_KEYS[13].name, "JD_MENHERA");  // row order differs from id order
}

TEST(Vocabulary, IdsCoverTheirRanges) {
    std::set<int> bullets = idsOf(BULLET_KINDS);
    // 33 distinct ids whose smallest is 0 and largest is 32 means the bullet ids are exactly 0 to
    // 32, with none missing and none repeated.
    EXPECT_EQ(bullets.size(), 33u);
    EXPECT_EQ(*bullets.begin(), 0);
    EXPECT_EQ(*bullets.rbegin(), 32);
    // ITEM_KINDS and SE_IDS are stricter: each row's id equals its index.
    for (std::size_t i = 0; i < ITEM_KINDS.size(); ++i) EXPECT_EQ(ITEM_KINDS[i].id, static_cast<int>(i));
    for (std::size_t i = 0; i < SE_IDS.size(); ++i) EXPECT_EQ(SE_IDS[i].id, static_cast<int>(i));
    EXPECT_EQ(idsOf(NOVEL_CHARA_KEYS).size(), 15u);
    // Each character folder id, such as 14 for npc_1, must also appear as an id in
    // NOVEL_CHARA_KEYS.
    for (const IdName& folder : NOVEL_CHARACTER_FOLDERS) EXPECT_TRUE(idsOf(NOVEL_CHARA_KEYS).count(folder.id));
}

TEST(Vocabulary, BackSkyImagesAreSeventeenWithIdsFiveToEightUnused) {
    std::set<int> ids;
    std::size_t images = 0;
    for (const IdNameGroup& group : BACK_SKY_IMAGE_PATHS) {
        images += group.size();
        for (const IdName& row : group) ids.insert(row.id);
    }
    // 17 rows and 17 distinct ids means no id repeats across groups.
    EXPECT_EQ(images, 17u);
    EXPECT_EQ(ids.size(), 17u);
    for (int unused : {5, 6, 7, 8}) EXPECT_EQ(ids.count(unused), 0u);
    EXPECT_EQ(BACK_SKY_IMAGE_PATHS[3][3].id, 4);
    EXPECT_EQ(BACK_SKY_IMAGE_PATHS[3][3].name, "BackSky/shadown_in_light.png");
}

TEST(Vocabulary, StageRecordsAndTitles) {
    // Rows 18 and 19 share one name, so a name does not pick out a single stage row.
    EXPECT_EQ(STAGE_IDS[18].name, "EX_MAP_HUYOU_STAGE");
    EXPECT_EQ(STAGE_IDS[19].name, "EX_MAP_HUYOU_STAGE");
    // Model records are numbered from 1, so the 21 rows cover 1 to 21 and the lookups for 0 and 22
    // below find nothing.
    for (std::size_t i = 0; i < STAGE_MODEL_PATHS.size(); ++i)
        EXPECT_EQ(STAGE_MODEL_PATHS[i].number, static_cast<int>(i) + 1);
    const StageModelPath* five = findStageModelPath(5);
    ASSERT_NE(five, nullptr);
    // Stage 5's distant path equals its model path, stage 1 has an empty distant path, and stage
    // 20 names its own.
    EXPECT_EQ(five->model, five->distant);
    EXPECT_EQ(five->collision, "FewKyoto/ArashiYamaStation/arashiyama_station-collision.mv1");
    EXPECT_TRUE(findStageModelPath(1)->distant.empty());
    EXPECT_EQ(findStageModelPath(20)->distant, "FewKyoto/ThreeStoriedPagoda/three_storied_pagoda.mv1");
    EXPECT_EQ(findStageModelPath(0), nullptr);
    EXPECT_EQ(findStageModelPath(22), nullptr);

    // The titles shown share one leading prefix, and entry 0 is that prefix alone.
    EXPECT_EQ(BGM_TITLES[0], "♪:");
    EXPECT_EQ(BGM_TITLES[13], "♪:Tomurelle");
    EXPECT_EQ(BGM_TITLES[17], "♪:None");
    // All 14 loop positions are zero.
    for (int loop : BGM_LOOP_POSITIONS) EXPECT_EQ(loop, 0);
    EXPECT_EQ(UUID_STRINGS[0], "能");
}

}  // namespace
