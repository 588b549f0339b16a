/*
 * Tests the JSON data lists. A list's file is read when it loads and parsed on the first parse or
 * getParsed call, after which the text is gone and later parses change nothing. Text that is
 * malformed, whose top value is not an object, that overflows a number or that nests past 256
 * levels is logged with the parser's reason and leaves a null document marked unreadable. A
 * missing file is recorded in the failed-load list. release empties some list kinds and keeps
 * others, and weapon names go into a shared static list once per successful parse.
 */
#include <gtest/gtest.h>

#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "Resource/Data/WeaponData.h"
#include "Resource/ResourceFiles.h"
#include "TestSupport.h"
#include "ResourceTestUtil.h"

namespace {

using kwtest::loaded;

TEST(DataList, ParsesOnFirstUseAndClosesTheFile) {
    kwtest::ScratchDir dir;
    // CRLF line endings must parse like plain newlines.
    dir.write("resource/json_data/item_list.json", "{\"items\": [\r\n{\"name\": \"a\"}]}\r\n");
    auto items = loaded<res::ItemData>();
    // Loading alone does not parse: the document stays null until getParsed asks for it.
    EXPECT_TRUE(items->getDocument().is_null());
    EXPECT_EQ(items->getParsed()["items"][0]["name"], "a");
    // The file is closed: a second parse finds no text and changes nothing.
    items->parse();
    EXPECT_EQ(items->getDocument()["items"].size(), 1u);
}

// A list nested `levels` deep, as an object's member.
std::string nested(int levels) { return "{\"a\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}"; }

// Each bad list is reported with the parser's reason and the byte where it stopped.
TEST(DataList, BadListIsReportedWithWhyAndLeftEmpty) {
    const struct {
        std::string text, why;
    } cases[] = {
        {"{\"stage_event_list\": ", "unexpected end of input; expected '[', '{', or a literal (byte 23)"},
        {"[1, 2, 3]", "(its top value is array)"},
        {"42", "(its top value is number)"},
        {"{\"items\":[{\"id\":1e400}]}", "(number overflow parsing '1e400' (byte 21))"},
        {nested(257), "(nested deeper than 256 levels (byte 262))"},
        {nested(100'000), "(nested deeper than 256 levels (byte 262))"},
    };
    // Each case gets its own scratch directory and a fresh list, and the log is emptied just
    // before parse, so the checks see only this parse's lines.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        kwtest::ScratchDir dir;
        dir.write("resource/json_data/event_list.json", c.text);
        auto events = loaded<res::EventData>();
        kwlog::takeForTesting();
        events->parse();
        EXPECT_TRUE(events->getDocument().is_null());
        EXPECT_TRUE(events->isUnreadable());
        EXPECT_TRUE(kwlog::containsForTesting("data list ./resource/json_data/event_list.json is not a JSON object"));
        EXPECT_TRUE(kwlog::containsForTesting(c.why));
    }
}

// The bound counts arrays and objects only: brackets in strings and a list at the bound read.
TEST(DataList, ListsUpToTheNestingBoundRead) {
    // Two texts: exactly 256 levels, and a string holding 1000 '[' plus an escaped quote that must
    // not end it early. Each must match what the library's own parser makes of it.
    for (const std::string& text : {nested(256), std::string("{\"s\": \"") + std::string(1000, '[') + "\\\"]\"}"}) {
        kwtest::ScratchDir dir;
        dir.write("resource/json_data/event_list.json", text);
        auto events = loaded<res::EventData>();
        events->parse();
        EXPECT_FALSE(events->isUnreadable());
        EXPECT_EQ(events->getDocument().dump(), nlohmann::json::parse(text).dump());
    }
}

TEST(DataList, MissingListFileIsReportedAndGivesNoDocument) {
    kwtest::ScratchDir dir;
    res::files::clearFailedLoads();
    auto npcs = loaded<res::NpcData>();
    // Nothing was written to the scratch directory, so the load records its resource-relative path
    // as failed.
    ASSERT_EQ(res::files::failedLoads(), std::vector<std::string>{"/json_data/npc_list.json"});
    EXPECT_TRUE(npcs->getParsed().is_null());
    // The second call finds no text either and stays null without another failure.
    EXPECT_TRUE(npcs->getParsed().is_null());
    res::files::clearFailedLoads();
}

TEST(DataList, ReleaseEmptiesEventAndNpcDocumentsButKeepsItems) {
    kwtest::ScratchDir dir;
    for (const char* f : {"event_list", "npc_list", "item_list"})
        dir.write(std::string("resource/json_data/") + f + ".json", "{\"k\": 1}");
    auto events = loaded<res::EventData>();
    auto npcs = loaded<res::NpcData>();
    auto items = loaded<res::ItemData>();
    // The same parse-then-release sequence runs on all three lists so that only the class decides
    // what release empties.
    for (res::EventData* d : {events.get(), static_cast<res::EventData*>(npcs.get()), static_cast<res::EventData*>(items.get())}) {
        d->parse();
        d->release();
    }
    EXPECT_TRUE(events->getDocument().is_null());
    EXPECT_TRUE(npcs->getDocument().is_null());
    EXPECT_EQ(items->getDocument()["k"], 1);
}

TEST(DataList, WeaponNamesAreAddedOncePerSuccessfulParseInKeyOrder) {
    kwtest::ScratchDir dir;
    dir.write("resource/json_data/weapon_list.json", "{\"zeta\": {}, \"alpha\": {}, \"mid\": {}}");
    dir.write("resource/json_data/weapon_random_status_table.json",
              "{\"damage\": [1], \"counter_damage\": [2], \"charge_time\": [3]}");
    auto& names = res::WeaponData::getWeaponNames();
    // The name list is static and outlives each list object, so it is cleared before and after the
    // test.
    names.clear();
    auto weapons = loaded<res::WeaponData>();
    weapons->parse();
    // Names come out sorted, not in the file's order.
    EXPECT_EQ(names, (std::vector<std::string>{"alpha", "mid", "zeta"}));
    EXPECT_EQ(weapons->getTable()["charge_time"][0], 3);
    // Its text is gone after the first parse, so the names are not added twice.
    weapons->parse();  // files are closed now: nothing more is added
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(weapons->getList().size(), 3u);
    names.clear();
}

}  // namespace
