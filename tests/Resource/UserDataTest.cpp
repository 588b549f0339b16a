/*
 * Checks the user data files (configuration, global progress and play slots): where they are
 * stored, how they are scrambled, how they round-trip, and what happens when a file is missing,
 * damaged, unreadable or cannot be moved. Each case works in its own ScratchDir and writes files
 * in their stored form with stored(). It reads them through a fresh resource from loaded<T>(), so
 * every read goes through init and load. A damaged file yields the defaults and is renamed to
 * name.bad, or name.1.bad when that exists, with the reason logged. A file that cannot be moved or
 * read stays where it is and is reported.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

#include "Common/DebugSwitch.h"
#include "Resource/UserData/ConfigData.h"
#include "Resource/UserData/GlobalData.h"
#include "Resource/UserData/PlayData.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "ResourceTestUtil.h"

namespace {

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A document's file as the build stores it: scrambled, or plain with the debug switch.
std::string stored(const std::string& text) { return debugSwitch() ? text : res::SaveData::scramble(text); }
// The path comes from the library, so it follows the debug switch: ./userdata/config.dat, or
// ./userdata/debug/config.dat with the switch on.
std::filesystem::path fileOf(const std::string& name) { return LibHelper::userDataPath(name); }
std::filesystem::path badFileOf(const std::string& name) {
    std::string p = LibHelper::userDataPath(name);
    return p.replace(p.size() - 4, 4, ".bad");
}

using kwtest::loaded;

// On 40 equal bytes the output repeats with a period of 15. Bytes 0–14 equal bytes 15–29, and
// bytes 0–9 equal bytes 30–39.
TEST(UserData, ScrambleIsItsOwnInverseAndRepeatsTheKeyEvery15Bytes) {
    const std::string text(40, 'a');
    const std::string once = res::SaveData::scramble(text);
    EXPECT_NE(once, text);
    EXPECT_EQ(res::SaveData::scramble(once), text);
    EXPECT_EQ(once.substr(0, 15), once.substr(15, 15));
    EXPECT_EQ(once.substr(0, 10), once.substr(30, 10));
}

TEST(UserData, NoHexDumpOnStandardOutputOutsideDebug) {
    kwtest::DebugSwitchScope off(false);
    testing::internal::CaptureStdout();
    res::SaveData::scramble("{\"bgm_vol\": 10}");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(UserData, WithNoFilesEverythingHasItsDefaults) {
    kwtest::ScratchDir dir;
    EXPECT_TRUE(loaded<res::ConfigData>()->getDocument().is_null());
    auto global = loaded<res::GlobalData>();
    // to_string prints bit 9 first, so by default bit 9 is clear and bits 0–8 are set.
    EXPECT_EQ(global->getInfo()->unlock_help_list.to_string(), "0111111111");
    for (const auto& s : global->getInfo()->score_data_list) {
        EXPECT_FALSE(s.is_saved);
        EXPECT_EQ(s.date, "");
        EXPECT_EQ(s.total_score, 0u);
    }
    auto play = loaded<res::PlayData>();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(play->getSlot(i).is_null());
    // Loading with no files writes nothing back; not even the userdata folder is created.
    EXPECT_FALSE(std::filesystem::exists("userdata"));
}

// Scrambled in userdata/ as the game saves; plain in userdata/debug/ under the debug switch.
TEST(UserData, ConfigurationRoundTripsThroughItsFileWithTheSwitchOffAndOn) {
    const nlohmann::json doc = {{"bgm_vol", 40},    {"se_vol", 70},        {"window_size", 2},
                                {"enable_post_effect", 1}, {"key_config", {{"z", 3}, {"esc", 9}}}};
    // Both switch settings run, each in its own scratch folder, so the plain and scrambled files
    // never meet.
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        kwtest::DebugSwitchScope debug(on);
        kwtest::ScratchDir dir;
        EXPECT_EQ(fileOf("config"), on ? "./userdata/debug/config.dat" : "./userdata/config.dat");
        auto config = loaded<res::ConfigData>();
        ASSERT_TRUE(config->save(doc));
        EXPECT_TRUE(config->getDocument().is_null());  // save does not replace the document

        const std::string bytes = readFile(fileOf("config"));
        // The file holds the dump indented by 4 spaces, plain with the switch on and scrambled
        // with it off. Only in the plain file can "bgm_vol" be found.
        EXPECT_EQ(bytes, on ? doc.dump(4) : res::SaveData::scramble(doc.dump(4)));
        EXPECT_EQ(bytes.find("bgm_vol") == std::string::npos, !on);
        EXPECT_EQ(loaded<res::ConfigData>()->getDocument(), doc);
    }
}

TEST(UserData, GlobalProgressRoundTrips) {
    kwtest::ScratchDir dir;
    auto global = loaded<res::GlobalData>();
    global->getInfo()->unlock_help_list.set(9);
    global->getInfo()->unlock_help_list.reset(2);
    // 4294967295 is the largest 32-bit unsigned value; the round trip must return it unchanged.
    global->getInfo()->score_data_list[3] = {true, "2024/01/02 03:04", 4294967295u};
    ASSERT_TRUE(global->save());

    auto again = loaded<res::GlobalData>();
    EXPECT_EQ(again->getInfo()->unlock_help_list, global->getInfo()->unlock_help_list);
    const auto& e = again->getInfo()->score_data_list[3];
    EXPECT_TRUE(e.is_saved);
    EXPECT_EQ(e.date, "2024/01/02 03:04");
    EXPECT_EQ(e.total_score, 4294967295u);
    // Comparing whole JSON forms also covers the entries not checked one by one.
    EXPECT_EQ(again->getInfo()->toJson(), global->getInfo()->toJson());
}

TEST(UserData, PartialGlobalDocumentKeepsTheOtherDefaults) {
    kwtest::ScratchDir dir;
    const nlohmann::json doc = {{"unlock_help_list", {{"0", false}, {"1", false}, {"2", false}}}};
    dir.write(fileOf("global").string(), stored(doc.dump(4)));
    auto global = loaded<res::GlobalData>();
    // Keys "0", "1" and "2" clear bits 0–2, and the unnamed bits keep their defaults: 0111111111
    // becomes 0111111000.
    EXPECT_EQ(global->getInfo()->unlock_help_list.to_string(), "0111111000");
    EXPECT_FALSE(global->getInfo()->score_data_list[0].is_saved);
    // A partial but well-formed document is not damage, so no .bad file appears.
    EXPECT_FALSE(std::filesystem::exists(badFileOf("global")));
}

// The smallest play document the game reads back.
nlohmann::json wholePlayDocument() {
    return {{"date", "2025/02/03 09:05"},
            {"stage_id", 3},
            {"story_number", 0},
            {"difficulty", 0},
            {"player",
             {{"type", 0},
              {"position", {{"x", 1.5}, {"y", 0.0}, {"z", -2.0}}},
              {"status", nlohmann::json::object()},
              {"point", 52},
              {"stock_items", nlohmann::json::object()},
              {"unlocked_type", {{"0", 0}}},
              {"using_weapon_index", nlohmann::json::object()},
              {"collect_weapons", nlohmann::json::object()}}},
            {"event_data", nlohmann::json::object()},
            {"npc_data", nlohmann::json::object()}};
}

TEST(UserData, PlaySlotSavedIsVisibleAtOnceAndReadBack) {
    kwtest::ScratchDir dir;
    auto play = loaded<res::PlayData>();
    const nlohmann::json doc = wholePlayDocument();
    ASSERT_TRUE(play->save(doc, 1));
    EXPECT_EQ(play->getSlot(1), doc);
    // Slots run from 0 to 2, so slot 3 is refused and no file is written for it.
    EXPECT_FALSE(play->save(doc, 3));
    EXPECT_FALSE(std::filesystem::exists(fileOf("play_3")));

    auto again = loaded<res::PlayData>();
    EXPECT_TRUE(again->getSlot(0).is_null());
    EXPECT_EQ(again->getSlot(1), doc);
    // isDamaged separates a slot whose file was bad from one that has no file, though both read as
    // null.
    EXPECT_FALSE(again->isDamaged(1));
    EXPECT_TRUE(again->getSlot(2).is_null());
    EXPECT_FALSE(again->isDamaged(2));
}

// A file that does not parse, or has the wrong shape, gives the defaults and
// is moved aside to <name>.bad.
TEST(UserData, DamagedFileGivesDefaultsAndIsMovedAside) {
    struct Case {
        const char* name;
        std::string text;
        bool scrambled;
    };
    // Every case must read as damaged. The cases include bad syntax, a plain file where a
    // scrambled one is expected, a wrong top-level type and wrong value types. Others have a help
    // flag of 1 instead of a boolean, a negative score, a score entry without its date, and play
    // documents missing what the game reads.
    const Case cases[] = {
        {"config", "{\"bgm_vol\": 40", true},
        {"config", "{\"bgm_vol\": 40}", false},  // plain text is noise once unscrambled
        {"config", "[1, 2]", true},
        {"config", "{\"bgm_vol\": \"loud\"}", true},
        {"config", "{\"key_config\": 5}", true},
        {"global", "{\"unlock_help_list\": {\"0\": 1}}", true},
        {"global", "{\"unlock_help_list\": {\"1\": true}}", true},
        {"global", "{\"score_data_list\": {\"0\": {\"is_saved\": true, \"date\": \"x\", \"total_score\": -5}}}", true},
        {"global", "{\"score_data_list\": {\"0\": {\"is_saved\": true, \"total_score\": 5}}}", true},
        {"play_1", "\"a text\"", true},
        {"play_1", "{\"stage_id\": 3, \"name\": \"ミラ\"}", true},  // lacks what the game reads
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.scrambled && debugSwitch()) continue;  // plain files are what the debug switch reads
        kwtest::ScratchDir dir;
        // Unscrambled cases are written as they stand, which is noise once the loader unscrambles
        // it.
        const std::string bytes = c.scrambled ? stored(c.text) : c.text;
        dir.write(fileOf(c.name).string(), bytes);
        if (std::string(c.name) == "config") {
            EXPECT_TRUE(loaded<res::ConfigData>()->getDocument().is_null());
        } else if (std::string(c.name) == "global") {
            EXPECT_EQ(loaded<res::GlobalData>()->getInfo()->toJson(), res::GrobalDataInfo().toJson());
        } else {
            auto play = loaded<res::PlayData>();
            EXPECT_TRUE(play->getSlot(1).is_null());
            EXPECT_TRUE(play->isDamaged(1));
        }
        // The .bad copy holds exactly the bytes that were on disk, and the original name is gone.
        EXPECT_EQ(readFile(badFileOf(c.name)), bytes);
        EXPECT_FALSE(std::filesystem::exists(fileOf(c.name)));
    }
}

// The warning says what is wrong: the parser's reason and byte, or the nesting bound, which
// a file nested far deeper meets before its levels are built.
TEST(UserData, ADamagedFileIsReportedWithWhy) {
    // After the 12-byte prefix come 100000 opening brackets. The 256-level bound is met at byte
    // 268, which is 12 + 256, long before the closing brackets are reached.
    const std::string deep = "{\"bgm_vol\": " + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const struct {
        const char* name;
        std::string text, why;
    } cases[] = {
        {"config", "{\"bgm_vol\": 40", "(parse error at line 1, column 15: syntax error while parsing object"},
        {"config", "{\"bgm_vol\": 1e999}", "(number overflow parsing '1e999' (byte 17))"},
        {"config", deep, "(nested deeper than 256 levels (byte 268))"},
        {"global", deep, "(nested deeper than 256 levels (byte 268))"},
        {"play_1", deep, "(nested deeper than 256 levels (byte 268))"},
        {"config", "[1, 2]", "(not the values the game keeps there)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        kwtest::ScratchDir dir;
        dir.write(fileOf(c.name).string(), stored(c.text));
        // Drains earlier log text so that only this load's messages are searched.
        kwtest::takeLogText();
        if (std::string(c.name) == "config") {
            EXPECT_TRUE(loaded<res::ConfigData>()->getDocument().is_null());
        } else if (std::string(c.name) == "global") {
            EXPECT_EQ(loaded<res::GlobalData>()->getInfo()->toJson(), res::GrobalDataInfo().toJson());
        } else {
            EXPECT_TRUE(loaded<res::PlayData>()->isDamaged(1));
        }
        const std::string log = kwtest::takeLogText();
        EXPECT_NE(log.find(std::string("user data \"") + c.name + "\" is damaged; using defaults, moved to"),
                  std::string::npos) << log;
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
    }
}

// Warned once: the start after is quiet. A copy kept from before stays; the new one is numbered.
TEST(UserData, ADamagedFileIsMovedAsideOnceAndEarlierCopiesStay) {
    kwtest::ScratchDir dir;
    const std::string first = stored("{\"bgm_vol\": 40"), second = stored("[1, 2]");
    dir.write(fileOf("config").string(), first);
    kwtest::takeLogText();
    EXPECT_TRUE(loaded<res::ConfigData>()->getDocument().is_null());
    std::string log = kwtest::takeLogText();
    EXPECT_NE(log.find("user data \"config\" is damaged; using defaults, moved to ./userdata/config.bad"),
              std::string::npos) << log;
    // The first load moved the file aside, so the second start finds no file and logs nothing.
    EXPECT_TRUE(loaded<res::ConfigData>()->getDocument().is_null());
    EXPECT_EQ(kwtest::takeLogText(), "");

    dir.write(fileOf("config").string(), second);
    loaded<res::ConfigData>();
    log = kwtest::takeLogText();
    // config.bad already exists, so the second damaged file goes to config.1.bad and the first
    // copy keeps its bytes.
    EXPECT_NE(log.find("moved to ./userdata/config.1.bad"), std::string::npos) << log;
    EXPECT_EQ(readFile(badFileOf("config")), first);
    EXPECT_EQ(readFile("userdata/config.1.bad"), second);
}

// In a folder the game cannot write, the file stays, and each start says so. The check runs
// in a child that gives up root, which would write anyway.
TEST(UserDataDeathTest, ADamagedFileInAReadOnlyFolderStaysAndWarnsEachTime) {
    using std::filesystem::perms;
    kwtest::ScratchDir dir;
    const std::string bytes = stored("{\"bgm_vol\": 40");
    dir.write(fileOf("config").string(), bytes);
    const perms write = perms::owner_write | perms::group_write | perms::others_write;
    // With write permission removed from the userdata folder, the damaged file cannot be renamed.
    std::filesystem::permissions("userdata", write, std::filesystem::perm_options::remove);
    // The block runs in a forked child. Root ignores folder permissions, so the child first drops
    // to user and group 65534. Exit code 3, 4 or 5 shows which step failed; 0 means both starts
    // logged the warning.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::exit(3);
            kwtest::takeLogText();
            int warnings = 0;
            for (int start = 0; start < 2; ++start) {
                if (!loaded<res::ConfigData>()->getDocument().is_null()) std::exit(4);
                const std::string log = kwtest::takeLogText();
                if (log.find("it stays at ./userdata/config.dat (cannot move it aside: Permission denied)") !=
                    std::string::npos)
                    ++warnings;
            }
            std::exit(warnings == 2 ? 0 : 5);
        },
        testing::ExitedWithCode(0), "");
    // Owner write is restored after the child has run; the damaged file must still be in place
    // with its original bytes.
    std::filesystem::permissions("userdata", perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_EQ(readFile(fileOf("config")), bytes);
    EXPECT_FALSE(std::filesystem::exists(badFileOf("config")));
}

TEST(UserData, AFileThatIsNoRegularFileGivesTheDefaults) {
    // Each stands where config.dat belongs: start-up must neither stop nor hang on it.
    const std::function<void(const std::filesystem::path&)> makers[] = {
        [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "inside"); },
        [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
        [](const std::filesystem::path& p) {
            // A regular file made 1 GiB long stands beside the directory and the FIFO as a third
            // entry that must not be read as configuration.
            std::ofstream(p).put('x');
            std::filesystem::resize_file(p, std::uintmax_t(1) << 30);  // sparse, so cheap
        },
    };
    for (const auto& make : makers) {
        kwtest::ScratchDir dir;
        // The parent folder is created first so each maker can put its entry at config.dat.
        std::filesystem::create_directories(fileOf("config").parent_path());
        make(fileOf("config"));
        kwtest::takeLogText();
        EXPECT_TRUE(loaded<res::ConfigData>()->getDocument().is_null());
        const std::string log = kwtest::takeLogText();
        // Each kind is reported as "cannot read" with the path and a reason after the colon, and
        // no .bad copy is made.
        EXPECT_NE(log.find("cannot read " + fileOf("config").string() + ": "), std::string::npos) << log;
        EXPECT_FALSE(std::filesystem::exists(badFileOf("config")));  // nothing to keep
    }
}

}  // namespace
