#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ArchiveWriter.h"
#include "Common/DebugSwitch.h"
#include "SampleTree.h"
#include "ScenarioRunner.h"
#include "library/LibHelper/PngCodec.h"
#include "TestSupport.h"

namespace {

std::vector<nlohmann::json> lines(const std::string& trace) {
    std::vector<nlohmann::json> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ScenarioRunner : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        options_.dataRoot = (restest::sampleTree() / "resource").string();
    }

    // Runs the scenario; the trace, with the errors after it when it fails.
    std::string run() {
        std::ostringstream out, err;
        const int result = scenario::runScenario(options_, out, err);
        EXPECT_EQ(result, 0) << err.str();
        return out.str();
    }

    kwtest::ScratchDir dir_;
    scenario::ScenarioOptions options_;
};

// The same data, keys and seed give the same trace and the same pictures.
TEST_F(ScenarioRunner, SameInputsGiveTheSameOutputByteForByte) {
    options_.scene = 1;
    options_.frames = 20;
    options_.keyScript = "0-9 Z\n5-14 LEFT\n12 pad:0x10\n";
    options_.screenshotFrames = {3};
    std::vector<std::string> traces, pictures;
    for (const char* folder : {"first", "second"}) {
        std::filesystem::create_directory(folder);
        options_.screenshotDir = folder;
        traces.push_back(run());
        pictures.push_back(readFile(std::filesystem::path(folder) / "frame_3.png"));
    }
    EXPECT_EQ(lines(traces[0]).size(), 20u);
    EXPECT_EQ(traces[0], traces[1]);
    ASSERT_GT(pictures[0].size(), 8u);
    EXPECT_EQ(pictures[0].substr(1, 3), "PNG");
    EXPECT_EQ(pictures[0], pictures[1]);
}

// The trace shows the game scene entered directly, with the stage and story
// asked for, and the held keys counted by the game's logical keys.
TEST_F(ScenarioRunner, KeyScriptAndEntryReachTheGame) {
    options_.scene = 1;
    options_.stage = 3;
    options_.story = 5;
    options_.frames = 8;
    options_.keyScript = "0-4 Z\n2-3 UP\n6 ESCAPE\n";
    const auto trace = lines(run());
    ASSERT_EQ(trace.size(), 8u);
    const int shot[] = {1, 2, 3, 4, 5, 0, 0, 0};
    const int up[] = {0, 0, 1, 2, 0, 0, 0, 0};
    const int menu[] = {0, 0, 0, 0, 0, 0, 1, 0};
    for (int f = 0; f < 8; ++f) {
        const auto& line = trace[static_cast<size_t>(f)];
        SCOPED_TRACE(line.dump());
        EXPECT_EQ(line["frame"], f);
        EXPECT_EQ(line["scene"], 1);
        EXPECT_EQ(line["stage"], 3);
        EXPECT_EQ(line["story"], 5);
        EXPECT_TRUE(line.contains("actions"));
        EXPECT_EQ(line["keys"][4], shot[f]);
        EXPECT_EQ(line["keys"][0], up[f]);
        EXPECT_EQ(line["keys"][9], menu[f]);
        EXPECT_TRUE(line["log"].is_array());
    }
}

// Without a scene to enter the title runs, and the game scene's fields stay out.
// A screenshot is the back screen upright: once a second of frames has run, the
// frame-rate figure stands in the lower right corner and nothing else is drawn.
TEST_F(ScenarioRunner, TitleRunsAndScreenshotsAreUpright) {
    options_.frames = 65;
    options_.screenshotFrames = {64};
    options_.screenshotDir = dir_.path().string();
    const auto trace = lines(run());
    ASSERT_EQ(trace.size(), 65u);
    for (const auto& line : trace) {
        EXPECT_EQ(line["scene"], 0);
        EXPECT_FALSE(line.contains("actions"));
    }
    const std::string bytes = readFile(dir_.path() / "frame_64.png");
    LibHelper::png::Picture picture;
    ASSERT_TRUE(LibHelper::png::decode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), picture));
    ASSERT_EQ(picture.width, 1920);
    ASSERT_EQ(picture.height, 1080);
    // The title's "v1.1" is white at the lower left; nothing is white at the upper left.
    int lower = 0, upper = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 120; ++x) {
            const auto white = [&](int row) {
                const uint8_t* p = &picture.rgba[(static_cast<size_t>(row) * 1920 + static_cast<size_t>(x)) * 4];
                return p[0] == 255 && p[1] == 255 && p[2] == 255;
            };
            lower += white(1079 - y);
            upper += white(y);
        }
    EXPECT_GT(lower, 50);
    EXPECT_EQ(upper, 0);
}

