// The novel editor driven through the scenario runner, as an author uses it: scripts written in
// the running game, exported, and played as an event's script.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Script/ScriptPreprocessor.h"
#include "Application/Utility/Uuids.h"
#include "SampleNovelScripts.h"
#include "SampleTree.h"
#include "ScenarioRunner.h"
#include "TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> traceLines(const std::string& trace) {
    std::vector<nlohmann::json> out;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
    return out;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// A copy of a tree whose files are links to the originals.
void linkTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        const fs::path target = to / fs::relative(entry.path(), from);
        if (entry.is_directory()) fs::create_directories(target);
        else fs::create_symlink(fs::absolute(entry.path()), target);
    }
}

// A key script written as an author's steps, each on the frames after the last.
class Steps {
public:
    explicit Steps(int frame) : frame_(frame) {}
    void click(int x, int y) {
        line(frame_, "mouse:" + std::to_string(x) + "," + std::to_string(y));
        line(frame_ + 1, "lbutton");
        frame_ += 3;
    }
    // Typed into the box clicked last, then Enter.
    void type(const std::string& text) {
        line(frame_, "text:" + text);
        line(frame_ + 1, "enter");
        frame_ += 3;
    }
    void erase(int characters) {
        for (int i = 0; i < characters; ++i) line(frame_++, "press:BACK");
    }
    void key(const std::string& name, int wait) {
        line(frame_, name);
        frame_ += wait;
    }
    void wait(int frames) { frame_ += frames; }
    int frame() const { return frame_; }
    const std::string& script() const { return script_; }

private:
    void line(int frame, const std::string& what) { script_ += std::to_string(frame) + " " + what + "\n"; }
    std::string script_;
    int frame_;
};

// Script panel, tag list, scene counter and item editor places on the back screen.
constexpr int kItemX = 1425;

class NovelEditorRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        sample_ = restest::sampleTree() / "resource";
    }

    std::vector<nlohmann::json> run(const scenario::ScenarioOptions& options) {
        std::ostringstream out, err;
        EXPECT_EQ(scenario::runScenario(options, out, err), 0) << err.str();
        return traceLines(out.str());
    }

    scenario::ScenarioOptions editorRun(const std::string& keys, int frames, const std::string& work) {
        scenario::ScenarioOptions options;
        options.dataRoot = sample_.string();
        options.debugSwitch = true;
        options.keyScript = keys;
        options.frames = frames;
        options.workDir = work;
        return options;
    }

    // The one file the editor exported into the work folder.
    fs::path exported(const std::string& work) {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(fs::path(work) / "edit_history" / "novel"))
            files.push_back(entry.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }

    kwtest::ScratchDir dir_;
    fs::path sample_;
};

