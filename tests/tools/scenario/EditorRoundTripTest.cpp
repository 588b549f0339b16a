// Content made in the running game's editors and played: the example editor
// scripts drive the title, the debug menu and an editor's form with the mouse
// and typed text, the export is copied over the list of a scratch data root,
// and the game played on it shows the new area or NPC working.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleTree.h"
#include "ScenarioRunner.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<json> lines(const std::string& trace) {
    std::vector<json> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) out.push_back(json::parse(line));
    return out;
}

class EditorRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        // A scratch copy of the sample tree: links, but the lists are files of their own.
        const fs::path tree = restest::sampleTree() / "resource";
        fs::create_directories("data/json_data");
        for (const auto& e : fs::directory_iterator(tree))
            if (e.path().filename() != "json_data") fs::create_directory_symlink(e.path(), "data" / e.path().filename());
        for (const auto& e : fs::directory_iterator(tree / "json_data")) {
            const fs::path to = "data/json_data" / e.path().filename();
            if (to.extension() == ".json" && to.stem().string().find("_list") != std::string::npos)
                fs::copy_file(e.path(), to);
            else
                fs::create_symlink(e.path(), to);
        }
    }

    std::vector<json> run(scenario::ScenarioOptions options) {
        options.dataRoot = "data";
        std::ostringstream out, err;
        EXPECT_EQ(scenario::runScenario(options, out, err), 0) << err.str();
        return lines(out.str());
    }

    // Edits with the example script; the one export it wrote.
    fs::path edit(const char* keys, const char* listFolder, std::vector<json>& trace) {
        scenario::ScenarioOptions options;
        options.debugSwitch = true;
        options.frames = 345;
        options.keyScript = readFile(kwtest::sourceDir() / "tools/scenario/examples" / keys);
        options.workDir = "work";
        // Only the form's frames are drawn: the text boxes read their typing as they draw.
        options.drawEvery = 0;
        for (int f = 295; f < 345; ++f) options.drawnFrames.insert(f);
        trace = run(options);
        std::vector<fs::path> written;
        for (const auto& e : fs::directory_iterator(fs::path("work/edit_history") / listFolder))
            written.push_back(e.path());
        EXPECT_EQ(written.size(), 1u);
        return written.empty() ? fs::path() : written[0];
    }

    // Plays stage 1 on the scratch tree at the story number.
    std::vector<json> play(const std::string& keys, int story, int frames) {
        scenario::ScenarioOptions options;
        options.scene = 1;
        options.stage = 1;
        options.story = story;
        options.frames = frames;
        options.drawEvery = 0;
        options.keyScript = keys;
        return run(options);
    }

    kwtest::ScratchDir dir;
};

TEST_F(EditorRoundTrip, AreaMadeInTheEventEditorStandsWhereItWasMadeAndRunsItsScript) {
    std::vector<json> trace;
    const fs::path file = edit("event-editor.keys", "event_list", trace);
    ASSERT_EQ(trace.size(), 345u);
    EXPECT_EQ(trace[140]["scene"], 7);
    EXPECT_EQ(trace[200]["scene"], 9);
    // Made at frame 325 where the player stood, with the next id.
    const json where = trace[324]["player"];
    const json made = {10, where[0], where[1], where[2]};
    EXPECT_EQ(trace[324]["areas"].size(), 9u);
    ASSERT_FALSE(trace[326]["areas"].empty());
    EXPECT_EQ(trace[326]["areas"].back(), made);
    ASSERT_FALSE(file.empty());

    const std::string text = readFile(file);
    EXPECT_NE(text.find("\r\n"), std::string::npos);
    const json doc = json::parse(text);
    const json loaded = json::parse(readFile("data/json_data/event_list.json"));
    ASSERT_TRUE(doc.contains(json::json_pointer("/stage_event_list/1/event_list"))) << text;
    ASSERT_TRUE(loaded.contains(json::json_pointer("/stage_event_list/2")));
    const json& list = doc["stage_event_list"]["1"]["event_list"];
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list[9].value("unlock_story_number", json()), 150);
    EXPECT_EQ(list[9].value("area_range", json()), 200.0);
    EXPECT_EQ(list[9].value("script_path_list", json()), json({{"0", "camp_talk_ghost"}}));
    EXPECT_EQ(doc["stage_event_list"].value("2", json()), loaded["stage_event_list"]["2"]);

    fs::copy_file(file, "data/json_data/event_list.json", fs::copy_options::overwrite_existing);
    // The same walk in the game: the script runs once the player is inside.
    const auto played = play("30-70 DOWN\n", 150, 110);
    ASSERT_FALSE(played[20]["areas"].empty());
    EXPECT_EQ(played[20]["areas"].back(), made);
    int ranAt = -1;
    for (const json& line : played)
        if (ranAt < 0 && line.value("eventScript", "") == "/Script/Event/camp_talk_ghost.lua") ranAt = line["frame"];
    EXPECT_GT(ranAt, 50) << "not before the walk gets there";
}

TEST_F(EditorRoundTrip, NpcMadeInTheNpcEditorStandsWhereItWasMadeAndTalksWithItsScript) {
    std::vector<json> trace;
    const fs::path file = edit("npc-editor.keys", "npc_list", trace);
    ASSERT_EQ(trace.size(), 345u);
    EXPECT_EQ(trace[200]["scene"], 10);
    const json where = trace[324]["player"];
    const json made = {3, where[0], where[1], where[2], {"camp_talk_ghost"}};
    ASSERT_FALSE(trace[326]["npcs"].empty());
    EXPECT_EQ(trace[326]["npcs"].back(), made);
    ASSERT_FALSE(file.empty());

    const std::string text = readFile(file);
    const json doc = json::parse(text);
    ASSERT_TRUE(doc.contains(json::json_pointer("/stage_npc_list/1/npc_list"))) << text;
    const json& list = doc["stage_npc_list"]["1"]["npc_list"];
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.back().value("type", json()), "NPC_FIRE_GHOST");
    EXPECT_EQ(list.back().value("size", json()), 1.5);

    fs::copy_file(file, "data/json_data/npc_list.json", fs::copy_options::overwrite_existing);
    // Walk up to it, stopping short, and talk.
    const auto played = play("30-62 DOWN\n80 Z\n", 100, 100);
    bool standing = false;
    for (const json& n : played[20]["npcs"]) standing = standing || n == made;
    EXPECT_TRUE(standing) << played[20]["npcs"].dump();
    EXPECT_EQ(played[79].value("eventScript", ""), "");
    EXPECT_EQ(played[85].value("eventScript", ""), "/Script/Event/camp_talk_ghost.lua");
}

}  // namespace
