/*
 * Tests the NPC action over the NpcTables fixture. Each test writes an NPC list with the record
 * and stageList helpers and loads it with loadStageNpcs. It then checks the slot pool, the table
 * of kinds, the obstacles on every player's circle collider and the log. Records take the list
 * file's shape: a stage key over an npc_list array, with script paths keyed "0", "1" and so on.
 * Other tests spawn NPCs directly, walk them with queued draws, or encode them back to JSON.
 */
#include <gtest/gtest.h>

#include "Application/Collision/GameObjectCircleCollider.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/ObjectAction/Npc/NpcJsonEncoder.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Common/Log.h"
#include "NpcTestSupport.h"

namespace {

using npctest::NpcFixture;
using NpcTables = NpcFixture;

// A record of the list file; the members can be changed after.
nlohmann::json record(const char* type, double x, double z, int angle = 6, int move = 0,
                      nlohmann::json scripts = nlohmann::json::object()) {
    // The defaults give id 99, y 0, looping scripts and size 1.5. The tests expect the slot, not
    // this id, as the NPC's index.
    return {{"id", 99},           {"type", type},       {"position", {{"x", x}, {"y", 0}, {"z", z}}},
            {"angle_type", angle}, {"is_loop_script", true}, {"move_type", move},
            {"size", 1.5},        {"script_path_list", std::move(scripts)}};
}

// The default key "1" matches the stage the fixture sets, so a list under any other key gives
// stage 1 no NPCs.
std::string stageList(const nlohmann::json& records, const char* stage = "1") {
    return nlohmann::json{{"stage_npc_list", {{stage, {{"npc_list", records}}}}}}.dump();
}

// Obstacles of a character's circle collider that point at an NPC's position.
int obstaclesOn(const obj::GOCPlayer& player, obj::GOCNpc& npc) {
    int n = 0;
    // The match is by address: an obstacle points at the NPC's own position object, so an equal
    // vector elsewhere is not counted.
    for (const auto& o : player.getCircleCollider()->getObstacles()) n += o.position == &npc.getPosition() ? 1 : 0;
    return n;
}

TEST_F(NpcTables, AnEmptyListPlacesNothingAndLeavesFourteenEmptyRows) {
    setList(stageList(nlohmann::json::array()));
    npcs->loadStageNpcs();
    EXPECT_EQ(activeCount(), 0);
    // The kind table keeps 14 rows, one for each kind 0 to 13, even when nothing is placed.
    ASSERT_EQ(npcs->getKindTable().size(), 14u);
    for (const auto& row : npcs->getKindTable()) EXPECT_TRUE(row.empty());

    // A record filed under stage 2 is not read while stage 1 is current.
    setList(stageList(nlohmann::json::array({record("NPC_CS_MIYAKO", 0, 0)}), "2"));  // another stage only
    npcs->loadStageNpcs();
    EXPECT_EQ(activeCount(), 0);
}

TEST_F(NpcTables, ARecordSetsEveryFieldAndTheKindRow) {
    nlohmann::json r = record("NPC_MS_SHIZUKU", 120, -40, 3, 2, {{"0", "a"}, {"1", "b"}});
    r["is_loop_script"] = false;
    setList(stageList(nlohmann::json::array({r})));
    npcs->loadStageNpcs();
    obj::GOCNpc& n = npc(0);
    EXPECT_TRUE(n.isActive());
    EXPECT_EQ(n.getIndex(), 0);  // the slot, not the record's id
    // GameObject's getIndex gives the kind, 4 for this type, while GOCNpc's own getIndex gives the
    // slot.
    EXPECT_EQ(n.obj::GameObject::getIndex(), 4);
    EXPECT_TRUE(LibHelper::equals(n.getPosition(), Vec3(120, 0, -40)));
    EXPECT_TRUE(LibHelper::equals(n.getListPosition(), Vec3(120, 0, -40)));
    EXPECT_EQ(n.getDirection(), 3);
    // Each angle step is a quarter of pi radians, so angle_type 3 gives about 2.356.
    EXPECT_NEAR(n.getAngle(), 3 * 0.78539816f, 1e-5f);
    EXPECT_EQ(n.getMoveType(), 2);
    EXPECT_FLOAT_EQ(n.getSize(), 1.5f);
    EXPECT_FALSE(n.getEventScript()->isLoopScript());
    EXPECT_EQ(n.getEventScript()->getScriptPathList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(npcs->findNpcIndex(4, 0), 0);
}

TEST_F(NpcTables, AnUnknownTypeIsASavePointWithoutObstacleAndIsLogged) {
    kwlog::takeForTesting();
    setList(stageList(nlohmann::json::array({record("NPC_NOBODY", 50, 60)})));
    npcs->loadStageNpcs();
    // An unknown type falls back to kind 0 and becomes that kind's first placement. No player gets
    // an obstacle for it, and the type name reaches the log.
    EXPECT_EQ(npc(0).obj::GameObject::getIndex(), 0);
    EXPECT_EQ(npcs->findNpcIndex(0, 0), 0);
    for (const auto& p : player->getDictionary()->getPlayers()) EXPECT_EQ(obstaclesOn(*p, npc(0)), 0);
    EXPECT_TRUE(kwlog::containsForTesting("NPC_NOBODY"));
}

TEST_F(NpcTables, FindNpcIndexCountsPlacementsOfAKind) {
    setList(stageList(nlohmann::json::array(
        {record("NPC_CS_MIYAKO", 0, 0), record("NPC_FIRE_GHOST", 0, 0), record("NPC_CS_MIYAKO", 0, 0)})));
    npcs->loadStageNpcs();
    struct Case {
        int kind, n, slot;
    } cases[] = {{8, 0, 0}, {8, 1, 2}, {8, 2, -1}, {3, 0, 1}, {14, 0, -1}, {-1, 0, -1}, {8, -1, -1}};
    for (const Case& c : cases) EXPECT_EQ(npcs->findNpcIndex(c.kind, c.n), c.slot) << c.kind << "," << c.n;
}

TEST_F(NpcTables, AReloadTakesSlotsFromZeroAndKeepsOneObstaclePerNpc) {
    // Slots 0..5 used, then 0 and 3 freed: a reload still starts at 0.
    for (int i = 0; i < 6; ++i) npcs->spawnNpc(Vec3(10.0f * static_cast<float>(i), 0, 0), 5, 0, 0, 1.0f, false, {});
    npc(0).setActive(false);
    npc(3).setActive(false);
    setList(stageList(nlohmann::json::array(
        {record("NPC_SAVE_POINT", 0, 0), record("NPC_FIRE_GHOST", 1, 1), record("NPC_JD_STORE", 2, 2)})));
    // Loading three times shows that a reload replaces the earlier placements and obstacles rather
    // than adding to them. Every pass ends with slots 0 to 2 active and no kind 5 left.
    for (int load = 0; load < 3; ++load) {
        npcs->loadStageNpcs();
        EXPECT_EQ(activeCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(npc(i).isActive());
        EXPECT_TRUE(npcs->getKindTable()[5].empty());
        for (const auto& p : player->getDictionary()->getPlayers()) {
            // Each player has two obstacles, all of radius 40: none for the save point in slot 0
            // and one each for the ghost and the store.
            EXPECT_EQ(p->getCircleCollider()->getObstacles().size(), 2u) << "load " << load;
            EXPECT_EQ(obstaclesOn(*p, npc(0)), 0);
            EXPECT_EQ(obstaclesOn(*p, npc(1)), 1);
            EXPECT_EQ(obstaclesOn(*p, npc(2)), 1);
            for (const auto& o : p->getCircleCollider()->getObstacles()) EXPECT_FLOAT_EQ(o.radius, 40.0f);
        }
    }
}

TEST_F(NpcTables, AnObstacleFollowsItsWalkingNpc) {
    obj::GOCNpc& walker = place(0);
    // The obstacle list is a copy, yet its position pointer still reads the NPC's live position
    // after the move.
    const auto obstacles = player->getDictionary()->getPlayers()[0]->getCircleCollider()->getObstacles();
    ASSERT_EQ(obstacles.size(), 1u);
    walker.setPosition(Vec3(300, 0, 300));
    EXPECT_TRUE(LibHelper::equals(*obstacles[0].position, Vec3(300, 0, 300)));
}

TEST_F(NpcTables, AnEmptyScriptListGivesAnNpcWithoutScripts) {
    setList(stageList(nlohmann::json::array({record("NPC_JD_MENHERA", 0, 0)})));
    npcs->loadStageNpcs();
    EXPECT_TRUE(npc(0).isActive());
    EXPECT_TRUE(npc(0).getEventScript()->getScriptPathList().empty());
}

TEST_F(NpcTables, TheEncoderWritesTheHomeNotWhereTheNpcWalked) {
    // The expected JSON has angle_type 0 although 2 is passed here. Its position is the spawn
    // point, even though the NPC walks more than 20 along x.
    npcs->spawnNpc(Vec3(100, 5, 200), 7, 2, 2, 1.25f, true, {"x", "y"});
    handler.set2DMode(false);
    choices = {1};  // walk right
    // The NPC only walks because 3D mode is set; the 2D test shows that nothing moves in 2D mode.
    for (int i = 0; i < 10; ++i) npcs->update();
    ASSERT_GT(npc(0).getX(), 120.0f);
    const nlohmann::json expected = {{"angle_type", 0},
                                     {"id", 0},
                                     {"is_loop_script", true},
                                     {"move_type", 2},
                                     {"position", {{"x", 100.0}, {"y", 5.0}, {"z", 200.0}}},
                                     {"script_path_list", {{"0", "x"}, {"1", "y"}}},
                                     {"size", 1.25},
                                     {"type", "NPC_SM_MATSUBA"}};
    const nlohmann::json written = npcs->getEncoder()->encode(npc(0));
    EXPECT_EQ(written, expected) << written.dump();
    // nlohmann::json compares integers and floats by value, so the number kinds are checked apart
    // from the equality.
    EXPECT_TRUE(written["size"].is_number_float());
    EXPECT_TRUE(written["move_type"].is_number_integer());
    // Slot 1 holds no spawned NPC here. An empty script list is written as an empty object, not as
    // an array.
    EXPECT_EQ(npcs->getEncoder()->encode(npc(1))["script_path_list"], nlohmann::json::object());
}

TEST_F(NpcTables, In2DModeNothingMovesButEveryNpcStillDraws) {
    obj::GOCNpc& walker = place(2);
    handler.set2DMode(true);
    choices = {1};
    for (int i = 0; i < 5; ++i) {
        npcs->update();
        npcs->draw();
    }
    // In 2D mode an update neither advances the frame count nor draws a delay, so the walker keeps
    // its home while draw still runs.
    EXPECT_EQ(walker.getFrameCount(), 0);
    EXPECT_EQ(delayDraws, 0);
    EXPECT_TRUE(LibHelper::equals(walker.getPosition(), Vec3(100, 0, 100)));
}

TEST_F(NpcTables, RecordsThatDoNotReadAreSkippedAndLogged) {
    nlohmann::json noType = record("NPC_FIRE_GHOST", 0, 0);
    noType.erase("type");
    nlohmann::json badPosition = record("NPC_FIRE_GHOST", 0, 0);
    badPosition["position"]["y"] = "high";
    nlohmann::json gap = record("NPC_FIRE_GHOST", 0, 0, 6, 0, {{"0", "a"}, {"2", "c"}});
    nlohmann::json loopNumber = record("NPC_FIRE_GHOST", 0, 0);
    loopNumber["is_loop_script"] = 1;
    nlohmann::json farAngle = record("NPC_MS_MOMONO", 0, 0, 9);
    nlohmann::json floatMove = record("NPC_MS_MOMONO", 0, 0, 6, 0);
    floatMove["move_type"] = 3.9;
    floatMove["size"] = true;
    kwlog::takeForTesting();
    // The bare 7 is record 1. Records 0 to 4 fail to read and are logged by index: missing type,
    // not an object, a string y, keys 0 and 2 with a gap, and a number for the loop flag. farAngle
    // and floatMove are placed, in slots 0 and 1.
    setList(stageList(nlohmann::json::array({noType, 7, badPosition, gap, loopNumber, farAngle, floatMove})));
    npcs->loadStageNpcs();
    EXPECT_EQ(activeCount(), 2);
    EXPECT_EQ(npcs->findNpcIndex(5, 0), 0);
    EXPECT_EQ(npc(0).getDirection(), 0);  // 9 is no direction
    // A move_type of 3.9 is cut to 3, and a size given as true becomes 1.0.
    EXPECT_EQ(npc(1).getMoveType(), 3);
    EXPECT_FLOAT_EQ(npc(1).getSize(), 1.0f);
    for (int index : {0, 1, 2, 3, 4})
        EXPECT_TRUE(kwlog::containsForTesting("npc_list.json: stage 1, NPC record " + std::to_string(index)))
            << index;
}

TEST_F(NpcTables, ListsWithoutTheStageShapePlaceNothing) {
    for (const char* text : {R"({"other": 1})", R"({"stage_npc_list": []})", R"({"stage_npc_list": {"1": 5}})",
                             R"({"stage_npc_list": {"1": {"npc_list": 3}}})", R"([])", R"({})"}) {
        // The spawn before each bad list shows that loading clears the pool even when the document
        // has no usable stage list.
        npcs->spawnNpc(Vec3(), 3, 0, 0, 1.0f, false, {});
        setList(text);
        npcs->loadStageNpcs();
        EXPECT_EQ(activeCount(), 0) << text;
    }
}

TEST_F(NpcTables, AKindOutsideTheTableIsIgnored) {
    // Kinds outside 0 to 13 are refused before any slot is taken or any row is touched.
    for (int kind : {-1, 14, 1000}) npcs->spawnNpc(Vec3(), kind, 0, 0, 1.0f, false, {"s"});
    EXPECT_EQ(activeCount(), 0);
    for (const auto& row : npcs->getKindTable()) EXPECT_TRUE(row.empty());
}

TEST_F(NpcTables, AFullPoolPlacesNoMore) {
    // Filling all kPoolSize slots leaves findFreeSlot at -1. The next spawn is dropped without an
    // entry in its kind's row, and kind 2 keeps 200 entries.
    for (int i = 0; i < act::NpcAction::kPoolSize; ++i) npcs->spawnNpc(Vec3(), 2, 0, 0, 1.0f, false, {});
    EXPECT_EQ(npcs->findFreeSlot(), -1);
    npcs->spawnNpc(Vec3(), 3, 0, 0, 1.0f, false, {});
    EXPECT_TRUE(npcs->getKindTable()[3].empty());
    EXPECT_EQ(npcs->getKindTable()[2].size(), 200u);
}

}  // namespace
