/*
 * Reads the real sample tree's weapon list and random table, the files the game ships with. It
 * checks that every record passes the status generator, that the required keys are present, and
 * that the values fall in the expected ranges.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "SampleTree.h"

namespace {

// Parsing with exceptions off turns a missing, empty or malformed file into a discarded value. The
// is_object check then fails cleanly instead of throwing.
nlohmann::json sampleList(const char* name) {
    std::ifstream in(restest::sampleTree() / "resource/json_data" / name);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

TEST(WeaponListSample, EveryWeaponReadsAndSwings) {
    const nlohmann::json list = sampleList("weapon_list.json");
    ASSERT_TRUE(list.is_object());
    // Each boss kind's key and the four shop sticks must be present.
    for (const char* key : act::BossBulletWeaponAction::kKeys) EXPECT_TRUE(list.contains(key)) << key;
    for (const char* stick : {"shop_magic_stic_thunder", "shop_magic_stic_power", "shop_magic_stic_fire",
                              "shop_magic_stic_ice"})
        EXPECT_TRUE(list.contains(stick)) << stick;
    std::set<int> pictures, patterns;
    for (const auto& member : list.items()) {
        SCOPED_TRACE(member.key());
        obj::GOWeaponStatus status;
        ASSERT_TRUE(obj::GOWeaponStatusGenerator::generate(status, member.value()));
        pictures.insert(status.getGpathicType());
        patterns.insert(status.getMovePattern());
        // Every sample weapon needs a charge time of at least 1.
        EXPECT_GE(status.getChargeTime(), 1);
    }
    // Picture types must span 0 to 12, and the move patterns must be exactly 0, 1 and 3, so no
    // sample weapon uses pattern 2.
    EXPECT_EQ(*pictures.begin(), 0);
    EXPECT_EQ(*pictures.rbegin(), 12);
    EXPECT_EQ(patterns, (std::set<int>{0, 1, 3}));
}

// Each bonus array must be non-empty, so a random gift always draws from every array.
TEST(WeaponListSample, RandomTableHasAValueInEachArray) {
    const nlohmann::json table = sampleList("weapon_random_status_table.json");
    for (const char* key : {"damage", "counter_damage", "charge_time"}) {
        ASSERT_TRUE(table.contains(key)) << key;
        EXPECT_FALSE(table[key].empty()) << key;
    }
}

}  // namespace
