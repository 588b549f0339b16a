/*
 * Starts the whole game on the sample tree with the debug switch on and drives it frame by frame.
 * It checks the title's debug item, the debug menu's scene switching, the component each developer
 * scene builds on entry, and what each debug test scene places. It ends with the debug key chords.
 * Scenes are entered through the frame driver, and their action components are read back through
 * the scene controller.
 */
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
#include "Application/DebugKeys.h"
#include "Application/GameObjects/GOCharacter/GOCEHealthPoint.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCNpc.h"
#include "Application/GameObjects/GOCharacter/GOCNpcEventScript.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/GameObjects/GOItem/GOItem3D.h"
#include "Application/ObjectAction/Debug/DebugAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Npc/NpcAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "Application/Scene/DebugMenuLayer.h"
#include "Application/Scene/DeveloperLayers.h"
#include "Application/Scene/SceneController.h"
#include "Application/Scene/TitleLayer.h"
#include "Application/UI/GOMScrollSelector.h"
#include "Resource/ResourceLoader.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperInput.h"

#include <lua.hpp>

namespace {

// Key codes held for one frame by press to move down, confirm and escape in the menus.
constexpr int kDown = 208, kZ = 44, kEsc = 1;

// The game started on the sample tree with the debug switch on.
class DeveloperScenes : public ::testing::Test {
protected:
    // Skips without a display. Otherwise it links the sample tree and lets the startup load finish
    // before any test touches scenes.
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        driver = std::make_unique<kwtest::FrameDriver>();
        ASSERT_TRUE(driver->started());
        driver->finishStartupLoading();
    }
    // Shuts the application down first, while the debug switch scope and the scratch directory
    // still exist.
    void TearDown() override { driver.reset(); }

    app::SceneController& controller() { return *driver->application().getSceneController(); }
    GameMasterHandler* handler() { return controller().getHandler(); }
    int scene() { return controller().getCurrentIndex(); }
    // dynamic_cast yields null when the scene is not a developer layer or has not been built yet.
    // The menu test relies on this before the NPC editor is entered.
    component::ObjectActionComponent* actionsOf(int index) {
        auto* layer = dynamic_cast<app::DeveloperLayer*>(controller().getScene(index).get());
        return layer ? layer->getComponent() : nullptr;
    }
    // Counts the actions the standard set adds to a throwaway component. The count depends on the
    // debug switch, which adds one action when on.
    size_t standardSize() {
        component::ObjectActionComponent standard(handler());
        act::StandardActionSet(&standard);
        return standard.size();
    }
    // Enters the scene and lets its stage load end.
    component::ObjectActionComponent& enterAndLoad(int index) {
        // Runs frames while the loader reports state 1, for at most 300 frames, and then two more.
        // The scene must be a developer layer, because the result is dereferenced.
        driver->enterScene(index);
        for (int i = 0; i < 300 && driver->application().getResourceLoader()->getState() == 1; ++i) {
            driver->finishLoads();
            driver->runFrames(1);
        }
        driver->runFrames(2);
        return *actionsOf(index);
    }
    template <class T>
    static T* find(component::ObjectActionComponent& actions) {
        // Matches the exact dynamic type, so the static_cast is to the type actually found.
        return static_cast<T*>(actions.findExact(typeid(T)));
    }
    void press(int code) {
        // Held for exactly one frame, so each press acts once.
        driver->holdKey(code);
        driver->runFrames(1);
        driver->releaseKey(code);
    }

    // Declared before driver, so the switch is already on when the application builds its scenes.
    kwtest::DebugSwitchScope debug{true};
    kwtest::ScratchDir dir;
    std::unique_ptr<kwtest::FrameDriver> driver;
};

