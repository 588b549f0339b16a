#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <vector>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Debug/EnemyTestAction.h"
#include "Application/ObjectAction/Debug/ItemTestAction.h"
#include "Application/ObjectAction/Debug/NpcTestAction.h"
#include "Application/ObjectAction/Debug/WeaponTestAction.h"
#include "Application/ObjectAction/Editor/EditterPlayerInfoAction.h"
#include "Application/ObjectAction/Editor/EditterStageControlAction.h"
#include "Application/ObjectAction/Editor/EventEdittorAction.h"
#include "Application/ObjectAction/Editor/EventEdittorButtonClickAction.h"
#include "Application/ObjectAction/Editor/NPCEdittorButtonClickAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditCharaTagAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditGUIWiewChangeAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditItemAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSaveAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneCounterAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditSceneItemListAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEditScriptLoadAction.h"
#include "Application/ObjectAction/Editor/Novel/NovelEdittorAction.h"
#include "Application/ObjectAction/Editor/NpcEdittorAction.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/Scene/DebugMenuLayer.h"
#include "Application/Scene/DeveloperLayers.h"
#include "Application/Scene/SceneController.h"
#include "Application/Scene/TitleLayer.h"
#include "Application/UI/GOMScrollSelector.h"
#include "SampleTree.h"
#include "TestSupport.h"

namespace {

constexpr int kDown = 208, kZ = 44, kEsc = 1;

// The game started on the sample tree with the debug switch on.
class DeveloperScenes : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        driver = std::make_unique<kwtest::FrameDriver>();
        ASSERT_TRUE(driver->started());
        driver->finishStartupLoading();
    }
    void TearDown() override { driver.reset(); }

    app::SceneController& controller() { return *driver->application().getSceneController(); }
    GameMasterHandler* handler() { return controller().getHandler(); }
    int scene() { return controller().getCurrentIndex(); }
    component::ObjectActionComponent* actionsOf(int index) {
        auto* layer = dynamic_cast<app::DeveloperLayer*>(controller().getScene(index).get());
        return layer ? layer->getComponent() : nullptr;
    }
    size_t standardSize() {
        component::ObjectActionComponent standard(handler());
        act::StandardActionSet(&standard);
        return standard.size();
    }
    void press(int code) {
        driver->holdKey(code);
        driver->runFrames(1);
        driver->releaseKey(code);
    }

    kwtest::DebugSwitchScope debug{true};
    kwtest::ScratchDir dir;
    std::unique_ptr<kwtest::FrameDriver> driver;
};

// The title reads the switch as it is built: the seventh item only with it on.
TEST_F(DeveloperScenes, TheTitleHasItsDebugItemOnlyWithTheSwitchOn) {
    for (const bool on : {false, true}) {
        kwtest::DebugSwitchScope scope(on);
        app::TitleLayer title(handler());
        const auto& labels = title.getSelector().getLabels();
        ASSERT_EQ(labels.size(), on ? 7u : 6u);
        EXPECT_EQ(labels.back(), on ? "デバッグメニュー" : "ゲームを終了する");
    }
}

// The menu starts on its second item; a choice opens its scene in the same
// frame, the menu key goes back to the title in the same frame.
TEST_F(DeveloperScenes, TheDebugMenuOpensItsScenesInTheSameFrame) {
    driver->enterScene(app::SCENE_DEBUG_MENU);
    auto& menu = static_cast<app::DebugMenuLayer&>(*controller().getScene(app::SCENE_DEBUG_MENU));
    EXPECT_EQ(menu.getSelector().getLabels(),
              (std::vector<std::string>{"ノベルエディター", "イベントエディター", "NPCエディター", "Weapon Test",
                                        "Item Test", "Enemy Test", "NPC Test"}));
    EXPECT_EQ(menu.getSelector().getSelectedIndex(), 1);
    press(kDown);
    driver->runFrames(8);
    ASSERT_EQ(menu.getSelector().getLabels()[menu.getSelector().getSelectedIndex()], "NPCエディター");
    EXPECT_EQ(actionsOf(app::SCENE_NPC_EDITING), nullptr);
    press(kZ);
    EXPECT_EQ(scene(), app::SCENE_NPC_EDITING);
    EXPECT_NE(actionsOf(app::SCENE_NPC_EDITING), nullptr) << "entered in the same frame";

    driver->enterScene(app::SCENE_DEBUG_MENU);
    press(kEsc);
    EXPECT_EQ(scene(), app::SCENE_TITLE);
}

// Each entry builds the standard set and the scene's tool anew, with its
// companions once; the actions stay after the scene is left.
TEST_F(DeveloperScenes, EachEntryBuildsOneStandardSetAndOneTool) {
    using Types = std::vector<std::type_index>;
    const struct {
        int scene;
        int stage;
        int story;  // -1: the story number is left alone
        Types tool;
    } cases[] = {
        {app::SCENE_NOVEL_EDITING, 1, 100,
         {typeid(act::NovelEdittorAction), typeid(act::NovelEditScriptLoadAction),
          typeid(act::NovelEditSceneItemListAction), typeid(act::NovelEditCharaTagAction),
          typeid(act::NovelEditItemAction), typeid(act::NovelEditSceneCounterAction),
          typeid(act::NovelEditGUIWiewChangeAction), typeid(act::NovelEditSaveAction),
          typeid(act::EditterPlayerInfoAction)}},
        {app::SCENE_EVENT_EDITING, 1, 100,
         {typeid(act::EventEdittorAction), typeid(act::EventEdittorButtonClickAction),
          typeid(act::EditterPlayerInfoAction), typeid(act::EditterStageControlAction)}},
        {app::SCENE_NPC_EDITING, 1, 100,
         {typeid(act::NpcEdittorAction), typeid(act::NPCEdittorButtonClickAction),
          typeid(act::EditterPlayerInfoAction), typeid(act::EditterStageControlAction)}},
        {app::SCENE_WEAPON_TEST, 1, -1, {typeid(act::WeaponTestAction)}},
        {app::SCENE_ITEM_TEST, 1, -1, {typeid(act::ItemTestAction)}},
        {app::SCENE_ENEMY_TEST, 1, -1, {typeid(act::EnemyTestAction)}},
        {app::SCENE_NPC_TEST, 0, -1, {typeid(act::NpcTestAction)}},
    };
    const size_t standard = standardSize();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        handler()->setStoryNumber(3);
        component::ObjectActionComponent* first = nullptr;
        for (int visit = 0; visit < 2; ++visit) {
            driver->enterScene(c.scene);
            ASSERT_EQ(scene(), c.scene);
            EXPECT_EQ(handler()->getStage(), c.stage);
            EXPECT_EQ(handler()->getStoryNumber(), c.story < 0 ? 3 : c.story);
            component::ObjectActionComponent* actions = actionsOf(c.scene);
            ASSERT_NE(actions, nullptr);
            EXPECT_NE(actions, first) << "a new component each entry";
            first = actions;
            ASSERT_EQ(actions->size(), standard + c.tool.size());
            const auto list = actions->getActions();
            Types tail;
            for (size_t i = standard; i < list.size(); ++i) tail.emplace_back(typeid(*list[i]));
            EXPECT_EQ(tail, c.tool);
            driver->runFrames(2);
            driver->enterScene(app::SCENE_TITLE);
            EXPECT_EQ(actionsOf(c.scene), actions) << "kept after leaving";
        }
    }
}

}  // namespace
