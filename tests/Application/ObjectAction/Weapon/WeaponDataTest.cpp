/*
 * Checks the weapon actions against the WeaponScene fixture's scratch weapon list and random
 * table: lookup by name, the boss statuses by kind, gifts to a player type and the random bonus
 * draw. Each fixture test builds a fresh set of actions in SetUp, and TearDown restores the random
 * source, so a stubbed random function never reaches the next test. The last test runs without the
 * fixture, so it resets the random source itself.
 */
#include <gtest/gtest.h>

#include "Common/Log.h"
#include "WeaponScene.h"

namespace {

using weapontest::WeaponScene;

TEST_F(WeaponScene, DataHoldsEveryReadableWeaponByName) {
    // "around" comes from record("around", 0, 0), so its hit damage is the default 10.
    const auto around = data->getWeaponStatus("around");
    ASSERT_TRUE(around.has_value());
    EXPECT_EQ(around->getName(), "around");
    EXPECT_EQ(around->getHitDamage(), 10);
    EXPECT_FALSE(data->getWeaponStatus("nothing").has_value());
    // The "broken" key holds only a name, and the reader rejects it instead of storing a
    // half-filled status.
    EXPECT_FALSE(data->getWeaponStatus("broken").has_value()) << "a rejected record is skipped";
    // The default list has 12 keys, and dropping the rejected "broken" leaves 11 names.
    EXPECT_EQ(data->getNames().size(), 11u);
    // A copy: changing it leaves the table alone.
    auto copy = *around;
    // getWeaponStatus hands back a value, so editing it must not reach the stored table, as the
    // next check shows.
    copy.setHitDamage(99);
    EXPECT_EQ(data->getWeaponStatus("around")->getHitDamage(), 10);
}

// Statuses are indexed by boss kind, 9 in all. Only the azuma_sword record is named "a", so kinds
// 7 and 8 both resolve to it. Kind 2's move pattern 2 matches the matsuba record, which is the
// only one with pattern 2.
TEST_F(WeaponScene, BossStatusesByKindWithKinds7And8Sharing) {
    const auto& statuses = bossWeapons->getStatuses();
    ASSERT_EQ(statuses.size(), 9u);
    for (const auto& s : statuses) ASSERT_TRUE(s);
    EXPECT_EQ(statuses[0]->getName(), "s");
    EXPECT_EQ(statuses[7]->getName(), "a");
    EXPECT_EQ(statuses[8]->getName(), "a");
    EXPECT_EQ(statuses[2]->getMovePattern(), 2);
    EXPECT_EQ(bossWeapons->getBossWeapons().size(), 5u);
}

// Builds from a list holding only shizuku. The first takeForTesting call drains earlier log lines,
// so the test only counts lines written by this build.
class MissingBossKey : public WeaponScene {
protected:
    void SetUp() override {
        kwlog::takeForTesting();
        build(std::string("{\"shizuku\": ") + weapontest::record("s", 1, 0) + "}", weapontest::defaultTable());
    }
};

// Eight kinds lack their record, yet the test expects exactly one log line naming momono_sword.
// The boss summoned with arguments 0 and 3 is expected to get no weapon even after an update.
TEST_F(MissingBossKey, AKindWithoutItsKeyGetsNoWeaponAndOneLine) {
    const auto& statuses = bossWeapons->getStatuses();
    EXPECT_TRUE(statuses[0]);
    int lines = 0;
    for (const auto& line : kwlog::takeForTesting())
        if (line.text.find("momono_sword") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1);
    for (std::size_t kind = 1; kind < 9; ++kind) EXPECT_FALSE(statuses[kind]) << kind;
    bosses->summonBoss(0, 3);
    attack->setState(2);
    bossWeapons->summonWeapon(0);
    bossWeapons->update();
    EXPECT_FALSE(bossWeapons->isWeaponActive());
}

TEST_F(WeaponScene, GiftsRespectTypeCapAndName) {
    // Player type 1's saved list in the dictionary, which is a different list from the controlled
    // character's collected().
    auto& azumaList = *dictionary->getPlayers()[1]->getSavedWeaponList();
    give->giveWeaponTo(1, "around", false);
    EXPECT_EQ(azumaList.getWeapons().size(), 1u);
    // Types -1 and 2 are out of range, the name "nothing" is unknown and "broken" was rejected, so
    // none of these four gifts adds anything.
    for (int type : {-1, 2}) give->giveWeaponTo(type, "around", false);
    give->giveWeaponTo(1, "nothing", false);
    give->giveWeaponTo(1, "broken", false);
    EXPECT_EQ(azumaList.getWeapons().size(), 1u);
    // Gifts to a player type never land in the controlled character's own list.
    EXPECT_EQ(collected().getWeapons().size(), 0u);
    while (azumaList.getWeapons().size() < 64) give->giveWeaponTo(1, "giant", false);
    give->giveWeaponTo(1, "around", false);
    EXPECT_EQ(azumaList.getWeapons().size(), 64u);
    EXPECT_EQ(azumaList.getWeapons().back().getName(), "giant");
}

// The stub answers damagePick when asked for 1, chargePick when asked for 2, and 0 otherwise. For
// example, case {1, 2} adds damage[1]=5 to 10 for 15, counter[0]=1 to 5 for 6, and charge[2]=10 to
// 20 for 30.
TEST_F(WeaponScene, RandomBonusDrawsOneIndexPerArray) {
    // Table: damage [0, 5], counter_damage [1], charge_time [-10, 0, 10]; base 10, 5, 20.
    struct Case {
        int damagePick, chargePick, hit, counter, charge;
    } cases[] = {{0, 0, 10, 6, 10}, {1, 1, 15, 6, 20}, {1, 2, 15, 6, 30}};
    for (const Case& c : cases) {
        std::vector<int> asked;
        LibHelper::setRandomFreshForTesting([&](int n) {
            asked.push_back(n);
            return n == 1 ? c.damagePick : n == 2 ? c.chargePick : 0;
        });
        collected().getWeapons().clear();
        give->giveWeapon("around", true);
        ASSERT_EQ(collected().getWeapons().size(), 1u);
        const auto& w = collected().getWeapons()[0];
        EXPECT_EQ(w.getHitDamage(), c.hit);
        EXPECT_EQ(w.getCounterDamage(), c.counter);
        EXPECT_EQ(w.getChargeTime(), c.charge);
        // Each array asks the random source once, with its highest index: 2 entries give 1, 1
        // gives 0 and 3 give 2.
        EXPECT_EQ(asked, (std::vector<int>{1, 0, 2})) << "0..count-1 per array, in order";
    }
    collected().getWeapons().clear();
    give->giveWeapon("around", false);
    EXPECT_EQ(collected().getWeapons()[0].getChargeTime(), 20) << "no bonus without the flag";
}

// Applying -10 clamps hit damage 3 and counter damage 2 to 0, and clamps charge time 5 to 1. A
// field whose array is empty or holds no number keeps its value, even when that value is below
// those floors.
TEST(RandomBonus, ClampsWhatItChangesAndSkipsEmptyArrays) {
    LibHelper::setRandomFreshForTesting([](int) { return 0; });
    obj::GOWeaponStatus s;
    s.setHitDamage(3);
    s.setCounterDamage(2);
    s.setChargeTime(5);
    act::GiveWeaponAction::applyRandomBonus(
        s, nlohmann::json::parse(R"({"damage": [-10], "counter_damage": [-10], "charge_time": [-10]})"));
    EXPECT_EQ(s.getHitDamage(), 0);
    EXPECT_EQ(s.getCounterDamage(), 0);
    EXPECT_EQ(s.getChargeTime(), 1);
    obj::GOWeaponStatus t;
    t.setHitDamage(-4);
    t.setChargeTime(0);
    act::GiveWeaponAction::applyRandomBonus(t, nlohmann::json::parse(R"({"damage": [], "charge_time": ["x"]})"));
    EXPECT_EQ(t.getHitDamage(), -4) << "an empty array leaves its field alone";
    EXPECT_EQ(t.getChargeTime(), 0);
    // Reset here by hand, since this test has no fixture TearDown to do it.
    LibHelper::resetRandomFreshForTesting();
}

}  // namespace