// The title reads the switch as it is built: the seventh item only with it on.
TEST_F(DeveloperScenes, TheTitleHasItsDebugItemOnlyWithTheSwitchOn) {
    // Each pass builds a fresh title under its own switch scope, because the title reads the
    // switch only while it is built.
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
    // The selection starts at index 1. One down press moves it to index 2, the NPC editor label.
    EXPECT_EQ(menu.getSelector().getSelectedIndex(), 1);
    press(kDown);
    driver->runFrames(8);
    ASSERT_EQ(menu.getSelector().getLabels()[menu.getSelector().getSelectedIndex()], "NPCエディター");
    // The NPC editor has built no component before it is first entered.
    EXPECT_EQ(actionsOf(app::SCENE_NPC_EDITING), nullptr);
    press(kZ);
    EXPECT_EQ(scene(), app::SCENE_NPC_EDITING);
    EXPECT_NE(actionsOf(app::SCENE_NPC_EDITING), nullptr) << "entered in the same frame";

    driver->enterScene(app::SCENE_DEBUG_MENU);
    // Escape from the menu returns to the title within the pressed frame.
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
        // A story of -1 means the scene keeps whatever story number it found.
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
        // Setting 3 before entering shows whether the scene overwrites the story number.
        handler()->setStoryNumber(3);
        component::ObjectActionComponent* first = nullptr;
        // Two visits prove that each entry builds a new component.
        for (int visit = 0; visit < 2; ++visit) {
            driver->enterScene(c.scene);
            ASSERT_EQ(scene(), c.scene);
            EXPECT_EQ(handler()->getStage(), c.stage);
            EXPECT_EQ(handler()->getStoryNumber(), c.story < 0 ? 3 : c.story);
            component::ObjectActionComponent* actions = actionsOf(c.scene);
            ASSERT_NE(actions, nullptr);
            EXPECT_NE(actions, first) << "a new component each entry";
            first = actions;
            // A size of exactly standard plus tool shows the standard set and each companion were
            // added only once.
            ASSERT_EQ(actions->size(), standard + c.tool.size());
            const auto list = actions->getActions();
            Types tail;
            // typeid on the dereferenced pointer gives each action's dynamic type, so the tail
            // lists the tool classes in the order they were added.
            for (size_t i = standard; i < list.size(); ++i) tail.emplace_back(typeid(*list[i]));
            EXPECT_EQ(tail, c.tool);
            driver->runFrames(2);
            driver->enterScene(app::SCENE_TITLE);
            // The left scene's component stays in place until the next entry replaces it.
            EXPECT_EQ(actionsOf(c.scene), actions) << "kept after leaving";
        }
    }
}

// Each entry summons one test minion: kind 4, 9000 hp, ten tool items of kind 0 to drop.
TEST_F(DeveloperScenes, TheEnemyTestSummonsOneSturdyMinionPerEntry) {
    // Two entries, each with exactly one live minion, show that a visit does not pile minions on
    // top of the last.
    for (int visit = 0; visit < 2; ++visit) {
        auto& actions = enterAndLoad(app::SCENE_ENEMY_TEST);
        std::vector<obj::GOCEMinion*> live;
        for (const auto& m : find<act::MinionAction>(actions)->getMinions())
            if (m->isActive()) live.push_back(m.get());
        ASSERT_EQ(live.size(), 1u);
        EXPECT_EQ(live[0]->getIndex(), 4);
        EXPECT_EQ(live[0]->getHealthPoint()->getHp(), 9000);
        EXPECT_EQ(live[0]->getHealthPoint()->getHpMax(), 9000);
        const obj::GOCEMinionDropItem drop = live[0]->getDropItem();
        EXPECT_TRUE(drop.set);
        EXPECT_EQ(drop.type, 0);
        EXPECT_EQ(drop.count, 10);
        EXPECT_TRUE(drop.tool);
    }
    // With every slot taken the test minion is left out.
    component::ObjectActionComponent full(handler());
    auto* minions = full.addAction<act::MinionAction>();
    full.startAll();
    // Takes every free slot until popFreeSlot reports -1, so the test minion finds no room.
    while (minions->popFreeSlot() >= 0) {
    }
    // Started by hand without a stage, so only the slot check decides the outcome.
    full.addAction<act::EnemyTestAction>()->start();
    for (const auto& m : minions->getMinions()) EXPECT_FALSE(m->isActive());
}