// From the title into the editor; a new script with a tag, a second scene holding a dialogue line
// (with a comma and quotes) and a character picture; the stage shows the line; the export plays as
// the script of the camp's first story area when the character walks into it.
TEST_F(NovelEditorRoundTrip, ANewScriptIsWrittenExportedAndPlayedAsAnEvent) {
    const std::string line = "やあ, ここが\"橋\"だよ";
    Steps s(80);
    for (int i = 0; i < 5; ++i) s.key("DOWN", 10);  // the title's "デバッグメニュー"
    s.key("Z", 55);
    s.key("UP", 15);  // "ノベルエディター", one row up from the first
    s.key("Z", 20);
    const int editorFrom = s.frame();
    s.click(125, 140);  // 新規作成
    s.click(475, 280);  // 追加: a "New Tag" row
    s.click(500, 220);
    s.erase(7);
    s.type("HERO");
    s.click(615, 280);   // セット
    s.click(1160, 1030); // scene 1 after scene 0
    s.click(200, 1000);  // アイテムの追加
    s.click(kItemX + 80, 70);
    s.click(kItemX + 80, 370);  // テキスト
    s.click(kItemX + 330, 70);
    s.click(kItemX + 330, 120);  // セリフ
    s.click(kItemX + 300, 260);
    s.type("ミラ");
    s.click(kItemX + 300, 360);
    s.type(line);
    s.click(kItemX + 150, 750);  // セット
    const int lineShown = s.frame() + 3;
    s.click(200, 1000);
    s.click(kItemX + 80, 70);
    s.click(kItemX + 80, 320);  // キャラ
    s.click(kItemX + 330, 70);
    s.click(kItemX + 330, 120);  // 立ち絵表示
    s.click(kItemX + 300, 215);
    s.click(kItemX + 300, 265);  // HERO
    s.click(kItemX + 300, 315);
    s.click(kItemX + 300, 365);  // the first picture
    for (const auto& [y, value] : {std::pair{415, "560"}, {515, "540"}, {615, "1"}}) {
        s.click(kItemX + 200, y);
        s.type(value);
    }
    s.click(kItemX + 150, 750);
    s.click(525, 140);  // 書き出し
    s.wait(3);

    const auto trace = run(editorRun(s.script(), s.frame(), "editor-work"));
    ASSERT_EQ(static_cast<int>(trace.size()), s.frame());
    // Fields a frame lacks read as null, so a missed step fails here instead of aborting.
    const nlohmann::json none;
    EXPECT_EQ(trace[static_cast<std::size_t>(editorFrom)].value("scene", none), 8);
    EXPECT_EQ(trace[static_cast<std::size_t>(lineShown)].value("talk", none),
              nlohmann::json::array({"ミラ", line, "", "", ""}));
    EXPECT_EQ(trace.back().value("scriptErrors", none), 0);

    const fs::path file = exported("editor-work");
    ASSERT_FALSE(file.empty()) << "nothing was exported";
    const std::string script = readFile(file);
    EXPECT_NE(script.find("\r\n\tHERO = 0\r\n\tID_MAX = HERO\r\n\tScene(0)\r\n\tChara.create_ID(ID_MAX)\r\n\tScene(1)"
                          "\r\n\tNovelModel.summon(HERO,EM_MIRA,560,540,1)\r\n\tNovelText.setSerifSimpleInfo("
                          "\r\n\t\t\"ミラ\",\r\n\t\t\"やあ, ここが\\\"橋\\\"だよ\",\r\n\t\t\"\",\r\n\t\t\"\"\r\n\t)end"),
              std::string::npos)
        << script;

    // The template itself is never written.
    EXPECT_EQ(readFile(sample_ / "Script/Event/template.lua"),
              tools::sampleNovelScripts().at("/Script/Event/template.lua"));

    // The export as the camp's first story script on a copy of the tree (stage 1, straight ahead).
    linkTree(sample_, "tree");
    fs::remove("tree/Script/Event/camp_story_0.lua");
    fs::copy_file(file, "tree/Script/Event/camp_story_0.lua");
    scenario::ScenarioOptions play;
    play.dataRoot = fs::absolute("tree").string();
    play.scene = 1;
    play.stage = 1;
    play.frames = 300;
    play.drawEvery = 0;
    play.keyScript = "10-240 UP\n250 Z\n";  // into the area, then the talk key: scene 1
    bool talked = false;
    for (const auto& frame : run(play)) {
        EXPECT_EQ(frame.value("scriptErrors", none), 0);
        const nlohmann::json talk = frame.value("talk", nlohmann::json::array());
        if (frame.value("event", none) == 1 && talk.size() > 1 && talk[1] == line) talked = true;
    }
    EXPECT_TRUE(talked) << "walking into the area plays scene 1 with the typed line";
}

// An existing sample script loaded by name, one item edited and exported: every other line is the
// loaded text's.
TEST_F(NovelEditorRoundTrip, EditingOneItemOfALoadedScriptChangesOnlyItsLine) {
    Steps s(20);
    s.click(525, 140);  // 書き出し with nothing loaded: refused, nothing written
    s.click(350, 70);
    s.type("bridge_talk");
    s.click(325, 140);  // 読み込み
    s.click(960, 950);
    s.erase(1);
    s.type("3");
    s.click(210, 505);  // the second item of scene 3: FadeOut(30,255)
    s.click(kItemX + 200, 215);
    s.erase(2);
    s.type("20");
    s.click(kItemX + 150, 750);
    s.click(525, 140);
    s.wait(3);
    auto options = editorRun(s.script(), s.frame(), "load-work");
    options.scene = 8;
    const auto trace = run(options);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back().value("scriptErrors", nlohmann::json()), 0);

    std::string original = readFile(sample_ / "Script/Event/bridge_talk.lua");
    original = app::encodeUuids(original);
    script::ScriptPreprocessor::preprocess(original, 6);
    const auto before = splitLines(original);
    const auto after = splitLines(readFile(exported("load-work")));
    ASSERT_EQ(after.size(), before.size());
    int changed = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] == before[i]) continue;
        ++changed;
        EXPECT_EQ(before[i], "\tFadeOut(30,255)");
        EXPECT_EQ(after[i], "\tFadeOut(20,255)");
    }
    EXPECT_EQ(changed, 1);
}

}  // namespace