// A packed archive serves as the data root as the folder does.
TEST_F(ScenarioRunner, ArchiveServesAsDataRoot) {
    restest::linkSampleArchive();
    options_.dataRoot = (dir_.path() / "kw_58.dat").string();
    options_.scene = 1;
    options_.frames = 3;
    options_.keyScript = "1-2 X\n";
    const auto trace = lines(run());
    ASSERT_EQ(trace.size(), 3u);
    // The game scene runs from the archive: its standard actions are there.
    EXPECT_EQ(trace[0]["frame"], 0);
    EXPECT_EQ(trace[0]["scene"], 1);
    EXPECT_EQ(trace[0]["stage"], 1);
    EXPECT_EQ(trace[0]["story"], 0);
    EXPECT_EQ(trace[0]["mode2d"], false);
    EXPECT_GT(trace[0]["actions"].get<int>(), 0);
    EXPECT_EQ(trace[2]["keys"][5], 2);
}

TEST_F(ScenarioRunner, BadInputIsRefused) {
    std::ostringstream out, err;
    options_.keyScript = "0 NOSUCHKEY\n";
    EXPECT_EQ(scenario::runScenario(options_, out, err), 1);
    EXPECT_NE(err.str().find("unknown key"), std::string::npos);
    options_.keyScript.clear();
    options_.dataRoot = (dir_.path() / "missing").string();
    EXPECT_EQ(scenario::runScenario(options_, out, err), 2);
    EXPECT_NE(err.str().find("no data root"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
    options_.dataRoot = (restest::sampleTree() / "resource").string();
    options_.scene = 9;  // an editor, without the debug switch
    EXPECT_EQ(scenario::runScenario(options_, out, err), 1);
    EXPECT_NE(err.str().find("needs --debug-switch"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
}

// A data root the game cannot open, and a stage it has no data for, are refused with 2 before
// the game starts; a stage whose models the data root holds is played, from an archive too.
TEST_F(ScenarioRunner, DataRootsAndStagesWithoutTheirDataAreRefused) {
    const std::vector<std::string> bamboo = {"model/FewKyoto/BambooForest/bamboo_forest.mv1",
                                             "model/FewKyoto/BambooForest/bamboo_forest_collision.mv1",
                                             "model/FewKyoto/BambooForest/bamboo_forest_distant.mv1"};
    const auto archiveOf = [](const std::vector<std::string>& paths) {
        std::vector<tools::ArchiveFile> files;
        for (const std::string& path : paths) {
            files.emplace_back();
            files.back().path = path;
            files.back().bytes = {'m', 'v', '1'};
        }
        const std::vector<uint8_t> bytes = tools::buildArchive(files, {});
        return std::string(bytes.begin(), bytes.end());
    };
    dir_.write("empty.dat", "");
    dir_.write("notes.txt", "not an archive\n");
    dir_.write("bamboo.dat", archiveOf(bamboo));
    dir_.write("part.dat", archiveOf({bamboo[0], bamboo[2]}));
    std::filesystem::create_directory(dir_.path() / "empty");
    dir_.write("part/" + bamboo[0], "mv1");
    const std::string sample = (restest::sampleTree() / "resource").string();
    struct Case {
        std::string data;
        int stage;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"empty.dat", -1, 2, "empty.dat is not a data root: kw_58.dat cannot be read: "},
        {"notes.txt", 1, 2, "notes.txt is not a data root: kw_58.dat cannot be read: "},
        {sample, 20, 2, "no stage 20: the game's stages are 0 to 19"},
        {sample, 1000, 2, "no stage 1000"},
        {"empty", 3, 2, "stage 3 has no stage data: /" + bamboo[0] + " is not in the data root"},
        {"part", 3, 2, "stage 3 has no stage data: /" + bamboo[1] + " is not in the data root"},
        {"part.dat", 3, 2, "stage 3 has no stage data: /" + bamboo[1] + " is not in the data root"},
        {"bamboo.dat", 3, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data + " stage " + std::to_string(c.stage));
        options_.dataRoot = c.data.starts_with("/") ? c.data : (dir_.path() / c.data).string();
        options_.stage = c.stage;
        options_.frames = 1;
        std::ostringstream out, err;
        EXPECT_EQ(scenario::runScenario(options_, out, err), c.status) << err.str();
        if (c.status == 0) continue;
        EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

// With the debug switch the title's seventh item opens the debug menu, whose
// third item opens the NPC editor; the switch is the run's only.
TEST_F(ScenarioRunner, TheDebugSwitchOpensTheDebugMenuFromTheTitle) {
    options_.debugSwitch = true;
    options_.frames = 200;
    options_.drawEvery = 0;
    options_.keyScript = readFile(kwtest::sourceDir() / "tools/scenario/examples/debug-menu.keys") +
                         "180 DOWN\n190 Z\n";
    const auto trace = lines(run());
    EXPECT_FALSE(debugSwitch());
    ASSERT_EQ(trace.size(), 200u);
    std::vector<int> scenes;
    for (const auto& line : trace)
        if (scenes.empty() || scenes.back() != line["scene"]) scenes.push_back(line["scene"]);
    EXPECT_EQ(scenes, (std::vector<int>{0, 7, 10}));
    EXPECT_EQ(trace.back()["stage"], 1);
    EXPECT_EQ(trace.back()["story"], 100);
    EXPECT_GT(trace.back()["actions"].get<int>(), 0);
}

}  // namespace