// One 2D item at the top middle, two 3D items at z 400 and -400, all of kind 0.
TEST_F(DeveloperScenes, TheItemTestPlacesThreeItems) {
    // The 2D item is a tool; the two 3D items are one plain and one tool.
    auto& actions = enterAndLoad(app::SCENE_ITEM_TEST);
    std::vector<obj::GOItem2D*> flat;
    for (const auto& item : find<act::Item2DAction>(actions)->getItems())
        if (item->isActive()) flat.push_back(item.get());
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0]->getIndex(), 0);
    EXPECT_TRUE(flat[0]->isTool());
    EXPECT_NEAR(flat[0]->getPosition().x, 960.0f, 5.0f);
    const struct {
        float z;
        bool tool;
    } placed[] = {{400.0f, false}, {-400.0f, true}};
    std::vector<obj::GOItem3D*> standing;
    for (const auto& item : find<act::Item3DAction>(actions)->getItems())
        if (item->isActive()) standing.push_back(item.get());
    ASSERT_EQ(standing.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(standing[i]->getIndex(), 0);
        EXPECT_EQ(standing[i]->isTool(), placed[i].tool);
        // Placed two frames ago: they have begun to drift toward the character.
        EXPECT_NEAR(standing[i]->getPosition().x, 200.0f, 5.0f);
        EXPECT_FLOAT_EQ(standing[i]->getPosition().y, 70.0f);
        EXPECT_NEAR(standing[i]->getPosition().z, placed[i].z, 5.0f);
    }
}

// Nine NPCs on stage 0, each with its one talk.
TEST_F(DeveloperScenes, TheNpcTestPlacesNineNpcs) {
    // The NPC test runs on stage 0, unlike the other test scenes.
    auto& actions = enterAndLoad(app::SCENE_NPC_TEST);
    EXPECT_EQ(handler()->getStage(), 0);
    const struct {
        float x, z;
        int kind, move;
        const char* script;
    } expected[] = {
        {-100, 0, 6, 2, "test01"},  {100, 0, 6, 3, "test01"},   {0, 0, 6, 4, "test01"},
        {400, -200, 2, 1, "test01"}, {330, -10, 2, 1, "test01"}, {-80, 320, 2, 1, "test01"},
        {-480, 20, 2, 1, "test01"},  {-680, 20, 0, 0, "save"},   {680, -120, 1, 0, "difficulty"},
    };
    std::vector<obj::GOCNpc*> npcs;
    for (const auto& npc : find<act::NpcAction>(actions)->getNpcs())
        if (npc->isActive()) npcs.push_back(npc.get());
    // The active NPCs are expected in the same order as the table.
    ASSERT_EQ(npcs.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        obj::GOCNpc& npc = *npcs[i];
        // The cast calls the base GameObject's getIndex on the NPC.
        EXPECT_EQ(static_cast<obj::GameObject&>(npc).getIndex(), expected[i].kind);
        EXPECT_EQ(npc.getMoveType(), expected[i].move);
        EXPECT_FLOAT_EQ(npc.getListPosition().x, expected[i].x);
        EXPECT_FLOAT_EQ(npc.getListPosition().z, expected[i].z);
        EXPECT_EQ(npc.getEventScript()->getScriptPathList(), std::vector<std::string>{expected[i].script});
        EXPECT_FALSE(npc.getEventScript()->isLoopScript());
    }
}

