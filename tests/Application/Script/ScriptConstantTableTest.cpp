/*
 * Tests the script constant tables: the twenty tables in their stored order, each with a label,
 * row count, text form and first and last row names, and the codes and Lua text built from the
 * same rows. Each row carries a name and an id. The ids run 0..n-1 in row order, except for two
 * swapped LASER_* rows. luaText writes one assignment per row in the table's form: bare names,
 * local FUNC_ names or global FUNC_ names. The last test runs each table's text in Lua and reads
 * every constant back.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Application/Script/ScriptConstantTable.h"
#include "Application/Script/ScriptWrapper.h"

using namespace script;

namespace {

// The table is held by reference so its address can be compared with kLaserTable.
struct TableCase {
    const ScriptConstantTable& table;
    std::string label;
    std::size_t rows;
    ScriptConstantForm form;
    std::string first;
    std::string last;
};

TEST(ScriptConstantTable, TwentyTablesWithTheirSizesFormsAndEnds) {
    using F = ScriptConstantForm;
    // Cases follow the order of kScriptConstantTables, since t indexes both arrays.
    const TableCase cases[] = {
        {kHelpTable, "*_HELP", 10, F::Bare, "SHOOT_ANGLE_HELP", "PLAYER_SELECT_HELP"},
        {kBossScriptTable, "BOSS_SCRIPT_*", 14, F::Local, "BOSS_SCRIPT_FAILD_FUNCTION", "BOSS_SCRIPT_SCORE_BONUS"},
        {kEventTable, "EVENT_*", 40, F::Local, "EVENT_SCENE_INDEX", "EVENT_END"},
        {kBossTable, "BOSS_*", 20, F::Local, "BOSS_FAILD_FUNCTION", "BOSS_SUMMON_WEAPON_CUSTOM"},
        {kBendLaserTable, "BEND_LASER_*", 19, F::Local, "BEND_LASER_SPAWN", "BEND_LASER_RESERVE_ANGLE"},
        {kLaserTable, "LASER_*", 28, F::Local, "SHOT_FAILD_FUNCTION", "LASER_CLEAR"},
        {kPlayerShootTable, "PLAYER_SHOOT_*", 25, F::Local, "PLAYER_SHOOT_FAILD_FUNCTION", "PLAYER_SHOOT_CLEAR"},
        {kShotTable, "SHOT_*", 27, F::Local, "SHOT_FAILD_FUNCTION", "SHOT_CLEAR"},
        {kItemTable, "ITEM_*", 3, F::Local, "ITEM_FAILD_FUNCTION", "ITEM_ROTA"},
        {kMinionTable, "MINION_*", 29, F::Local, "MINION_FAILD_FUNCTION", "MINION_CLEAR_ALL"},
        {kNpcTable, "NPC_*", 4, F::Local, "NPC_TRANS_POSITION", "NPC_MOTION"},
        {kPlayerMoveTable, "PLAYER_MOVE_*", 4, F::Local, "PLAYER_MOVE_FREEZ_CONRTOL", "PLAYER_MOTION"},
        {kPlayerTable, "PLAYER_*", 9, F::Local, "PLAYER_FAILD_FUNCTION", "PLAYER_RECOVERY_HP"},
        {kHelperTable, "HELPER_*", 16, F::Global, "HELPER_DIFFICULTY", "HELPER_INCLUDE_WORD"},
        {kNovelModelTable, "NOVEL_MODEL_*", 15, F::Global, "NOVEL_MODEL_FLAG", "NOVEL_MODEL_SET_MOVE"},
        {kObjectPictureTable, "OBJECT_PICTURE_*", 3, F::Global, "OBJECT_PICTURE_SPAWN",
         "OBJECT_PICTURE_DESPAWN_NO_FADE"},
        {kNovelOverRayTable, "NOVEL_OVER_RAY_*", 4, F::Global, "NOVEL_OVER_RAY_TEXT_HIDE_BOX",
         "NOVEL_OVER_RAY_POSITION"},
        {kSystemMessageTable, "SYSTEM_MESSAGE_*", 4, F::Global, "SYSTEM_MESSAGE_SET_BOX", "SYSTEM_MESSAGE_TEXT_COLOR"},
        {kNovelTextTable, "NOVEL_TEXT_*", 11, F::Global, "NOVEL_TEXT_SET_BOX", "NOVEL_TEXT_TOTTALY_MESSAGE"},
        {kSoundTable, "SOUND_*", 4, F::Global, "SOUND_PLAY_SE", "SOUND_FADE_OUT_BGM"},
    };
    // Stops the test on a different count before t indexes the stored array.
    ASSERT_EQ(std::size(kScriptConstantTables), 20u);
    for (std::size_t t = 0; t < std::size(cases); ++t) {
        const TableCase& c = cases[t];
        SCOPED_TRACE(c.label);
        EXPECT_EQ(kScriptConstantTables[t].label, c.label);  // stored order
        EXPECT_EQ(c.table.label, c.label);
        EXPECT_EQ(c.table.size(), c.rows);
        EXPECT_EQ(c.table.form, c.form);
        EXPECT_EQ(c.table.rows.front().name, c.first);
        EXPECT_EQ(c.table.rows.back().name, c.last);
        // Ids are unique and cover 0..n-1; only two rows of LASER_* stand out of place.
        std::set<int> ids;
        for (std::size_t k = 0; k < c.table.size(); ++k) {
            const int id = c.table.rows[k].id;
            ids.insert(id);
            // Rows 23 and 24 of the laser table hold ids 24 and 23, so they skip the position
            // check but still join the set.
            if (&c.table != &kLaserTable || (k != 23 && k != 24)) {
                EXPECT_EQ(id, static_cast<int>(k));
            }
        }
        // n distinct ids with the largest at n-1 cover 0..n-1 once all other rows match their
        // positions.
        EXPECT_EQ(ids.size(), c.rows);
        EXPECT_EQ(*ids.rbegin(), static_cast<int>(c.rows) - 1);
    }
}

TEST(ScriptConstantTable, CodesAndRowsComeFromTheSameData) {
    // codeOf returns the ids the rows hold, so LASER_BOUND_NO_ANGLE is 24 although it sits at row
    // 23.
    EXPECT_EQ(codeOf(ShotCode::SHOT_X), 3);
    EXPECT_EQ(codeOf(ShotCode::SHOT_Y), 4);
    EXPECT_EQ(codeOf(LaserCode::LASER_BOUND_NO_ANGLE), 24);
    EXPECT_EQ(codeOf(LaserCode::LASER_THROW_FIELD_COUNT), 23);
    EXPECT_EQ(kLaserTable.rows[23].name, "LASER_BOUND_NO_ANGLE");
    EXPECT_EQ(kLaserTable.rows[24].name, "LASER_THROW_FIELD_COUNT");
    EXPECT_EQ(codeOf(MinionCode::MINION_VERT_AXIS), 9);
    // The name keeps its trailing blank, which is why the minion text shows two spaces before "=
    // 9".
    EXPECT_EQ(kMinionTable.rows[9].name, "MINION_VERT_AXIS ");
    EXPECT_EQ(codeOf(HelperCode::HELPER_RANDOM), 1);
    EXPECT_EQ(codeOf(EventCode::EVENT_OPEN_HELP), 32);
    EXPECT_EQ(codeOf(NovelOverRayCode::NOVEL_OVER_RAY_TEXT_TEXT_LINE), 1);
    EXPECT_EQ(codeOf(BendLaserCode::BEND_LASER_SPAWN), 0);
}

TEST(ScriptConstantTable, LuaTextInTheThreeForms) {
    // In the local form each row prints as local FUNC_name = id on its own line.
    EXPECT_EQ(kItemTable.luaText(), "local FUNC_ITEM_FAILD_FUNCTION = 0\nlocal FUNC_ITEM_SPAWN = 1\nlocal FUNC_ITEM_ROTA = 2\n");
    EXPECT_EQ(kSoundTable.luaText(),
              "FUNC_SOUND_PLAY_SE = 0\nFUNC_SOUND_PLAY_BGM = 1\nFUNC_SOUND_STOP_BGM = 2\nFUNC_SOUND_FADE_OUT_BGM = 3\n");
    EXPECT_TRUE(kHelpTable.luaText().starts_with("SHOOT_ANGLE_HELP = 0\nLIFE_HELP = 1\nNPC_HELP = 2\n"));
    const std::string laser = kLaserTable.luaText();
    // The text follows row order, not id order, so 24 prints before 23.
    EXPECT_LT(laser.find("local FUNC_LASER_BOUND_NO_ANGLE = 24\n"), laser.find("local FUNC_LASER_THROW_FIELD_COUNT = 23\n"));
    EXPECT_NE(kMinionTable.luaText().find("local FUNC_MINION_VERT_AXIS  = 9\n"), std::string::npos);
    EXPECT_NE(kShotTable.luaText().find("local FUNC_SHOT_X = 3\nlocal FUNC_SHOT_Y = 4\n"), std::string::npos);
    // An explicit form overrides the table's own: the item table, local by default, writes globals
    // here.
    EXPECT_EQ(kItemTable.luaText(ScriptConstantForm::Global).substr(0, 25), "FUNC_ITEM_FAILD_FUNCTION ");
}

TEST(ScriptConstantTable, EveryTextRunsInLuaWithItsValues) {
    ScriptWrapper lua;
    lua.open();
    for (const ScriptConstantTable& table : kScriptConstantTables) {
        SCOPED_TRACE(table.label);
        // Bare tables name their constants without the FUNC_ prefix.
        const std::string prefix = table.form == ScriptConstantForm::Bare ? "" : "FUNC_";
        for (const ScriptConstantRow& row : table) {
            std::string name(row.name);
            while (name.back() == ' ') name.pop_back();
            // Each read reruns the whole table text in the same chunk as the return, because a
            // local constant is visible only within its chunk.
            lua.doString(table.luaText() + "return " + prefix + name);
            EXPECT_EQ(lua.toInteger(-1), row.id) << name;
        }
    }
    EXPECT_TRUE(lua.getErrors().empty());
    lua.close();
}

}  // namespace
