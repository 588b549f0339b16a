/*
 * Checks the player's saved item list, weapon list and call-count tables, including reading and
 * writing JSON against the fixture file play_slot_fragment.json under the source tree. fixture()
 * parses that whole file, item() builds an active item of a given type and tool flag, and weapon()
 * builds a weapon status with only a name. In these cases, reading returns false when a record is
 * bad but still keeps the good ones, and the tests check both the result and what was kept.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <memory>
#include <sstream>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedEventData.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedItemList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedNpcData.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"

using nlohmann::json;

namespace {

json fixture() {
    std::ifstream in(kwtest::sourceDir() / "tests/Application/GameObjects/GOCharacter/fixtures/play_slot_fragment.json");
    std::stringstream text;
    text << in.rdbuf();
    return json::parse(text.str());
}

obj::GOItem item(GameMasterHandler* handler, int type, bool tool = true) {
    obj::GOItem i(handler);
    i.setIndex(type);
    i.setTool(tool);
    i.setActive(true);
    return i;
}

obj::GOWeaponStatus weapon(const std::string& name) {
    obj::GOWeaponStatus s;
    s.setName(name);
    return s;
}

struct SavedLists : ::testing::Test {
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
};

}  // namespace

TEST_F(SavedLists, ItemsGroupByTypeInFirstSeenOrder) {
    obj::GOCPlayerSavedItemList list;
    // Entries group by type in the order types first appear, each item keeps its own tool flag
    // within its entry's stock, and countByType counts stock, giving 0 for an absent type.
    list.add(item(&handler, 3));
    list.add(item(&handler, 5));
    list.add(item(&handler, 3, false));
    ASSERT_EQ(list.getEntries().size(), 2u);
    EXPECT_EQ(list.getEntries()[0].type, 3);
    EXPECT_EQ(list.getEntries()[0].stock.size(), 2u);
    EXPECT_FALSE(list.getEntries()[0].stock[1].isTool());
    EXPECT_EQ(list.getEntries()[1].type, 5);
    EXPECT_EQ(list.countByType(3), 2);
    EXPECT_EQ(list.countByType(7), 0);
}

TEST_F(SavedLists, ElevenStockEntriesRoundTripInKeyOrder) {
    const json record = fixture()["player"]["stock_items"];
    ASSERT_EQ(record.size(), 11u);
    obj::GOCPlayerSavedItemList list;
    ASSERT_TRUE(list.fromJson(&handler, record));
    ASSERT_EQ(list.getEntries().size(), 11u);
    // Entries are kept in numeric key order: index 2 comes from key "2" and index 10 from key
    // "10".
    EXPECT_EQ(list.getEntries()[2].type, 5);
    EXPECT_EQ(list.getEntries()[10].type, 44);
    const json written = list.toJson();
    EXPECT_EQ(written, record);
    // Keys are written in text order: "10" comes before "2".
    const std::string text = written.dump();
    EXPECT_LT(text.find("\"10\":"), text.find("\"2\":"));
    // The flags come back per item.
    EXPECT_TRUE(list.getEntries()[1].stock[0].isActive());
    EXPECT_FALSE(list.getEntries()[1].stock[1].isActive());
}

TEST_F(SavedLists, BadStockItemsAreSkippedAndTheRestKept) {
    json record = fixture()["player"]["stock_items"];
    record["1"]["stock_item_list"]["0"]["is_tool"] = 1;   // a flag must be a boolean
    record["2"]["stock_item_list"] = json::array();       // not an object
    record["3"]["stock_item_list"].erase("0");            // a missing index
    obj::GOCPlayerSavedItemList list;
    // One bad record anywhere makes fromJson return false without discarding what was read around
    // it.
    EXPECT_FALSE(list.fromJson(&handler, record));
    EXPECT_EQ(list.countByType(0), 1);
    EXPECT_EQ(list.countByType(3), 1);   // one of two kept
    EXPECT_EQ(list.countByType(5), 0);   // whole entry skipped
    EXPECT_EQ(list.countByType(44), 2);
    // A top-level array is not an object, so reading it returns false.
    EXPECT_FALSE(list.fromJson(&handler, json::array()));
}

TEST_F(SavedLists, WeaponsEraseAndKeepTheirJapaneseNames) {
    obj::GOCPlayerSavedWeaponList list;
    EXPECT_EQ(list.getMaxCount(), 64);
    EXPECT_EQ(list.getUsingWeaponIndex(), 0);
    for (const char* n : {"a", "b", "c", "d", "e"}) list.add(weapon(n));
    // Indices outside 0 to size - 1 are ignored; erasing index 0 shifts the rest down.
    list.erase(5);
    list.erase(-1);
    EXPECT_EQ(list.getWeapons().size(), 5u);
    list.erase(0);
    ASSERT_EQ(list.getWeapons().size(), 4u);
    EXPECT_EQ(list.getWeapons()[0].getName(), "b");
    EXPECT_EQ(list.getWeapons()[3].getName(), "e");

    const json record = fixture()["player"]["collect_weapons"]["0"];
    obj::GOCPlayerSavedWeaponList read;
    read.add(weapon("held"));
    // fromJson appends to the weapons already held, and names are kept as UTF-8 text.
    ASSERT_TRUE(read.fromJson(record));
    ASSERT_EQ(read.getWeapons().size(), 3u);
    EXPECT_EQ(read.getWeapons()[0].getName(), "held");
    EXPECT_EQ(read.getWeapons()[1].getName(), "まほうのつえ");
    EXPECT_EQ(read.getWeapons()[2].getName(), "ルナティックサイス");
    EXPECT_EQ(read.getWeapons()[2].getCounterEnchantList().at(0).name, "ice");
    // With the held weapon gone, writing gives back the record that was read, keyed from 0.
    read.erase(0);
    EXPECT_EQ(read.toJson(), record);
}

TEST_F(SavedLists, WeaponsReadPastTheLimitAndSkipBadRecords) {
    json record = json::object();
    const json good = fixture()["player"]["collect_weapons"]["0"]["1"];
    // Seventy copies, one missing its lore field: reading goes past the 64 maximum, skips only the
    // bad record and returns false.
    for (int i = 0; i < 70; ++i) record[std::to_string(i)] = good;
    record["3"].erase("lore");
    obj::GOCPlayerSavedWeaponList list;
    EXPECT_FALSE(list.fromJson(record));
    EXPECT_EQ(list.getWeapons().size(), 69u);
}

TEST_F(SavedLists, CallCountTablesGrowOnlyOnWrites) {
    obj::GOCPlayerSavedEventData events;
    // Reading an absent cell returns 0 without adding rows.
    EXPECT_EQ(events.getCallCount(4, 2), 0);
    EXPECT_TRUE(events.getRows().empty());
    // A write pads rows 0 to 3 as empty and row 4 with zeros up to column 2.
    events.setCallCount(4, 2, 1);
    EXPECT_EQ(events.getRows(), (std::vector<std::vector<int>>{{}, {}, {}, {}, {0, 0, 1}}));
    events.ensureCell(4, 1);  // an existing cell stays
    EXPECT_EQ(events.getCallCount(4, 2), 1);

    obj::GOCPlayerSavedNpcData npcs;
    // push appends to its row and pads the missing rows before it; the second push lands in column
    // 1.
    npcs.push(2, 7);
    EXPECT_EQ(npcs.getRows(), (std::vector<std::vector<int>>{{}, {}, {7}}));
    npcs.push(2, 8);
    EXPECT_EQ(npcs.getCallCount(2, 1), 8);
}

TEST_F(SavedLists, IdsOutsideTheCapAreIgnored) {
    // Ids of -1, kMaxId and INT_MAX are dropped by every write and read as 0, in either position.
    for (int id : {-1, obj::GOCPlayerSavedCallCounts::kMaxId, INT_MAX}) {
        obj::GOCPlayerSavedEventData t;
        t.setCallCount(id, 0, 5);
        t.setCallCount(0, id, 5);
        t.push(id, 5);
        t.ensureCell(id, id);
        EXPECT_TRUE(t.getRows().empty()) << id;
        EXPECT_EQ(t.getCallCount(id, 0), 0) << id;
        EXPECT_EQ(t.getCallCount(0, id), 0) << id;
    }
    obj::GOCPlayerSavedEventData t;
    // An id of 1023 in both places is stored and read back.
    t.setCallCount(1023, 1023, 2);
    EXPECT_EQ(t.getCallCount(1023, 1023), 2);
}

TEST_F(SavedLists, CallCountRecordsRoundTrip) {
    const json doc = fixture();
    for (const char* key : {"event_data", "npc_data"}) {
        obj::GOCPlayerSavedEventData t;
        // Both records read into the event table and write back unchanged.
        ASSERT_TRUE(t.fromJson(doc[key])) << key;
        EXPECT_EQ(t.toJson(), doc[key]) << key;
    }
    obj::GOCPlayerSavedNpcData npcs;
    npcs.fromJson(doc["npc_data"]);
    EXPECT_EQ(npcs.getCallCount(3, 1), 3);
    EXPECT_EQ(npcs.getCallCount(1, 0), 1);
    // An empty last row is not recreated.
    obj::GOCPlayerSavedNpcData trailing;
    // Row "1" is an empty object, so only row 0 is created.
    ASSERT_TRUE(trailing.fromJson(json::parse(R"({"0": {"0": {"call_count": 4}}, "1": {}})")));
    EXPECT_EQ(trailing.getRows().size(), 1u);
}

TEST_F(SavedLists, MalformedCallCountCellsReadAsZeroInPlace) {
    obj::GOCPlayerSavedEventData t;
    EXPECT_FALSE(t.fromJson(json::parse(
        R"({"0": {"0": {"call_count": 1}, "1": {"count": 2}, "2": {"call_count": 3}}, "1": [], "2": {"0": {"call_count": "x"}, "1": {"call_count": 2.7}}})")));
    EXPECT_EQ(t.getRows(), (std::vector<std::vector<int>>{{1, 0, 3}, {}, {0, 2}}));
    // A document that is not an object also returns false.
    EXPECT_FALSE(t.fromJson(json("text")));
}