// The two scythes end the character's list; a full list (64) takes none.
TEST_F(DeveloperScenes, TheWeaponTestAppendsTheTwoScythes) {
    auto& actions = enterAndLoad(app::SCENE_WEAPON_TEST);
    const auto list = find<act::PlayerAction>(actions)->getPlayer()->getSavedWeaponList();
    const auto& weapons = list->getWeapons();
    ASSERT_GE(weapons.size(), 2u);
    // The thunder scythe is second to last and the strength scythe last.
    const obj::GOWeaponStatus& thunder = weapons[weapons.size() - 2];
    const obj::GOWeaponStatus& strength = weapons.back();
    EXPECT_EQ(thunder.getName(), "奇妙な鎌・雷");
    EXPECT_EQ(strength.getName(), "奇妙な鎌・力");
    EXPECT_EQ(thunder.getLore(), "見た目は強そうだが、特に何の能力も持たない鎌。\nアズマからもらった。");
    EXPECT_EQ(strength.getLore(), thunder.getLore());
    // Hit, counter, charge, multiplier, picture and pattern, in that order.
    EXPECT_EQ((std::vector<int>{thunder.getHitDamage(), thunder.getCounterDamage(), thunder.getChargeTime(),
                                thunder.getDamageMultiplier(), thunder.getGpathicType(), thunder.getMovePattern()}),
              (std::vector<int>{150, 120, 200, 1, 0, 0}));
    EXPECT_EQ((std::vector<int>{strength.getHitDamage(), strength.getCounterDamage(), strength.getChargeTime()}),
              (std::vector<int>{138, 100, 200}));
    ASSERT_EQ(thunder.getHitEnchantList().size(), 1u);
    ASSERT_EQ(strength.getHitEnchantList().size(), 1u);
    EXPECT_EQ(thunder.getHitEnchantList()[0].name, "thunder");
    EXPECT_EQ(strength.getHitEnchantList()[0].name, "strength_up");
    EXPECT_EQ(strength.getHitEnchantList()[0].level, 1);
    EXPECT_EQ(strength.getHitEnchantList()[0].time, 1);
    EXPECT_TRUE(thunder.getCounterEnchantList().empty());

    while (static_cast<int>(list->getWeapons().size()) < list->getMaxCount() - 1) list->add(obj::GOWeaponStatus());
    component::ObjectActionComponent extra(handler());
    // A component without a player action gets nothing, and starting in it must not fail.
    extra.addAction<act::WeaponTestAction>()->start();  // no player action: nothing
    auto* test = static_cast<act::WeaponTestAction*>(actions.findExact(typeid(act::WeaponTestAction)));
    // With room for one, only the thunder scythe is added and the strength scythe is dropped. The
    // second start finds the list full and adds none.
    test->start();
    EXPECT_EQ(static_cast<int>(list->getWeapons().size()), list->getMaxCount());
    EXPECT_EQ(list->getWeapons().back().getName(), "奇妙な鎌・雷");
    test->start();
    EXPECT_EQ(static_cast<int>(list->getWeapons().size()), list->getMaxCount());
}

// The developer scenes end their set with the debug action; the chords act in the
// running game: F5+R held three frames reloads the images three times, F5+B
// clears the scene's Lua errors and leaves the boss attack alone outside a fight.
TEST_F(DeveloperScenes, TheChordsActInTheRunningGame) {
    auto& actions = enterAndLoad(app::SCENE_EVENT_EDITING);
    // The debug action closes the standard set.
    EXPECT_EQ(actions.getActions()[standardSize() - 1], find<act::DebugAction>(actions)) << "last of the set";
    const size_t withDebug = standardSize();
    {
        kwtest::DebugSwitchScope off(false);
        // With the switch off, the standard set has one action fewer.
        EXPECT_EQ(standardSize() + 1, withDebug) << "no debug action with the switch off";
    }
    // Clears the counters so only this test's chords are counted.
    app::debugKeyCountsForTesting() = {};
    driver->holdKey(app::DEBUG_KEY_F5);
    driver->holdKey(app::DEBUG_KEY_R);
    // Holding F5+R counts one image reload for each frame held, three in all.
    driver->runFrames(3);
    driver->releaseKey(app::DEBUG_KEY_R);
    EXPECT_EQ(app::debugKeyCountsForTesting().imageReloads, 3);

    script::ScriptWrapper& lua = *find<act::ScriptLinkerAction>(actions)->getScriptWrapper();
    lua.doString("error('broken on purpose')");
    // Clears the stack that the failed call left behind, so only the recorded error remains.
    lua_settop(lua.getState(), 0);
    ASSERT_EQ(lua.getErrors().size(), 1u);
    // No boss script is loaded outside a fight, so the B chord has no attack to reload.
    ASSERT_EQ(find<act::BossBulletAction>(actions)->getScript(), nullptr);
    driver->holdKey(app::DEBUG_KEY_B);
    driver->runFrames(1);
    driver->releaseKey(app::DEBUG_KEY_B);
    driver->releaseKey(app::DEBUG_KEY_F5);
    EXPECT_TRUE(lua.getErrors().empty());
    // One frame of F5+B clears the errors and counts one script reload, but no boss reload.
    EXPECT_EQ(app::debugKeyCountsForTesting().scriptReloads, 1);
    EXPECT_EQ(app::debugKeyCountsForTesting().bossReloads, 0);
    EXPECT_EQ(find<act::BossBulletAction>(actions)->getState(), 0) << "no attack started";
}

}  // namespace
