/*
 * Checks how weapon statuses are read from JSON records by GOWeaponStatusGenerator, what a new
 * GOWeapon holds, and how its hit polygon corners are computed. Each status test starts from the
 * full record built by record(), changes one key, and calls generate. generate must either fill
 * the status and return true, or return false and leave the status as it was. toJson must give the
 * record back unchanged. The polygon tests call the static corners function with hand-worked
 * numbers, and a last test drives activate, update and reset through a handler.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOWeapon/GOWeapon.h"
#include "Application/GameObjects/GOWeapon/GOWeaponStatusGenerator.h"
#include "Resource/ResourceLoader.h"
#include "SampleText.h"

using nlohmann::json;

namespace {

// Holds every key the generator reads, and toJson must reproduce it exactly, so a key added here
// must also be written back by toJson. Enchant lists are objects keyed by index strings "0", "1"
// and so on.
json record() {
    return json::parse(R"({"name": "まほうのつえ", "lore": "はじめの杖。", "move_pattern": 1, "hit_damage": 10,
        "counter_damage": 11, "charge_time": 20, "gpathic_type": 2,
        "hit_enchant_list": {"0": {"name": "strength_up", "level": 2, "time": 30},
                             "1": {"name": "exp_up", "level": 1, "time": 15}},
        "counter_enchant_list": {"0": {"name": "ice", "level": 1, "time": 5}}})");
}

// The tolerance allows for the float trigonometry inside corners.
void expectCorner(const Vec3& c, float x, float y, float z) {
    EXPECT_NEAR(c.x, x, 1e-3f);
    EXPECT_NEAR(c.y, y, 1e-3f);
    EXPECT_NEAR(c.z, z, 1e-3f);
}

}  // namespace

// The handler's loader has loaded nothing. The damage multiplier defaults to 1 while every other
// number is 0, and the polygon still has four corners, all at the origin.
TEST(WeaponStatus, NewWeaponHasADefaultStatusAndAZeroPolygon) {
    GameMasterHandler handler(std::make_shared<res::ResourceLoader>());
    obj::GOWeapon weapon(&handler);
    const auto status = weapon.getStatus();
    EXPECT_EQ(status->getName(), "");
    EXPECT_EQ(status->getDamageMultiplier(), 1);
    EXPECT_EQ(status->getHitDamage(), 0);
    EXPECT_EQ(status->getCounterDamage(), 0);
    EXPECT_EQ(status->getChargeTime(), 0);
    EXPECT_EQ(status->getGpathicType(), 0);
    EXPECT_EQ(status->getMovePattern(), 0);
    EXPECT_TRUE(status->getHitEnchantList().empty());
    ASSERT_EQ(weapon.getHitPolygon().size(), 4u);
    for (const Vec3& c : weapon.getHitPolygon()) expectCorner(c, 0, 0, 0);
    EXPECT_FALSE(weapon.isHitActive() || weapon.isCounterActive() || weapon.isSwingActive());
}

// The enchant lists come out in the order of their index keys.
TEST(WeaponStatus, GeneratorReadsEveryKeyAndEnchantsInKeyOrder) {
    obj::GOWeaponStatus status;
    ASSERT_TRUE(obj::GOWeaponStatusGenerator::generate(status, record()));
    EXPECT_EQ(status.getName(), "まほうのつえ");
    EXPECT_EQ(status.getLore(), "はじめの杖。");
    EXPECT_EQ(status.getMovePattern(), 1);
    EXPECT_EQ(status.getHitDamage(), 10);
    EXPECT_EQ(status.getCounterDamage(), 11);
    EXPECT_EQ(status.getChargeTime(), 20);
    EXPECT_EQ(status.getGpathicType(), 2);
    ASSERT_EQ(status.getHitEnchantList().size(), 2u);
    EXPECT_EQ(status.getHitEnchantList()[0].name, "strength_up");
    EXPECT_EQ(status.getHitEnchantList()[0].level, 2);
    EXPECT_EQ(status.getHitEnchantList()[1].name, "exp_up");
    EXPECT_EQ(status.getHitEnchantList()[1].time, 15);
    ASSERT_EQ(status.getCounterEnchantList().size(), 1u);
    EXPECT_EQ(status.getCounterEnchantList()[0].name, "ice");
    // Statuses are values.
    obj::GOWeaponStatus copy = status;
    // Clearing the copy's list must leave the original's two entries in place.
    copy.getHitEnchantList().clear();
    EXPECT_EQ(status.getHitEnchantList().size(), 2u);
    // And the record comes back the same.
    EXPECT_EQ(obj::GOWeaponStatusGenerator::toJson(status), record());
}

// Numbers are truncated toward zero, so 12.9 gives 12 and -3.7 gives -3, not -4. Booleans count as
// 1 and 0.
TEST(WeaponStatus, NumbersMayBeFloatsOrBooleans) {
    struct Case {
        json value;
        int expected;
    };
    for (const Case& c : {Case{12.9, 12}, Case{-3.7, -3}, Case{true, 1}, Case{false, 0}, Case{7, 7}}) {
        json r = record();
        r["hit_damage"] = c.value;
        obj::GOWeaponStatus status;
        ASSERT_TRUE(obj::GOWeaponStatusGenerator::generate(status, r)) << c.value;
        EXPECT_EQ(status.getHitDamage(), c.expected) << c.value;
    }
    // An empty object is an empty enchant list. An empty array is rejected by the next test.
    json empty = record();
    empty["hit_enchant_list"] = json::object();
    obj::GOWeaponStatus status;
    ASSERT_TRUE(obj::GOWeaponStatusGenerator::generate(status, empty));
    EXPECT_TRUE(status.getHitEnchantList().empty());
}

// Each case alters one key of a valid record. Values that are the wrong type, out of int range
// (1e20 is rejected, not clamped), or a list with key "1" but no "0" all fail.
TEST(WeaponStatus, MalformedRecordsGiveNoStatus) {
    struct Case {
        const char* what;
        const char* key;
        json value;  // null removes the key
    };
    const Case cases[] = {
        {"missing name", "name", nullptr},
        {"missing charge time", "charge_time", nullptr},
        {"lore is a number", "lore", 3},
        {"damage is a string", "hit_damage", "12"},
        {"damage far outside int", "hit_damage", 1e20},
        {"damage is an array", "counter_damage", json::array({1})},
        {"enchant list is an array", "hit_enchant_list", json::array()},
        {"enchant index missing", "hit_enchant_list", {{"1", {{"name", "ice"}, {"level", 1}, {"time", 1}}}}},
        {"enchant without level", "counter_enchant_list", {{"0", {{"name", "ice"}, {"time", 1}}}}},
        {"enchant name not a string", "counter_enchant_list", {{"0", {{"name", 4}, {"level", 1}, {"time", 1}}}}},
    };
    for (const Case& c : cases) {
        json r = record();
        if (c.value.is_null())
            r.erase(c.key);
        else
            r[c.key] = c.value;
        obj::GOWeaponStatus status;
        // The status is seeded beforehand so the checks below show that a failed generate writes
        // nothing: the name stays "kept" and the hit list stays empty, even though the record
        // lists two hit enchants.
        status.setName("kept");
        EXPECT_FALSE(obj::GOWeaponStatusGenerator::generate(status, r)) << c.what;
        EXPECT_EQ(status.getName(), "kept") << c.what;
        EXPECT_TRUE(status.getHitEnchantList().empty()) << c.what;
    }
    // A record that is not an object, whether an array or null, is rejected outright.
    obj::GOWeaponStatus status;
    EXPECT_FALSE(obj::GOWeaponStatusGenerator::generate(status, json::array()));
    EXPECT_FALSE(obj::GOWeaponStatusGenerator::generate(status, nullptr));
}

TEST(WeaponStatus, EverySampleWeaponReadsAndItsEnchantsNameStates) {
    // Each top-level entry of the sample weapon list is one weapon record, keyed by an id that is
    // reported on failure.
    const json list = json::parse(tools::sampleTextFiles()["/json_data/weapon_list.json"]);
    ASSERT_FALSE(list.empty());
    int hitEnchants = 0, counterEnchants = 0;
    for (const auto& [key, value] : list.items()) {
        obj::GOWeaponStatus status;
        EXPECT_TRUE(obj::GOWeaponStatusGenerator::generate(status, value)) << key;
        hitEnchants += static_cast<int>(status.getHitEnchantList().size());
        counterEnchants += static_cast<int>(status.getCounterEnchantList().size());
    }
    // The totals are checked so that the sample data covers both the hit and counter enchant
    // lists.
    EXPECT_GT(hitEnchants, 0);
    EXPECT_GT(counterEnchants, 0);
}

// corners takes half the width and half the height (integer halves), multiplies each by size and
// by 0.5, and truncates the results to e and f. At angle 0 and 2D, the corners run (x+e, y-f),
// (x+e, y+f), (x-e, y+f), (x-e, y-f).
TEST(WeaponPolygon, CornersFollowThePictureSizeAngleAndMode) {
    const std::vector<Vec3> none(4);
    // 64 x 128 at (100, 200), angle 0, size 1, 2D: e = 16, f = 32.
    auto c = obj::GOWeapon::corners(Vec3(100, 200, 7), 0.0f, 1.0f, 64, 128, true, none);
    // 100 + 16 = 116 and 200 - 32 = 168. In 2D the z of 7 becomes 0.
    expectCorner(c[0], 116, 168, 0);
    expectCorner(c[1], 116, 232, 0);
    expectCorner(c[2], 84, 232, 0);
    expectCorner(c[3], 84, 168, 0);
    // Size 0.5: e = 8, f = 16.
    c = obj::GOWeapon::corners(Vec3(100, 200, 0), 0.0f, 0.5f, 64, 128, true, none);
    // 100 + 8 = 108 and 200 - 16 = 184.
    expectCorner(c[0], 108, 184, 0);
    expectCorner(c[2], 92, 216, 0);
    // An odd width of 65: the half width is 32, so e = 16 again.
    c = obj::GOWeapon::corners(Vec3(100, 200, 0), 0.0f, 1.0f, 65, 128, true, none);
    expectCorner(c[0], 116, 168, 0);
    // Truncation of e and f: 66 x 130 at size 0.5 gives 33 * 0.25 -> 8 and 65 * 0.25 -> 16.
    c = obj::GOWeapon::corners(Vec3(0, 0, 0), 0.0f, 0.5f, 66, 130, true, none);
    // 33 * 0.5 * 0.5 = 8.25 truncates to 8, and 65 * 0.25 = 16.25 truncates to 16.
    expectCorner(c[0], 8, -16, 0);
    // 3D: y stays at the weapon's y; the length runs along z.
    c = obj::GOWeapon::corners(Vec3(100, 50, 200), 0.0f, 1.0f, 64, 128, false, none);
    // 200 - 32 = 168 on z, while y keeps the weapon's 50.
    expectCorner(c[0], 116, 50, 168);
    expectCorner(c[1], 116, 50, 232);
    expectCorner(c[2], 84, 50, 232);
    expectCorner(c[3], 84, 50, 168);
    // A quarter turn lays the length along x.
    c = obj::GOWeapon::corners(Vec3(0, 0, 0), static_cast<float>(M_PI / 2), 1.0f, 64, 128, true, none);
    // The unturned corner (16, -32) is rotated by +90° as (x cos - y sin, x sin + y cos), which
    // gives (32, 16).
    expectCorner(c[0], 32, 16, 0);
    expectCorner(c[2], -32, -16, 0);
}

TEST(WeaponPolygon, ActivateAndResetClearTheWindows) {
    GameMasterHandler handler(std::make_shared<res::ResourceLoader>());
    obj::GOWeapon weapon(&handler);
    weapon.setHitActive(true);
    weapon.setSwingActive(true);
    weapon.setCounterActive(true);
    // activate clears all three window flags set just before it.
    weapon.activate();
    EXPECT_TRUE(weapon.isActive());
    EXPECT_FALSE(weapon.isHitActive() || weapon.isCounterActive() || weapon.isSwingActive());
    weapon.setPosition(Vec3(10, 20, 30));
    weapon.update();  // no picture: a zero-size polygon on the position
    // z stays 30 here, whereas a 2D polygon would put it at 0.
    expectCorner(weapon.getHitPolygon()[0], 10, 20, 30);
    weapon.reset();
    EXPECT_FALSE(weapon.isActive());
}
