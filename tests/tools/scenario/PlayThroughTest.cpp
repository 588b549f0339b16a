/*
 * Plays the sample game from its title through a recorded key script twice at once, in forked
 * children: one reads the resource folder, the other the packed archive, and each writes a
 * JSON-lines trace with one line per frame. Each trace is checked against the per-frame table in
 * steps(). The two traces must match byte for byte. Only slot 1's save file may exist, and every
 * asked-for screenshot must be there. The folder run's screenshots are then measured for contrast,
 * bullets against the ground round them and menu texts against plain ground. The frame numbers in
 * steps() and the screenshot sets all follow the key script, so changing the script moves them.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleTree.h"
#include "ScenarioRunner.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

using Json = nlohmann::json;

// Frames each run plays. checkSteps requires exactly this many trace lines, and every Step's frame
// must stay below it because it indexes the trace directly.
constexpr int kFrames = 7230;

// Reads the whole file as bytes. A file that cannot be opened yields an empty string, which SetUp
// checks for the key script.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One JSON value per newline-terminated line. A malformed or empty line makes Json::parse throw,
// which fails the test.
std::vector<Json> lines(const std::string& trace) {
    std::vector<Json> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) out.push_back(Json::parse(line));
    return out;
}

// What must hold at a frame of the play-through.
struct Step {
    // Index into the trace, from 0 to kFrames - 1.
    int frame;
    // Printed with the trace line when the check fails.
    const char* what;
    // Gets the whole trace line of that frame and returns whether the expectation holds.
    std::function<bool(const Json&)> holds;
};

// The presence check comes first because nlohmann's const operator[] must not be used on a missing
// key.
bool has(const Json& l, const char* field, const Json& value) { return l.contains(field) && l[field] == value; }
bool eventAt(const Json& l, int scene) { return has(l, "event", scene); }
bool noEvent(const Json& l) { return !l.contains("event"); }
bool window(const Json& l, const char* name) { return has(l, "window", name); }
bool noWindow(const Json& l) { return !l.contains("window"); }
// The trace's "attack" field is compared as a whole two-element array, for example [3, 2].
bool attackAt(const Json& l, int number, int state) { return has(l, "attack", Json::array({number, state})); }
// Elements 0 and 2 of "player" are compared as x and z; element 1 is not checked.
bool at(const Json& l, int x, int z) { return l.contains("player") && l["player"][0] == x && l["player"][2] == z; }
int hp(const Json& l) { return l["player"][3].get<int>(); }
// Compares all three slot entries at once, so a save in an extra slot also fails.
bool slots(const Json& l, const Json& expected) { return l["slots"] == expected; }
// Three null entries, as the title shows before any save.
const Json kNoSave = Json::array({nullptr, nullptr, nullptr});
// Only the middle entry (slot 1) is filled. The slot-file check in the test expects the same slot.
const Json kSavedInSlot1 = Json::array({nullptr, 2, nullptr});

// The sample game from the title by the recorded keys (tests/tools/scenario/fixtures/playthrough.keys).
const std::vector<Step>& steps() {
    // Built once on first use and shared by both modes' checks.
    static const std::vector<Step> list = {
        {0, "the title, no save yet", [](const Json& l) { return l["scene"] == 0 && slots(l, kNoSave); }},
        {130, "a new game: the camp in 3D, story 0, full life, the easiest level",
         [](const Json& l) {
             // A fresh game starts at scene 1, stage 1 in 3D, with 12 life and an empty stock of
             // [0, 0].
             return l["scene"] == 1 && l["stage"] == 1 && l["story"] == 0 && !l["mode2d"] && hp(l) == 12 &&
                    l["difficulty"] == 0 && l["stock"] == Json::array({0, 0});
         }},
        {182, "the frog's difficulty menu", [](const Json& l) { return window(l, "difficulty") && eventAt(l, 0); }},
        {215, "Ramune level picked; the player stands still in the menu",
         [](const Json& l) { return l["difficulty"] == 1 && window(l, "difficulty") && at(l, 0, 633); }},
        {235, "back to the easiest", [](const Json& l) { return l["difficulty"] == 0 && at(l, 0, 633); }},
        {241, "the menu closed ends the frog's event",
         [](const Json& l) { return noWindow(l) && noEvent(l) && l["difficulty"] == 0; }},
        {288, "the story spot starts the opening event", [](const Json& l) { return eventAt(l, 0); }},
        {445, "the talk key moved the novel scene on", [](const Json& l) { return eventAt(l, 3); }},
        {486, "the gifts: a health drink picked up, a fire stick",
         [](const Json& l) { return l["stock"] == Json::array({1, 1}); }},
        {546, "the story moved on", [](const Json& l) { return l["story"] == 1; }},
        {606, "the opening event ended", noEvent},
        {706, "a talk with Miyako", [](const Json& l) { return eventAt(l, 0); }},
        {746, "the talk ended", noEvent},
        {871, "the store's shop is open, 52 points to spend",
         [](const Json& l) { return window(l, "itemShop") && l["points"] == 52; }},
        {921, "lucky chips bought for 20 and picked up",
         [](const Json& l) { return window(l, "itemShop") && l["points"] == 32 && l["stock"] == Json::array({2, 1}); }},
        {942, "the shop closed ends the store's event", [](const Json& l) { return noWindow(l) && noEvent(l); }},
        {1096, "Shizuku's spot starts the fight's event", [](const Json& l) { return eventAt(l, 0); }},
        {1271, "the play turned 2D", [](const Json& l) { return l["mode2d"] == true; }},
        {1570, "the guards came", [](const Json& l) { return l["enemies"][1].get<int>() > 0; }},
        {1997, "attack 1 runs", [](const Json& l) { return attackAt(l, 1, 2) && l["enemies"][0] == 1; }},
        {2476, "attack 2 runs, with the helper", [](const Json& l) { return attackAt(l, 2, 2) && l["enemies"][0] == 2; }},
        {3152, "attack 3 runs, bend lasers fly",
         [](const Json& l) { return attackAt(l, 3, 2) && l["bullets"][2].get<int>() > 0; }},
        {3768, "attack 4 runs, her guards beside her",
         [](const Json& l) { return attackAt(l, 4, 2) && l["enemies"][1] == 2; }},
        {3999, "she fell: the finish event", [](const Json& l) { return eventAt(l, 0) && !l.contains("attack"); }},
        {4101, "story 2, life restored", [](const Json& l) { return l["story"] == 2 && hp(l) == 12 && noEvent(l); }},
        {4201, "back in 3D where the fight began, the level-up choice",
         [](const Json& l) { return l["mode2d"] == false && window(l, "levelUp"); }},
        {4499, "the level-ups chosen", noWindow},
        {4926, "the way out of the camp", [](const Json& l) { return eventAt(l, 0) && l["stage"] == 1; }},
        {5070, "the bridge: another 3D area", [](const Json& l) { return l["stage"] == 2 && !l["mode2d"]; }},
        {5420, "the ambush: three minions", [](const Json& l) { return l["enemies"][1] == 3; }},
        {5520, "all three shot down", [](const Json& l) { return l["enemies"][1] == 0; }},
        {5670, "a dropped health drink picked up", [](const Json& l) { return l["stock"][0] == 3; }},
        {5800, "the player's shots in 3D ended by themselves", [](const Json& l) { return l["bullets"][3] == 0; }},
        {6101, "back in the camp", [](const Json& l) { return l["stage"] == 1 && noEvent(l) && at(l, 0, -1100); }},
        {6227, "the save point's menu", [](const Json& l) { return window(l, "save") && slots(l, kNoSave); }},
        {6250, "saved in the second slot", [](const Json& l) { return window(l, "save") && slots(l, kSavedInSlot1); }},
        {6266, "the menu closed ends the save point's event", [](const Json& l) { return noWindow(l) && noEvent(l); }},
        {6290, "the in-game menu", [](const Json& l) { return window(l, "menu"); }},
        {6360, "back at the title, the save kept", [](const Json& l) { return l["scene"] == 0 && slots(l, kSavedInSlot1); }},
        {6482, "the play-data selection", [](const Json& l) { return l["scene"] == 2; }},
        {6530, "the save loaded: story 2 at the save point, its items and points",
         [](const Json& l) {
             // These values are checked again field by field in checkSteps against frame 6250,
             // where the save was made.
             return l["scene"] == 1 && l["stage"] == 1 && l["story"] == 2 && at(l, 403, 152) && hp(l) == 12 &&
                    l["stock"] == Json::array({3, 1}) && l["points"] == 49 && noEvent(l);
         }},
        {6613, "the ending spot's event", [](const Json& l) { return eventAt(l, 0) && l["stage"] == 1; }},
        {6671, "the staff roll plays", [](const Json& l) { return window(l, "roll"); }},
        {6900, "still rolling", [](const Json& l) { return window(l, "roll"); }},
        {6920, "after the roll: stage 5 in 3D", [](const Json& l) { return l["stage"] == 5 && !l["mode2d"] && noWindow(l); }},
        {7110, "the player walks on stage 5", [](const Json& l) { return l["player"][2].get<int>() > -446; }},
        {7180, "no script error on the way, still alive, the menu open",
         [](const Json& l) { return l["scriptErrors"] == 0 && hp(l) > 0 && window(l, "menu"); }},
        {7185, "back at the title", [](const Json& l) { return l["scene"] == 0 && slots(l, kSavedInSlot1); }},
        {kFrames - 1, "still at the title", [](const Json& l) { return l["scene"] == 0; }},
    };
    return list;
}

// Plays one data mode in a child process, so that the two modes run at once; the trace goes to
// a file. Nothing of the game has started in this process, so the child starts it afresh.
pid_t playInChild(const scenario::ScenarioOptions& options, const std::filesystem::path& trace) {
    // The parent gets the child's pid, or -1 if the fork failed, which the test's ASSERT_GT
    // catches. The child gets 0 and runs the scenario.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    // Stays 1 unless runScenario returns, so the child exits with failure by default.
    int rc = 1;
    {
        // Each child opens its own trace file, so the two runs never share a stream.
        std::ofstream out(trace, std::ios::binary);
        std::ostringstream err;
        rc = scenario::runScenario(options, out, err);
        // Closing first flushes the file, so a failed final write shows in !out below.
        out.close();
        // The trace path prefixes the message so the two children's errors on the shared stderr
        // can be told apart.
        if (rc != 0 || !out) std::fprintf(stderr, "%s: %s\n", trace.c_str(), err.str().c_str());
        if (!out) rc = 1;
    }
    // _exit does not flush stdio buffers, so they are flushed here. Leaving through _exit also
    // keeps the child from running the parent's exit handlers and static destructors.
    std::fflush(nullptr);
    ::_exit(rc);
}

// Relative luminance of an sRGB pixel, and the contrast ratio of two luminances.
double luminance(const uint8_t* p) {
    // Turns an 8-bit sRGB channel into linear light: 0 gives 0, 255 gives 1.0, and values up to
    // about 10 use the linear segment.
    auto linear = [](uint8_t v) {
        const double c = v / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Weighted sum of the linear channels, so pure white gives 1.0 and pure green about 0.72.
    return 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
}
// Order-free ratio from 1 (equal) to 21: white on black gives (1 + 0.05) / (0 + 0.05) = 21.
double contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// In the boss fight's screenshots, each kind of bullet on screen stands out from the
// ground round it: the brightest pixel at its middle against the median of a ring
// beyond its glow, at least 3:1 for most bullets of the kind (some overlap others).
// Returns the kinds seen.
std::set<std::string> expectBulletsStandOut(const std::filesystem::path& shots, int frame) {
    // The PNG and its sidecar come from the same frame. The sidecar maps each kind's name to a
    // list of [x, y] positions.
    const kwtest::Image picture = kwtest::readPng(shots / ("frame_" + std::to_string(frame) + ".png"));
    const Json places = Json::parse(readFile(shots / ("frame_" + std::to_string(frame) + ".bullets.json")));
    std::set<std::string> kinds;
    EXPECT_EQ(picture.width, 1920);
    // The field bounds below are pixel positions in a 1920-wide picture, so a different size is
    // not measured.
    if (picture.width != 1920) return kinds;
    for (const auto& [kind, list] : places.items()) {
        std::vector<double> ratios;
        for (const Json& at : list) {
            // Positions are floating point and are truncated to whole pixels.
            const int x = static_cast<int>(at[0].get<double>()), y = static_cast<int>(at[1].get<double>());
            if (x < 400 || x >= 1520 || y < 150 || y >= 930) continue;  // in the field, ring and all
            double core = 0;
            // The core is the brightest pixel in the 9 by 9 box centred on the bullet.
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) core = std::max(core, luminance(picture.at(x + dx, y + dy)));
            std::vector<double> ring;
            // The ring covers pixels 28 to 36 away, outside the bullet's glow. Its median stands
            // for the ground, so a few other bullets in the ring barely move it.
            for (int dy = -36; dy <= 36; ++dy)
                for (int dx = -36; dx <= 36; ++dx)
                    if (const int d2 = dx * dx + dy * dy; d2 >= 28 * 28 && d2 <= 36 * 36)
                        ring.push_back(luminance(picture.at(x + dx, y + dy)));
            // Partial sort that puts only the median in place. The ring always holds hundreds of
            // pixels, so the index is valid.
            std::nth_element(ring.begin(), ring.begin() + ring.size() / 2, ring.end());
            ratios.push_back(contrast(core, ring[ring.size() / 2]));
        }
        // Kinds with no bullet inside the bounds are left out of the returned set, so the caller's
        // kind check depends on what was on screen.
        if (ratios.empty()) continue;
        kinds.insert(kind);
        std::sort(ratios.begin(), ratios.end());
        // Upper median: with 4 ratios it is index 2. Taking the median rather than the least lets
        // a few overlapping bullets pass.
        const double median = ratios[ratios.size() / 2];
        std::printf("frame %d, %s: %zu on screen, contrast median %.1f, least %.1f\n", frame, kind.c_str(),
                    ratios.size(), median, ratios.front());
        EXPECT_GE(median, 3.0) << "frame " << frame << ", " << kind;
    }
    return kinds;
}

// Luminances of the picture's pixels in a box, right and bottom excluded, sorted.
std::vector<double> luminances(const kwtest::Image& p, int left, int top, int right, int bottom) {
    // The box is half-open. Sorting ascending lets callers pick quantiles by index.
    std::vector<double> out;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) out.push_back(luminance(p.at(x, y)));
    std::sort(out.begin(), out.end());
    return out;
}

// A line of text written in the band (left, top, right, bottom) stands out from the plain ground
// beside it (the median of the ground box): its darkest or its lightest twentieth, whichever
// differs more, at least 3:1. An edged text shows by its dark edge, a plain one by its colour.
void expectTextReadable(const kwtest::Image& p, const char* what, const int band[4], const int ground[4]) {
    const std::vector<double> text = luminances(p, band[0], band[1], band[2], band[3]);
    const std::vector<double> plain = luminances(p, ground[0], ground[1], ground[2], ground[3]);
    // Median of the ground box, taken as the plain background.
    const double behind = plain[plain.size() / 2];
    // text[size / 20] is the darkest twentieth and the other index the lightest. For a name box of
    // 400 by 48 = 19200 pixels these are indices 960 and 18239, and the larger contrast counts.
    const double ratio =
        std::max(contrast(text[text.size() / 20], behind), contrast(text[text.size() - 1 - text.size() / 20], behind));
    std::printf("%s: contrast %.1f\n", what, ratio);
    EXPECT_GE(ratio, 3.0) << what;
}

// The moments the gallery's difficulty and auto-save pictures show: the frog's menu with the
// cursor on the second card and the easiest level chosen, and the notice after Shizuku's fight.
// Each card's name ends at y + 10 and its description at y + 70 (y = 240 + 190 i), centred on
// x 960; the notice's lines run from (10, 1020), 28 high.
void expectMenuTextsReadable(const std::filesystem::path& shots, int menuFrame, int noticeFrame) {
    const kwtest::Image menu = kwtest::readPng(shots / ("frame_" + std::to_string(menuFrame) + ".png"));
    // ASSERT returns only from this function, skipping its remaining checks.
    ASSERT_EQ(menu.width, 1920);
    for (int i = 0; i < 4; ++i) {
        // Cards sit at y 240, 430, 620 and 810.
        const int y = 240 + 190 * i;
        // The ground strip lies between a card's name (bottom at y + 12) and its description (top
        // at y + 40). For card 0 it is x 640 to 1280, y 256 to 276.
        const int between[4] = {640, y + 16, 1280, y + 36};
        const int name[4] = {760, y - 36, 1160, y + 12}, description[4] = {640, y + 40, 1280, y + 72};
        const std::string card = "card " + std::to_string(i);
        expectTextReadable(menu, (card + ", name").c_str(), name, between);
        expectTextReadable(menu, (card + ", description").c_str(), description, between);
    }
    const kwtest::Image notice = kwtest::readPng(shots / ("frame_" + std::to_string(noticeFrame) + ".png"));
    ASSERT_EQ(notice.width, 1920);
    // Each line's ground box sits just right of its text, on the same rows shrunk by two pixels.
    const int first[4] = {10, 1020, 290, 1048}, firstGround[4] = {310, 1022, 330, 1046};
    const int second[4] = {10, 1048, 760, 1076}, secondGround[4] = {770, 1050, 784, 1074};
    expectTextReadable(notice, "the notice's first line", first, firstGround);
    expectTextReadable(notice, "the notice's second line", second, secondGround);
}

class PlayThrough : public ::testing::Test {
protected:
    // Without a display the whole fixture is skipped, before any process is forked.
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        options_.frames = kFrames;
        // The key script is read from the source tree, so the run does not depend on the working
        // directory.
        options_.keyScript = readFile(kwtest::sourceDir() / "tests/tools/scenario/fixtures/playthrough.keys");
        ASSERT_FALSE(options_.keyScript.empty());
        // Only a few frames drawn: the trace is the same, the run much shorter.
        options_.drawEvery = 0;
    }

    // Each mode draws other frames: equal traces show that drawing leaves the play alone.
    scenario::ScenarioOptions optionsFor(const std::string& mode, const std::filesystem::path& dataRoot,
                                         std::set<int> shots) const {
        // Copies the shared frame count, key script and draw setting, then adds the per-mode
        // fields.
        scenario::ScenarioOptions o = options_;
        o.screenshotFrames = std::move(shots);
        // Made absolute so the path does not depend on the working directory.
        o.dataRoot = std::filesystem::absolute(dataRoot).string();
        // Separate work and shot folders per mode keep the two runs, which go on at the same time,
        // from touching each other's saves or pictures.
        o.workDir = (dir_.path() / (mode + "-work")).string();
        o.screenshotDir = (dir_.path() / (mode + "-shots")).string();
        // Created in the parent before forking, so the folder exists when the child writes its
        // first screenshot.
        std::filesystem::create_directories(o.screenshotDir);
        return o;
    }

    static void checkSteps(const std::string& mode, const std::vector<Json>& trace) {
        // A wrong line count ends only this call, so the other mode is still checked.
        ASSERT_EQ(trace.size(), static_cast<std::size_t>(kFrames)) << mode;
        for (const Step& step : steps()) {
            const Json& line = trace[static_cast<std::size_t>(step.frame)];
            // The full trace line is dumped so a failing step shows every field of that frame.
            EXPECT_TRUE(step.holds(line)) << mode << " frame " << step.frame << ": " << step.what << "\n" << line.dump();
        }
        // The loaded game holds what the save point saved.
        for (const char* field : {"level", "stock", "points", "player"})
            EXPECT_EQ(trace[6530][field], trace[6250][field]) << mode << ": " << field << " after loading";
    }

    // Holds the archive, both traces, the work folders and the screenshots.
    kwtest::ScratchDir dir_;
    scenario::ScenarioOptions options_;
};

TEST_F(PlayThrough, FromTheTitleToTheStaffRollAndBackFromTheFolderAndTheArchiveAtOnce) {
    // Both data roots exist before the children start.
    const auto folder = restest::sampleTree() / "resource";
    restest::linkSampleArchive();
    // The archive run reads kw_58.dat from the scratch folder.
    const auto archive = dir_.path() / "kw_58.dat";
    const std::vector<std::string> modes = {"folder", "archive"};
    std::vector<pid_t> children;
    // 205 falls between the frog's menu opening (182) and the level change (215). 4160 falls
    // between the story moving on (4101) and the level-up window (4201).
    constexpr int kMenuShot = 205, kNoticeShot = 4160;
    // The first set belongs to the folder run. Frames 3040 and 3200 must stay in it, because the
    // bullet checks read only the folder's shots.
    const std::vector<std::set<int>> shots = {{kMenuShot, 450, 3040, 3200, kNoticeShot}, {5410, 6700}};
    // Both children are forked before either is waited on, so the two runs overlap.
    for (std::size_t i = 0; i < modes.size(); ++i)
        children.push_back(playInChild(optionsFor(modes[i], i == 0 ? folder : archive, shots[i]),
                                       dir_.path() / (modes[i] + ".jsonl")));
    for (std::size_t i = 0; i < children.size(); ++i) {
        ASSERT_GT(children[i], 0) << "fork";
        int status = 0;
        // Reaps each child and gets its exit status.
        ASSERT_EQ(::waitpid(children[i], &status, 0), children[i]);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << modes[i] << " run failed, status " << status;
    }
    std::vector<std::string> traces;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const std::string& mode = modes[i];
        // Read only after both children have exited, so each trace is complete.
        traces.push_back(readFile(dir_.path() / (mode + ".jsonl")));
        checkSteps(mode, lines(traces.back()));
        // The save went to disk, in its slot's file only.
        const auto work = dir_.path() / (mode + "-work");
        // Only slot 1's save file may exist in each run's work folder, matching kSavedInSlot1.
        for (int slot = 0; slot < 3; ++slot)
            EXPECT_EQ(std::filesystem::exists(work / LibHelper::userDataPath("play_" + std::to_string(slot))), slot == 1)
                << mode << " slot " << slot;
        for (int shot : shots[i])
            EXPECT_TRUE(std::filesystem::exists(dir_.path() / (mode + "-shots") / ("frame_" + std::to_string(shot) + ".png")))
                << mode << " " << shot;
    }
    // EXPECT_TRUE keeps the two long traces out of the failure message.
    EXPECT_TRUE(traces[0] == traces[1]) << "the two runs differ";
    // Shots and lasers fly in the second attack, bend lasers in the third.
    std::set<std::string> kinds = expectBulletsStandOut(dir_.path() / "folder-shots", 3040);
    kinds.merge(expectBulletsStandOut(dir_.path() / "folder-shots", 3200));
    // Frame 3040 is expected to show shots and lasers, and 3200 bend lasers. The merged set must
    // name exactly these three kinds.
    EXPECT_EQ(kinds, (std::set<std::string>{"shot", "laser", "bend"}));
    expectMenuTextsReadable(dir_.path() / "folder-shots", kMenuShot, kNoticeShot);
}

}  // namespace
