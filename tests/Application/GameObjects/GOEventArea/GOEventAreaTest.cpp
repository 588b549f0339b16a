/*
 * Tests reading and writing an event area record as JSON. The tests cover the defaults, a full
 * round trip that keeps float and integer kinds, the loose coercion of numbers and booleans, and
 * the refusal of malformed records without changing the area. They also cover the static builder,
 * every shipped sample record, and the ground square's corners and visibility rules. record() is
 * the reference record shared by the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "SampleText.h"

namespace {

using nlohmann::json;

// Holds all nine keys; script_path_list is an object keyed by consecutive index strings starting
// at "0".
json record() {
    return json::parse(R"({
        "id": 3,
        "position": {"x": 120.5, "y": 0, "z": -40},
        "is_once_trigger": true,
        "is_loop_script_id": false,
        "unlock_story_number": 2,
        "cooldown": 90,
        "area_range": 300,
        "ground_type": 2,
        "script_path_list": {"0": "camp_a", "1": "camp_b"}
    })");
}

TEST(GOEventArea, NewAreaDefaults) {
    GameMasterHandler handler(nullptr);
    obj::GOEventArea area(&handler, nullptr);
    EXPECT_EQ(area.getUnlockStoryNumber(), -1);
    EXPECT_EQ(area.getAreaRange(), 1000.0f);
    EXPECT_EQ(area.getGround()->getIndex(), 0);
    EXPECT_FALSE(area.isRunning());
    EXPECT_TRUE(area.getScriptPathList().empty());
}

TEST(GOEventArea, RecordRoundTrip) {
    GameMasterHandler handler(nullptr);
    obj::GOEventArea area(&handler, nullptr);
    ASSERT_TRUE(area.fromJson(record()));
    EXPECT_EQ(area.getId(), 3);
    EXPECT_TRUE(LibHelper::equals(area.getPosition(), Vec3(120.5f, 0.0f, -40.0f)));
    EXPECT_TRUE(area.isOnceTrigger());
    EXPECT_FALSE(area.isLoopScriptId());
    EXPECT_EQ(area.getUnlockStoryNumber(), 2);
    EXPECT_EQ(area.getCooldown(), 90);
    EXPECT_EQ(area.getAreaRange(), 300.0f);
    EXPECT_EQ(area.getGround()->getIndex(), 2);
    EXPECT_EQ(area.getScriptPathList(), (std::vector<std::string>{"camp_a", "camp_b"}));

    const json out = area.toJson();
    // The written record must equal the one read, with floats written with a decimal point
    // ("300.0") and ids and ground types kept as integers, so a saved file keeps its number kinds.
    EXPECT_EQ(out, record());
    EXPECT_TRUE(out["area_range"].is_number_float());
    EXPECT_EQ(out["area_range"].dump(), "300.0");
    EXPECT_TRUE(out["position"]["y"].is_number_float());
    EXPECT_TRUE(out["id"].is_number_integer());
    EXPECT_TRUE(out["ground_type"].is_number_integer());

    // A ground type of -1 shows no picture and reads back as 0.
    json hidden = record();
    hidden["ground_type"] = -1;
    hidden["script_path_list"] = json::object();
    ASSERT_TRUE(area.fromJson(hidden));
    EXPECT_EQ(area.toJson()["ground_type"], 0);
    // {} empties a list that had paths.
    EXPECT_TRUE(area.getScriptPathList().empty());
    EXPECT_EQ(area.toJson()["script_path_list"], json::object());
}

TEST(GOEventArea, IntsTakeNumbersAndBooleansFlagsOnlyBooleans) {
    GameMasterHandler handler(nullptr);
    obj::GOEventArea area(&handler, nullptr);
    json r = record();
    // Integer and float fields accept booleans as 1 and 0 and truncate doubles toward zero: true
    // gives 1, 2.9 gives 2, -1.9 gives -1 and false gives 0.0. Boolean flags, by contrast, refuse
    // numbers (see "flag as number" below).
    r["id"] = true;
    r["cooldown"] = 2.9;
    r["unlock_story_number"] = -1.9;
    r["area_range"] = false;
    r["position"]["x"] = true;
    ASSERT_TRUE(area.fromJson(r));
    EXPECT_EQ(area.getId(), 1);
    EXPECT_EQ(area.getCooldown(), 2);
    EXPECT_EQ(area.getUnlockStoryNumber(), -1);
    EXPECT_EQ(area.getAreaRange(), 0.0f);
    EXPECT_EQ(area.getX(), 1.0f);
}

TEST(GOEventArea, MalformedRecordsAreRefusedAndChangeNothing) {
    struct Case {
        const char* what;
        json (*make)();
    };
    // Each case breaks the root or a single key of the reference record, and fromJson must return
    // false for every one of them.
    const Case cases[] = {
        {"not an object", [] { return json::array({1, 2}); }},
        {"null", [] { return json(); }},
        {"no id", [] { json r = record(); r.erase("id"); return r; }},
        {"id as text", [] { json r = record(); r["id"] = "3"; return r; }},
        {"id past int", [] { json r = record(); r["id"] = 1e20; return r; }},
        {"huge unsigned id", [] { json r = record(); r["id"] = 4294967296u; return r; }},
        {"no position", [] { json r = record(); r.erase("position"); return r; }},
        {"position as list", [] { json r = record(); r["position"] = json::array({1, 2, 3}); return r; }},
        {"no z", [] { json r = record(); r["position"].erase("z"); return r; }},
        {"x as text", [] { json r = record(); r["position"]["x"] = "1"; return r; }},
        {"x past float", [] { json r = record(); r["position"]["x"] = 1e300; return r; }},
        {"flag as number", [] { json r = record(); r["is_once_trigger"] = 1; return r; }},
        {"no loop flag", [] { json r = record(); r.erase("is_loop_script_id"); return r; }},
        {"story as null", [] { json r = record(); r["unlock_story_number"] = nullptr; return r; }},
        {"no cooldown", [] { json r = record(); r.erase("cooldown"); return r; }},
        {"range as object", [] { json r = record(); r["area_range"] = json::object(); return r; }},
        {"no ground", [] { json r = record(); r.erase("ground_type"); return r; }},
        {"no list", [] { json r = record(); r.erase("script_path_list"); return r; }},
        {"list as array", [] { json r = record(); r["script_path_list"] = json::array({"a"}); return r; }},
        {"list with a gap", [] { json r = record(); r["script_path_list"] = {{"0", "a"}, {"2", "b"}}; return r; }},
        {"path as number", [] { json r = record(); r["script_path_list"]["1"] = 5; return r; }},
        {"bad text bytes", [] { json r = record(); r["id"] = std::string("\xff\xfe"); return r; }},
    };
    GameMasterHandler handler(nullptr);
    obj::GOEventArea area(&handler, nullptr);
    json before = record();
    before["script_path_list"] = {{"0", "kept"}};
    // The area first holds a one-path list; after each refused record toJson must still equal
    // this, which shows that a failed read changes nothing, including the list.
    ASSERT_TRUE(area.fromJson(before));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(area.fromJson(c.make()));
        EXPECT_EQ(area.toJson(), before);
    }
}

TEST(GOEventArea, MakeJsonBuildsTheSameNineKeys) {
    // The arguments are in the order id, position, once-trigger, loop, unlock story, cooldown,
    // range, ground type and paths.
    const json made = obj::GOEventArea::makeJson(3, Vec3(120.5f, 0.0f, -40.0f), true, false, 2, 90, 300.0f, 2,
                                                 {"camp_a", "camp_b"});
    EXPECT_EQ(made, record());
    EXPECT_EQ(made.size(), 9u);
}

TEST(GOEventArea, EverySampleRecordReadsBackEqual) {
    // Each record of each stage in the shipped event list must read and then write back unchanged;
    // each record gets a fresh handler and area.
    const json doc = json::parse(tools::sampleTextFiles().at("/json_data/event_list.json"));
    int records = 0;
    for (const auto& stage : doc.at("stage_event_list")) {
        for (const auto& r : stage.at("event_list")) {
            GameMasterHandler handler(nullptr);
            obj::GOEventArea area(&handler, nullptr);
            SCOPED_TRACE(r.dump());
            ASSERT_TRUE(area.fromJson(r));
            EXPECT_EQ(area.toJson(), r);
            ++records;
        }
    }
    EXPECT_GT(records, 0);
}

TEST(GOEventGround, CornersAtAngleZeroMakeASquareAroundTheArea) {
    GameMasterHandler handler(nullptr);
    obj::GOEventArea area(&handler, nullptr);
    json r = record();
    r["position"] = {{"x", 100.0}, {"y", 7.0}, {"z", 200.0}};
    r["area_range"] = 50.0;
    ASSERT_TRUE(area.fromJson(r));
    area.activate();
    area.update();
    // With range 50 around x 100 and z 200, the corners are x±50 and z±50, taken in the order
    // (+,+), (−,+), (−,−), (+,−); y is fixed at 1, not the area's 7.
    const float expected[4][2] = {{150, 250}, {50, 250}, {50, 150}, {150, 150}};
    const auto& corners = area.getGround()->getCorners();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(corners[static_cast<std::size_t>(i)].x, expected[i][0], 1e-3);
        EXPECT_EQ(corners[static_cast<std::size_t>(i)].y, 1.0f);
        EXPECT_NEAR(corners[static_cast<std::size_t>(i)].z, expected[i][1], 1e-3);
    }
    // A quarter turn moves each corner on to the next one's place.
    area.getGround()->setAngle(static_cast<float>(std::numbers::pi / 2));
    area.update();
    EXPECT_NEAR(corners[0].x, 50.0f, 1e-3);
    EXPECT_NEAR(corners[0].z, 250.0f, 1e-3);
}

TEST(GOEventGround, ShownOnlyWhenActiveIn3DAndTheStoryHasReachedIt) {
    GameMasterHandler handler(nullptr);
    obj::GOEventArea area(&handler, nullptr);
    json r = record();
    r["unlock_story_number"] = 2;
    ASSERT_TRUE(area.fromJson(r));
    const auto& ground = *area.getGround();
    struct Case {
        bool active, mode2D;
        int story;
        bool shown;
    };
    // The ground shows only when all three conditions hold: the area is active, the mode is 3D,
    // and the story is at least the unlock story 2. Each failing case breaks exactly one of these.
    const Case cases[] = {{true, false, 2, true},  {true, false, 5, true},  {true, false, 1, false},
                          {true, true, 2, false},  {false, false, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.active << c.mode2D << c.story);
        // Both resets return the area and its ground to inactive, so no case inherits the one
        // before.
        area.reset();
        area.getGround()->reset();
        if (c.active) area.activate();
        handler.set2DMode(c.mode2D);
        handler.setStoryNumber(c.story);
        EXPECT_EQ(ground.isDrawn(), c.shown);
    }
}

}  // namespace
