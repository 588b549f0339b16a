/*
 * Checks the generated tree's NPC, item and weapon lists by parsing the JSON texts that
 * tools::sampleTextFiles returns, keyed by path. The fixture takes all texts once per test in
 * SetUp, and list parses one of them by path. NPC records are checked against the NPC_KINDS
 * vocabulary, fixed value ranges and the presence of each event script they name. Items and
 * weapons are checked for count, completeness, unique readable names and filled-in lore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Application/Vocabulary/NpcKinds.h"
#include "SampleText.h"

namespace {

// The NPC and item lists of the generated tree read as the game reads them.
struct SampleLists : ::testing::Test {
    void SetUp() override { files = tools::sampleTextFiles(); }
    // files.at throws for a path the tree lacks and parse throws on malformed JSON, so either one
    // ends the test with an exception rather than a failed expectation.
    nlohmann::json list(const std::string& path) const { return nlohmann::json::parse(files.at(path)); }
    std::map<std::string, std::string> files;
};

TEST_F(SampleLists, EveryNpcRecordReadsAndItsScriptsExist) {
    std::set<std::string> kinds;
    // The allowed type names, gathered once so each record's type is a set lookup.
    for (const IdName& kind : NPC_KINDS) kinds.emplace(kind.name);
    const nlohmann::json document = list("/json_data/npc_list.json");
    int records = 0;
    std::set<int> moveTypes;
    // stage_npc_list is an object keyed by stage, so items() yields each stage key with its entry.
    for (const auto& [stage, entry] : document.at("stage_npc_list").items()) {
        for (const nlohmann::json& npc : entry.at("npc_list")) {
            ++records;
            EXPECT_TRUE(kinds.count(npc.at("type").get<std::string>())) << npc.dump();
            const int angle = npc.at("angle_type").get<int>(), move = npc.at("move_type").get<int>();
            // Bounds are inclusive: angle_type 0 to 7, move_type 0 to 4.
            EXPECT_TRUE(angle >= 0 && angle <= 7) << npc.dump();
            EXPECT_TRUE(move >= 0 && move <= 4) << npc.dump();
            // Collected so the end of the test can require that every move type occurs somewhere.
            moveTypes.insert(move);
            EXPECT_TRUE(npc.at("is_loop_script").is_boolean());
            EXPECT_TRUE(npc.at("size").is_number());
            for (const char* axis : {"x", "y", "z"}) EXPECT_TRUE(npc.at("position").at(axis).is_number());
            // script_path_list is an object keyed "0", "1", and so on, not an array.
            const nlohmann::json& scripts = npc.at("script_path_list");
            for (std::size_t i = 0; i < scripts.size(); ++i) {
                // Keys are read by index up to the object's size, so they must run without gaps
                // from "0"; a gap makes at throw.
                const std::string name = scripts.at(std::to_string(i)).get<std::string>();
                // A name maps to its event file, e.g. "camp_story_0" to
                // "/Script/Event/camp_story_0.lua".
                EXPECT_TRUE(files.count("/Script/Event/" + name + ".lua")) << name;
            }
        }
    }
    EXPECT_GE(records, 9);
    // Set equality: every move type 0 to 4 must be used by at least one record.
    EXPECT_EQ(moveTypes, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(SampleLists, TheItemListHasFortyFiveCompleteEntries) {
    const nlohmann::json items = list("/json_data/item_list.json").at("items");
    // ASSERT stops the test on a wrong count, which keeps items[1] below in range.
    ASSERT_EQ(items.size(), 45u);
    for (const nlohmann::json& item : items) {
        for (const char* key : {"name", "lore", "use_message"}) EXPECT_TRUE(item.at(key).is_string()) << item.dump();
        EXPECT_GT(item.at("stick_limit").get<int>(), 0);
    }
    EXPECT_EQ(items[1].at("stick_limit").get<int>(), 3);  // the health drink
}

// An identifier shown as a name: capitals, digits and underscores only.
bool looksLikeIdentifier(const std::string& name) {
    // Lower-case letters or any byte outside A to Z, 0 to 9 and underscore make a name readable:
    // "POTION_1" counts as an identifier, "Potion" does not, and the empty name never does.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The texts the item page, the shops and the use message window show.
TEST_F(SampleLists, ItemsAndWeaponsReadAsThePlayerSeesThem) {
    std::set<std::string> names;
    const nlohmann::json items = list("/json_data/item_list.json");
    for (const nlohmann::json& item : items.at("items")) {
        const std::string name = item.at("name"), lore = item.at("lore"), use = item.at("use_message");
        EXPECT_FALSE(looksLikeIdentifier(name)) << name;
        // insert reports false on the second occurrence, so each duplicate name fails once.
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        // Lore still holding the placeholder text fails.
        EXPECT_EQ(lore.find("サンプルのアイテム"), std::string::npos) << name << ": " << lore;
        EXPECT_EQ(lore.find('\n'), std::string::npos) << name << ": one line";
        EXPECT_FALSE(lore.empty()) << name;
        // The use message must name the item it belongs to.
        EXPECT_NE(use.find(name), std::string::npos) << name << ": " << use;
    }
    // Forty-five unique names means no entry repeats another's name.
    EXPECT_EQ(names.size(), 45u);
    const nlohmann::json weapons = list("/json_data/weapon_list.json");
    // The weapon list is an object keyed by weapon key, and each shown name must differ from that
    // key.
    for (const auto& [key, weapon] : weapons.items()) {
        const std::string name = weapon.at("name"), lore = weapon.at("lore");
        EXPECT_FALSE(looksLikeIdentifier(name)) << key << ": " << name;
        EXPECT_NE(name, key);
        EXPECT_FALSE(lore.empty()) << key;
        EXPECT_EQ(lore.find("サンプル"), std::string::npos) << key << ": " << lore;
    }
}

}  // namespace
