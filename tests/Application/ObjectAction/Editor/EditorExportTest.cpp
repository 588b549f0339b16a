/*
 * Tests the shared stage-list export. The export reads the loaded event document, replaces one
 * stage's list in a copy, and writes the copy to a history folder under a name built from the
 * current date and time. The fixture routes the library clock to a now field that tests move
 * between exports. It also keeps one namer across a test's exports, so repeated names can be told
 * apart. The stamp format and the text writer that turns line feeds into CR LF are checked as
 * well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Application/ObjectAction/Editor/EditorExport.h"
#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "Resource/Data/EventData.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

using nlohmann::json;

std::string readFile(const std::filesystem::path& path) {
    // Binary mode does no newline translation, so CR LF pairs reach the checks unchanged.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// 7 March 2024 at 9:05:05, movable by the test.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories("edit_history/event_list");
        // The lambda reads now on each call, so changing now between exports changes the file
        // name.
        LibHelper::setDateTimeForTesting([this] { return now; });
    }
    void TearDown() override { LibHelper::resetDateTimeForTesting(); }

    std::unique_ptr<res::EventData> eventsFrom(const std::string& text) {
        // Empty text leaves the file out, which gives the missing-file case.
        if (!text.empty()) dir.write("resource/json_data/event_list.json", text);
        auto data = std::make_unique<res::EventData>();
        data->init();
        data->load();
        return data;
    }
    act::ExportResult exportStage(res::EventData& data, int stage, const json& list) {
        // Stage lists sit under stage_event_list, each keyed by stage number and holding its list
        // under event_list.
        return act::exportStageList(data, "stage_event_list", "event_list", stage, list, namer,
                                    "./edit_history/event_list/");
    }

    kwtest::ScratchDir dir;
    kwtest::DebugSwitchScope debug{true};
    LibHelper::DateTime now{2024, 3, 7, 9, 5, 5};
    // A single namer is kept across a test's exports, so a name already used by another time gets
    // a number.
    act::ExportNamer namer;
};

// Stage 1 carries an extra note and the top level carries a non-ASCII string, and the export must
// keep both.
const char* kTwoStages =
    R"({"stage_event_list": {"1": {"event_list": [{"id": 1}], "note": "kept"}, "2": {"event_list": [{"id": 9}]}},)"
    R"( "zz": "ひらがな"})";

TEST_F(ExportTest, OnlyTheCurrentStageListIsReplacedAndTheTextIsCrLfSortedUnescaped) {
    auto data = eventsFrom(kTwoStages);
    data->parse();
    const auto r = exportStage(*data, 1, json::array({json{{"id", 2}, {"b", 1}, {"a", "名"}}}));
    ASSERT_TRUE(r.written) << r.message;
    // 9:05:05 gives the stamp 955, because the numbers are not padded.
    EXPECT_EQ(r.path, "./edit_history/event_list/2024-3-7 955.json");
    const std::string text = readFile(r.path);
    const json doc = json::parse(text);
    EXPECT_EQ(doc["stage_event_list"]["1"]["event_list"], json::parse(R"([{"a": "名", "b": 1, "id": 2}])"));
    EXPECT_EQ(doc["stage_event_list"]["1"]["note"], "kept");
    EXPECT_EQ(doc["stage_event_list"]["2"]["event_list"], json::parse(R"([{"id": 9}])"));
    EXPECT_EQ(doc["zz"], "ひらがな");
    // Indent 4, keys in byte order, text unescaped, every line ending CR LF.
    EXPECT_NE(text.find("{\r\n    \"stage_event_list\": {\r\n        \"1\": {\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"a\": \"名\",\r\n"), std::string::npos);
    EXPECT_LT(text.find("\"a\""), text.find("\"b\""));
    EXPECT_EQ(text.find("\\u"), std::string::npos);
    // Every line feed must be preceded by a carriage return.
    for (size_t i = text.find('\n'); i != std::string::npos; i = text.find('\n', i + 1)) ASSERT_EQ(text[i - 1], '\r');
    // A later stage with no areas writes null and keeps both others.
    now.second = 6;
    const auto empty = exportStage(*data, 3, json());
    const json again = json::parse(readFile(empty.path));
    EXPECT_TRUE(again["stage_event_list"]["3"]["event_list"].is_null());
    EXPECT_EQ(again["stage_event_list"]["2"]["event_list"], json::parse(R"([{"id": 9}])"));
    // The loaded document itself is untouched.
    EXPECT_EQ(data->getDocument()["stage_event_list"]["1"]["event_list"], json::parse(R"([{"id": 1}])"));
}

TEST_F(ExportTest, UnparsedDocumentIsReadBeforeTheExport) {
    // Stage 0 loads no lists, so nothing has parsed the document yet.
    auto data = eventsFrom(kTwoStages);
    ASSERT_TRUE(data->getDocument().is_null());
    const auto r = exportStage(*data, 0, json::array({json{{"id", 1}}}));
    ASSERT_TRUE(r.written) << r.message;
    const json doc = json::parse(readFile(r.path));
    // There are three stage entries: the loaded 1 and 2 plus the exported 0.
    EXPECT_EQ(doc["stage_event_list"].size(), 3u);
    EXPECT_EQ(doc["stage_event_list"]["2"]["event_list"], json::parse(R"([{"id": 9}])"));
}

// A list nested a million levels deep is refused as it is read, before the export copies it.
TEST_F(ExportTest, MissingOrEmptyListGivesANewDocumentAndABrokenOneIsRefused) {
    const std::string deep = "{\"stage_event_list\": " + std::string(1'000'000, '[') + std::string(1'000'000, ']') + "}";
    const struct {
        std::string file;  // "" leaves the file out
        bool written;
    } cases[] = {{"", true},
                 {" \n", true},
                 {"{}", true},
                 {"{\"stage_event_list\": ", false},
                 {"[1]", false},
                 {"{\"stage_event_list\": []}", false},
                 {"{\"stage_event_list\": {\"1\": 5}}", false},
                 {deep, false}};
    // Each case removes the file, takes the log so far and moves now on by a second, so every
    // export gets its own name and the log check after it sees only this export's lines.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file.substr(0, 40));
        std::filesystem::remove("resource/json_data/event_list.json");
        auto data = eventsFrom(k.file);
        kwlog::takeForTesting();
        ++now.second;
        const auto r = exportStage(*data, 1, json::array({json{{"id", 1}}}));
        EXPECT_EQ(r.written, k.written) << r.message;
        // Missing, blank and empty-object files give a fresh document that holds only stage 1's
        // list. Truncated text, a top-level array, a stage list that is an array, a stage entry
        // that is a number, and over-deep nesting are all refused with a log line.
        if (k.written) {
            EXPECT_EQ(json::parse(readFile(r.path)),
                      json::parse(R"({"stage_event_list": {"1": {"event_list": [{"id": 1}]}}})"));
        } else {
            EXPECT_NE(r.message.find("書き出せませんでした"), std::string::npos);
            EXPECT_TRUE(kwlog::containsForTesting("export failed"));
        }
    }
}

TEST_F(ExportTest, UnwritableFolderSaysSo) {
    // With no history folder the write fails, and the message names the path it tried.
    std::filesystem::remove_all("edit_history");
    auto data = eventsFrom(kTwoStages);
    kwlog::takeForTesting();
    const auto r = exportStage(*data, 1, json());
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.message.find("./edit_history/event_list/2024-3-7 955.json"), std::string::npos) << r.message;
    EXPECT_TRUE(kwlog::containsForTesting("export failed: cannot write"));
}

TEST_F(ExportTest, SameSecondReplacesButAnotherTimeWithTheSameNameGetsANumber) {
    auto data = eventsFrom(kTwoStages);
    // 9:05:50 and 9:55:00 both read "9550".
    const struct {
        int minute, second;
        const char* name;
    } steps[] = {{5, 50, "2024-3-7 9550.json"},   {5, 50, "2024-3-7 9550.json"}, {55, 0, "2024-3-7 9550-2.json"},
                 {55, 0, "2024-3-7 9550-2.json"}, {5, 5, "2024-3-7 955.json"},   {5, 50, "2024-3-7 9550-3.json"}};
    int id = 0;
    // The namer reuses a name when the same time repeats and numbers a different time that stamps
    // to a used name (-2). When 9:05:50 comes back after other times, it gets -3 rather than its
    // first name.
    for (const auto& s : steps) {
        now.minute = s.minute;
        now.second = s.second;
        const auto r = exportStage(*data, 1, json::array({json{{"id", ++id}}}));
        ASSERT_TRUE(r.written) << r.message;
        EXPECT_EQ(r.path, std::string("./edit_history/event_list/") + s.name);
        EXPECT_EQ(json::parse(readFile(r.path))["stage_event_list"]["1"]["event_list"][0]["id"], id);
    }
    // Four files remain, 9550, 9550-2, 955 and 9550-3, because each repeat replaced its own file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("edit_history/event_list"),
                            std::filesystem::directory_iterator()),
              4);
}

TEST(ExportStampTest, NumbersAreUnpadded) {
    // Month, day, hour, minute and second are written without leading zeros, and the time parts
    // run together.
    EXPECT_EQ(act::exportStamp({2024, 3, 7, 9, 5, 5}), "2024-3-7 955");
    EXPECT_EQ(act::exportStamp({2026, 12, 14, 23, 59, 10}), "2026-12-14 235910");
}

TEST(WriteTextFileTest, LineFeedsBecomeCrLfAndFoldersAreNotMade) {
    kwtest::ScratchDir dir;
    // Each line feed becomes CR LF, including the one for the blank line.
    ASSERT_TRUE(LibHelper::writeTextFile("a.txt", "x\ny\n\nz"));
    EXPECT_EQ(readFile("a.txt"), "x\r\ny\r\n\r\nz");
    // A path into a missing folder fails, and the folder is not created.
    EXPECT_FALSE(LibHelper::writeTextFile("missing/a.txt", "x"));
    EXPECT_FALSE(std::filesystem::exists("missing"));
}

}  // namespace
