/*
 * Drives the event and NPC editors end to end without a window: mouse clicks and typed keys arrive
 * as window events, and each frame updates and then draws every action. The fixture writes an
 * event list and an NPC list into a scratch data root, creates the edit-history folders and fixes
 * the clock. It then sets stage 1, adds the area, player, NPC and chosen editor actions, starts
 * them and loads the areas. Tests fill in the forms, press create or export, and check the areas
 * made, the encoded NPCs, the written files and the sleeps the test clock records.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "../../UI/Toolbar/ToolbarInput.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEventArea/GOEventArea.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"
#include "Application/ObjectAction/Editor/EventEdittorAction.h"
#include "Application/ObjectAction/Editor/EventEdittorButtonClickAction.h"
#include "Application/ObjectAction/Editor/NPCEdittorButtonClickAction.h"
#include "Application/ObjectAction/Editor/NpcEdittorAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Npc/NpcJsonEncoder.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Common/DebugSwitch.h"
#include "Resource/Data/EventData.h"
#include "Resource/ResourceLoader.h"
#include "TestSupport.h"

namespace {

using namespace toolbartest;
using nlohmann::json;

// Five areas with ids 1..5 on stage 1 and an NPC list with stage 2 only.
std::string fiveAreas() {
    // Each area's x position is 100 times its id, so the five areas stand apart along x.
    json list = json::array();
    for (int id = 1; id <= 5; ++id)
        list.push_back(obj::GOEventArea::makeJson(id, Vec3(100.0f * static_cast<float>(id), 0, 0), false, false, 0, 0, 50, 0, {"a"}));
    // Only stage "1" is present, and it holds all five areas.
    return json{{"stage_event_list", {{"1", {{"event_list", list}}}}}}.dump();
}

// The stage editors' actions over a scratch data root, without a window:
// drawing does nothing, the mouse and the typing come as the window's events.
class EditorWorld : public ToolbarTest {
protected:
    template <class Editor>
    Editor* build() {
        // The data files are written before the actions start and load, and the history folders
        // are what let the exports succeed.
        dir.write("resource/json_data/event_list.json", fiveAreas());
        dir.write("resource/json_data/npc_list.json", R"({"stage_npc_list": {"2": {"npc_list": null}}})");
        std::filesystem::create_directories("edit_history/event_list");
        std::filesystem::create_directories("edit_history/npc_list");
        // A fixed date keeps export file names the same on every run, and every call within a test
        // returns the same second.
        LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2024, 3, 7, 9, 5, 5}; });
        // The stage is set before the actions start; stage 1 is the one that holds the five areas
        // in the event list.
        handler.setStage(1);
        areas = actions.addAction<act::EventAreaAction>();
        player = actions.addAction<act::PlayerAction>();
        npcs = actions.addAction<act::NpcAction>();
        auto* editor = actions.addAction<Editor>();
        actions.startAll();
        // EventData is fetched from the shared loader before the area action loads its areas, and
        // the first test expects five of them afterwards.
        loader->get<res::EventData>();
        areas->loadEventAreas();
        return editor;
    }
    void TearDown() override {
        // The date override is removed before the base class tears down.
        LibHelper::resetDateTimeForTesting();
        ToolbarTest::TearDown();
    }
    // One frame: every action updates, then draws (the text boxes read their input there).
    void frame() {
        actions.updateAll();
        actions.drawAll();
    }
    // Clicks a text box, types and ends with Enter.
    void typeInto(int x, int y, const std::string& text) {
        // A frame between the press and the release lets the box see the click, and the second
        // frame reads the typed text and the Enter key during draw.
        mouse(x, y, true);
        frame();
        mouse(x, y, false);
        type(text);
        press(SDL_SCANCODE_RETURN);
        frame();
    }
    template <class A>
    A* find() {
        // Looks an action up by its exact dynamic type and casts it; when no such action exists
        // the result is null.
        return static_cast<A*>(actions.findExact(typeid(A)));
    }
    std::vector<int> scriptBoxYs(act::EditorPanel& panel) {
        std::vector<int> ys;
        // Collects the y of each script box in panel order, which shows both how many boxes there
        // are and their 80-pixel spacing.
        for (int i : panel.scriptBoxes()) ys.push_back(panel.toolbar().getTextBox(i).getY());
        return ys;
    }

    kwtest::ScratchDir dir;
    kwtest::DebugSwitchScope debug{true};
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
    component::ObjectActionComponent actions{&handler};
    act::EventAreaAction* areas = nullptr;
    act::PlayerAction* player = nullptr;
    act::NpcAction* npcs = nullptr;
};

TEST_F(EditorWorld, EventFormFillsByTypingAndCreatesAreasAfterTheLoadedOnes) {
    auto* editor = build<act::EventEdittorAction>();
    auto& bar = editor->getToolbar();
    ASSERT_EQ(areas->getAreas().size(), 5u);
    // The form starts with a single script box at y 690.
    EXPECT_EQ(scriptBoxYs(editor->getPanel()), std::vector<int>{690});
    EXPECT_FALSE(bar.isFormComplete());  // the pulldowns have a choice, the boxes are empty

    // A held add button: one box per update, each followed by 600 ms of sleep.
    mouse(1650, 960, true);
    frame();
    frame();
    mouse(1650, 960, false);
    EXPECT_EQ(scriptBoxYs(editor->getPanel()), (std::vector<int>{690, 770, 850}));
    EXPECT_EQ(clock.sleeps(), (std::vector<int>{600, 600}));

    // Whatever is typed, nothing throws: numbers read their leading digits.
    typeInto(1620, 320, "7a");
    typeInto(1780, 480, "99999999999");
    typeInto(1700, 560, "-20");
    EXPECT_EQ(editor->previewRadius(), 0);
    const char* names[] = {"ev_one", "ev_two", "ev_three"};
    // The three script boxes sit 80 apart, starting at y 690.
    for (int i = 0; i < 3; ++i) typeInto(1600, 690 + 80 * i, names[i]);
    EXPECT_TRUE(bar.isFormComplete());

    // The new area takes the player's position, which the player info line also shows with six
    // decimals.
    player->getPlayer()->setPosition(Vec3(12.5f, 0.0f, -3.25f));
    EXPECT_EQ(find<act::EditterPlayerInfoAction>()->positionLine(),
              "[プレイヤー座標]x:12.500000,y:0.000000,z:-3.250000");
    mouse(1650, 1040, true);
    frame();
    mouse(1650, 1040, false);
    // The five loaded areas plus this one make six, and the new area gets id 6.
    ASSERT_EQ(areas->getAreas().size(), 6u);
    const json made = areas->getAreas().back()->toJson();
    EXPECT_EQ(made, json::parse(R"({"area_range": -20.0, "cooldown": 2147483647, "ground_type": 0, "id": 6,
        "is_loop_script_id": false, "is_once_trigger": false, "position": {"x": 12.5, "y": 0.0, "z": -3.25},
        "script_path_list": {"0": "ev_one", "1": "ev_two", "2": "ev_three"}, "unlock_story_number": 7})"));
    // The form starts over, so the next area needs the boxes again.
    EXPECT_EQ(scriptBoxYs(editor->getPanel()), std::vector<int>{690});
    EXPECT_FALSE(bar.isFormComplete());
    // Calling create through the action itself with the form reset still adds an area, numbered 7.
    find<act::EventEdittorButtonClickAction>()->createEventArea();
    EXPECT_EQ(areas->getAreas().back()->getId(), 7);
}

TEST(EventAreaRecordTest, ElevenScriptNamesKeepTheirKeysInByteOrder) {
    std::vector<std::string> names;
    for (int i = 0; i < 11; ++i) names.push_back("s" + std::to_string(i));
    const std::string text = obj::GOEventArea::makeJson(1, Vec3(), false, false, 0, 0, 1, 0, names).dump();
    // Keys are the indices as strings, so in byte order "10" comes between "1" and "2".
    EXPECT_NE(text.find(R"({"0":"s0","1":"s1","10":"s10","2":"s2",)"), std::string::npos) << text;
}

TEST_F(EditorWorld, HeldExportWritesOnEveryFrameAndKeepsOneFilePerSecond) {
    build<act::EventEdittorAction>();
    // The button is held for 30 frames. Each frame writes, but the fixed clock gives every write
    // the same name, so only one file remains.
    mouse(150, 450, true);
    for (int i = 0; i < 30; ++i) frame();
    mouse(150, 450, false);
    const auto files = std::vector<std::filesystem::directory_entry>(
        std::filesystem::directory_iterator("edit_history/event_list"), {});
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(files[0].path());
    const json doc = json::parse(in);
    EXPECT_EQ(doc["stage_event_list"]["1"]["event_list"].size(), 5u);
    // Without the folder the export says so and the game goes on.
    std::filesystem::remove_all("edit_history");
    const auto r = find<act::EventEdittorButtonClickAction>()->exportEventList();
    EXPECT_FALSE(r.written);
    EXPECT_NE(r.message.find("書き出せませんでした"), std::string::npos);
}

TEST_F(EditorWorld, NpcSizeReadsAFloatAndDefaultsMakeAStillNpc) {
    auto* editor = build<act::NpcEdittorAction>();
    auto& bar = editor->getToolbar();
    EXPECT_EQ(scriptBoxYs(editor->getPanel()), std::vector<int>{530});
    const struct {
        const char* typed;
        float size;
    } sizes[] = {{"1.5", 1.5f}, {"2abc", 2.0f}, {"abc", 0.01f}, {"inf", 1.0f},
                 {"nan", 1.0f}, {"1e9", 100.0f}, {"-3", 0.01f}, {"1e999", 0.01f}};
    // The table traces the size rule: a leading number is read, so "2abc" gives 2. "1e9" comes
    // back as 100, while "-3", "abc" and the out-of-range "1e999" give 0.01, and inf and nan give
    // 1.0.
    for (const auto& s : sizes) {
        bar.getTextBox(editor->widget(act::NpcEdittorAction::SIZE)).setText(s.typed);
        EXPECT_FLOAT_EQ(editor->sizeValue(), s.size) << s.typed;
    }
    // The box is cleared so the form goes into the typing below with an empty size box.
    bar.getTextBox(editor->widget(act::NpcEdittorAction::SIZE)).setText("");

    // One frame of the NPC add button records a single 200 ms sleep.
    mouse(1650, 960, true);
    frame();
    mouse(1650, 960, false);
    EXPECT_EQ(clock.sleeps(), std::vector<int>{200});
    typeInto(1800, 400, "1.5");
    typeInto(1600, 530, "npc_talk");
    EXPECT_FALSE(bar.isFormComplete());  // the second script box is still empty
    typeInto(1600, 610, "npc_talk_2");
    EXPECT_TRUE(bar.isFormComplete());

    // The NPC is placed at the player's position, as the encoded position shows.
    player->getPlayer()->setPosition(Vec3(300, 0, 40));
    mouse(1650, 1040, true);
    frame();
    mouse(1650, 1040, false);
    // Only active NPCs are encoded, which matches what the export writes, and exactly one is
    // active after create.
    std::vector<json> active;
    const act::NpcJsonEncoder encoder(npcs);
    for (const auto& n : npcs->getNpcs())
        if (n->isActive()) active.push_back(encoder.encode(*n));
    ASSERT_EQ(active.size(), 1u);
    // Fields that are not on the form come out at their defaults: the save-point type, angle and
    // move type 0, and no looping script.
    EXPECT_EQ(active[0]["type"], "NPC_SAVE_POINT");
    EXPECT_EQ(active[0]["angle_type"], 0);
    EXPECT_EQ(active[0]["move_type"], 0);
    EXPECT_EQ(active[0]["is_loop_script"], false);
    EXPECT_FLOAT_EQ(active[0]["size"].get<float>(), 1.5f);
    EXPECT_EQ(active[0]["position"], json::parse(R"({"x": 300.0, "y": 0.0, "z": 40.0})"));
    EXPECT_EQ(active[0]["script_path_list"], json::parse(R"({"0": "npc_talk", "1": "npc_talk_2"})"));

    // The stage's list goes into the loaded document beside stage 2's.
    const auto r = find<act::NPCEdittorButtonClickAction>()->exportNpcList();
    ASSERT_TRUE(r.written) << r.message;
    std::ifstream in(r.path);
    const json doc = json::parse(in);
    EXPECT_EQ(doc["stage_npc_list"]["1"]["npc_list"], json::array({active[0]}));
    // Stage 2's null list is kept as it was loaded.
    EXPECT_TRUE(doc["stage_npc_list"]["2"]["npc_list"].is_null());
}

TEST_F(EditorWorld, NoActiveNpcWritesNull) {
    build<act::NpcEdittorAction>();
    // No NPC is active right after build, so stage 1's list is written as null.
    for (const auto& n : npcs->getNpcs()) ASSERT_FALSE(n->isActive());
    const auto r = find<act::NPCEdittorButtonClickAction>()->exportNpcList();
    ASSERT_TRUE(r.written) << r.message;
    std::ifstream in(r.path);
    EXPECT_TRUE(json::parse(in)["stage_npc_list"]["1"]["npc_list"].is_null());
}

TEST_F(EditorWorld, StageBoxShowsTheStageAndItsButtonOnlyOnceCommitted) {
    build<act::EventEdittorAction>();
    auto* stage = find<act::EditterStageControlAction>();
    // The stage box shows the current stage but does not count as filled until it is committed.
    EXPECT_EQ(stage->stageBox().getText(), "1");
    EXPECT_FALSE(stage->stageBox().isFilled());
    // Esc keeps the text and commits it.
    mouse(250, 50, true);
    frame();
    mouse(250, 50, false);
    // The click at (250, 50) focuses the stage box first, and the Esc key needs a frame before it
    // takes effect.
    press(SDL_SCANCODE_ESCAPE);
    frame();
    EXPECT_EQ(stage->stageBox().getText(), "1");
    EXPECT_TRUE(stage->stageBox().isFilled());
}

}  // namespace
