#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleTree.h"
#include "ScenarioRunner.h"
#include "TestSupport.h"

namespace {

using Json = nlohmann::json;

std::vector<Json> lines(const std::string& trace) {
    std::vector<Json> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) out.push_back(Json::parse(line));
    return out;
}

std::string keyScript() {
    std::ifstream in(kwtest::sourceDir() / "tests/tools/scenario/fixtures/playthrough.keys", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// What must hold at a frame of the play-through.
struct Step {
    int frame;
    const char* what;
    std::function<bool(const Json&)> holds;
};

bool eventAt(const Json& l, int scene) { return l.contains("event") && l["event"] == scene; }
bool noEvent(const Json& l) { return !l.contains("event"); }
bool attackAt(const Json& l, int number, int state) {
    return l.contains("attack") && l["attack"] == Json::array({number, state});
}
int hp(const Json& l) { return l["player"][3].get<int>(); }

// The sample game from a new game (easy) by the recorded keys: the camp's story with its novel
// scene and gifts, a talk, Shizuku's fight in 2D through the guards and all four attacks, her
// finish event, the level-up choices, the way out to the bridge (another 3D area) and its ambush.
const std::vector<Step>& steps() {
    static const std::vector<Step> list = {
        {0, "a new game: the camp in 3D, story 0, full life",
         [](const Json& l) { return l["stage"] == 1 && l["story"] == 0 && !l["mode2d"] && hp(l) == 12; }},
        {92, "the story spot starts the opening event", [](const Json& l) { return eventAt(l, 0); }},
        {250, "the talk key moved the novel scene on", [](const Json& l) { return eventAt(l, 3); }},
        {291, "the gifts: a health drink picked up, a fire stick",
         [](const Json& l) { return l["stock"] == Json::array({1, 1}); }},
        {351, "the story moved on", [](const Json& l) { return l["story"] == 1; }},
        {411, "the opening event ended", noEvent},
        {511, "a talk with Miyako", [](const Json& l) { return eventAt(l, 0); }},
        {551, "the talk ended", noEvent},
        {726, "Shizuku's spot starts the fight's event", [](const Json& l) { return eventAt(l, 0); }},
        {901, "the play turned 2D", [](const Json& l) { return l["mode2d"] == true; }},
        {1200, "the guards came", [](const Json& l) { return l["enemies"][1].get<int>() > 0; }},
        {1627, "attack 1 runs", [](const Json& l) { return attackAt(l, 1, 2) && l["enemies"][0] == 1; }},
        {2106, "attack 2 runs, with the helper", [](const Json& l) { return attackAt(l, 2, 2) && l["enemies"][0] == 2; }},
        {2782, "attack 3 runs, bend lasers fly",
         [](const Json& l) { return attackAt(l, 3, 2) && l["bullets"][2].get<int>() > 0; }},
        {3398, "attack 4 runs, her guards beside her",
         [](const Json& l) { return attackAt(l, 4, 2) && l["enemies"][1] == 2; }},
        {3629, "she fell: the finish event", [](const Json& l) { return eventAt(l, 0) && !l.contains("attack"); }},
        {3731, "story 2, life restored", [](const Json& l) { return l["story"] == 2 && hp(l) == 12 && noEvent(l); }},
        {3831, "back in 3D where the fight began", [](const Json& l) { return l["mode2d"] == false; }},
        {4556, "the way out of the camp", [](const Json& l) { return eventAt(l, 0) && l["stage"] == 1; }},
        {4700, "the bridge: another 3D area", [](const Json& l) { return l["stage"] == 2 && !l["mode2d"]; }},
        {5050, "the ambush: three minions", [](const Json& l) { return l["enemies"][1] == 3; }},
        {5150, "all three shot down", [](const Json& l) { return l["enemies"][1] == 0; }},
        {5300, "a dropped health drink picked up", [](const Json& l) { return l["stock"][0] == 2; }},
        {5399, "no script error on the way, still alive",
         [](const Json& l) { return l["scriptErrors"] == 0 && hp(l) > 0 && l["scene"] == 1; }},
    };
    return list;
}

class PlayThrough : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        options_.scene = 1;
        options_.frames = 5400;
        options_.keyScript = keyScript();
        ASSERT_FALSE(options_.keyScript.empty());
        // Only a few frames drawn: the trace is the same, the run much shorter.
        options_.drawEvery = 0;
        options_.screenshotFrames = {200, 2000};
    }

    std::vector<Json> run(const std::string& dataRoot, const std::string& shots) {
        options_.dataRoot = dataRoot;
        std::filesystem::create_directory(shots);
        options_.screenshotDir = shots;
        std::ostringstream out, err;
        EXPECT_EQ(scenario::runScenario(options_, out, err), 0) << err.str();
        traces_.push_back(out.str());
        return lines(out.str());
    }

    static void checkSteps(const std::vector<Json>& trace) {
        ASSERT_EQ(trace.size(), 5400u);
        for (const Step& step : steps()) {
            const Json& line = trace[static_cast<std::size_t>(step.frame)];
            EXPECT_TRUE(step.holds(line)) << "frame " << step.frame << ": " << step.what << "\n" << line.dump();
        }
    }

    kwtest::ScratchDir dir_;
    scenario::ScenarioOptions options_;
    std::vector<std::string> traces_;
};

TEST_F(PlayThrough, TheSampleGameFromTheFolderAndFromTheArchiveStepByStep) {
    checkSteps(run((restest::sampleTree() / "resource").string(), "folder"));
    restest::linkSampleArchive();
    checkSteps(run((dir_.path() / "kw_58.dat").string(), "archive"));
    ASSERT_EQ(traces_.size(), 2u);
    EXPECT_TRUE(traces_[0] == traces_[1]) << "the two runs differ";
}

}  // namespace
