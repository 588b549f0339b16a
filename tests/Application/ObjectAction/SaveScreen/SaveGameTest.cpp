// Saving and loading in the running game: a save at the sample camp's save
// point read back by a second run, and a retry after a game over that resumes
// from the auto save.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "Application/Application.h"
#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerSavedWeaponList.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GameObjectMover/GameObjectMover3D.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Stage/StageLoadAction.h"
#include "Application/ObjectAction/System/AutoSaveAction.h"
#include "Application/ObjectAction/System/SaveDataJsonGenerator.h"
#include "Application/ObjectAction/System/SaveMenuAction.h"
#include "Application/Scene/GameLayer.h"
#include "Application/Scene/SceneController.h"
#include "Resource/ResourceList.h"
#include "Resource/ResourceLoader.h"
#include "Resource/UserData/PlayData.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace {

using Json = nlohmann::json;

constexpr int kKeyZ = 44, kKeyX = 45, kKeyUp = 200, kKeyDown = 208;

// One run of the game on the sample tree, in the folder of the test.
struct GameRun {
    GameRun() {
        driver = std::make_unique<kwtest::FrameDriver>();
        if (!driver->started()) return;
        driver->finishStartupLoading();
        controller = driver->application().getSceneController();
        handler = controller->getHandler();
        play = handler->getResourceLoader()->getResourceList()->at<res::PlayData>(res::SLOT_PLAY_DATA);
    }
    // Enters the game scene from the play data's current document and runs the stage load.
    void enterGame() {
        driver->enterScene(app::SCENE_GAME);
        attachGame();
    }
    // As a player does: "続きから始める" on the title, then the slot in the selection.
    void continueFromTheTitle(int slot) {
        for (int i = 0; i < 72; ++i) driver->runFrames(1);  // the title takes keys from counter 71
        press(kKeyZ);
        for (int i = 0; i < 60 && controller->getCurrentIndex() != app::SCENE_PLAY_DATA_SELECT; ++i) driver->runFrames(1);
        ASSERT_EQ(controller->getCurrentIndex(), app::SCENE_PLAY_DATA_SELECT);
        for (int i = 0; i < slot; ++i) press(kKeyDown);
        press(kKeyZ);
        for (int i = 0; i < 60 && controller->getCurrentIndex() != app::SCENE_GAME; ++i) driver->runFrames(1);
        ASSERT_EQ(controller->getCurrentIndex(), app::SCENE_GAME);
        attachGame();
    }
    void attachGame() {
        game = dynamic_cast<app::GameLayer*>(controller->getScene(app::SCENE_GAME).get());
        actions = game->getComponent();
        player = find<act::PlayerAction>();
        auto* loader = find<act::StageLoadAction>();
        for (int i = 0; i < 600 && loader->isLoading(); ++i) {
            driver->finishLoads();
            driver->runFrames(1);
        }
        EXPECT_FALSE(loader->isLoading());
    }
    template <class T>
    T* find() {
        return static_cast<T*>(game->getComponent()->findExact(typeid(T)));
    }
    void press(int key) {
        driver->holdKey(key);
        driver->runFrames(1);
        driver->releaseKey(key);
        driver->runFrames(1);
    }
    // Puts the current character at p; its mover would walk it back to where it stood.
    void placeAt(const Vec3& p) {
        const auto c = player->getPlayer();
        c->setPosition(p);
        c->getMover3D()->setTarget(p.x, p.z, 1);
        c->getMover3D()->start();
    }
    obj::GOCPlayer& character(int i) { return *find<act::PlayerDictionaryAction>()->getPlayers()[static_cast<size_t>(i)]; }
    // The game as a play document, every field of it.
    Json snapshot() {
        act::SaveDataJsonGenerator generator(game->getComponent());
        generator.generate();
        return generator.getJson();
    }

    std::unique_ptr<kwtest::FrameDriver> driver;
    app::SceneController* controller = nullptr;
    GameMasterHandler* handler = nullptr;
    res::PlayData* play = nullptr;
    app::GameLayer* game = nullptr;
    component::ObjectActionComponent* actions = nullptr;
    act::PlayerAction* player = nullptr;
};

obj::GOWeaponStatus enchanted(const char* name, int pattern) {
    obj::GOWeaponStatus w;
    w.setName(name);
    w.setLore("試し");
    w.setMovePattern(pattern);
    w.setHitDamage(11);
    w.setCounterDamage(4);
    w.setChargeTime(90);
    w.addHitEnchant({"WEAPON_ENCHANT_FIRE", 2, 120});
    w.addCounterEnchant({"WEAPON_ENCHANT_THUNDER", 1, 60});
    return w;
}

class SaveGame : public ::testing::Test {
protected:
    void SetUp() override {
        if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
        restest::linkSampleTree();
        LibHelper::setDateTimeForTesting([] { return LibHelper::DateTime{2025, 2, 3, 9, 5, 0}; });
    }
    void TearDown() override { LibHelper::resetDateTimeForTesting(); }
    kwtest::ScratchDir dir;
};

TEST_F(SaveGame, ASaveAtTheSavePointLoadsBackInTheNextRun) {
    Json saved;
    {
        GameRun run;
        ASSERT_TRUE(run.driver->started());
        run.play->setCurrent(nullptr);  // a new game
        run.handler->resetProgress();
        run.enterGame();
        // A game far from the new one.
        auto* dictionary = run.find<act::PlayerDictionaryAction>();
        auto* common = run.find<act::PlayerCommonDataAction>();
        run.handler->setStoryNumber(2);  // past the camp's story areas
        run.handler->setDifficulty(3);
        dictionary->unlockType(1);
        dictionary->changeType(1);
        for (int i = 0; i < 2; ++i) {
            obj::GOCPlayerStatus& s = *run.character(i).getStatus();
            s.setLevel(4 + i);
            s.setOldLevel(4 + i);  // no level-up display
            s.setExperience(40 + i);
            s.setHpMax(14 + i);
            s.setHp(9 + i);
            s.setShotPower(3 + i);
            s.setMeleePower(2 + i);
            s.setShotUpCount(1 + i);
        }
        common->setPoint(777);
        obj::GOItem potion(run.handler);
        potion.setIndex(3);
        potion.setActive(true);
        common->getSavedItemList()->add(potion);
        potion.setIndex(7);
        potion.setTool(true);
        common->getSavedItemList()->add(potion);
        run.character(0).getSavedWeaponList()->add(enchanted("炎の剣", 1));
        run.character(1).getSavedWeaponList()->add(enchanted("雷の槍", 2));
        run.character(1).getSavedWeaponList()->add(enchanted("風の斧", 3));
        run.character(1).getSavedWeaponList()->setUsingWeaponIndex(1);
        common->getSavedEventData()->setCallCount(1, 4, 2);
        common->getSavedNpcData()->setCallCount(1, 8, 3);

        // The save point: stand before it facing it and talk. Where the talk key
        // does not reach the talk yet, the save point's event is run directly.
        auto* events = run.find<act::EventAreaAction>();
        auto* menu = run.find<act::SaveMenuAction>();
        run.placeAt(Vec3(400.0f, 0.0f, 150.0f));
        run.player->getPlayer()->setDirection(2);
        run.driver->runFrames(1);
        run.press(kKeyZ);
        const bool talked = menu->isOpen();
        if (!talked) events->runEventScript("/Script/Event/camp_save_point.lua", Vec3(400.0f, 0.0f, 300.0f));
        run.driver->runFrames(2);
        std::printf("save point reached by %s\n", talked ? "the talk key" : "running its event");
        ASSERT_TRUE(menu->isOpen());
        // The key that opened the menu saved nothing.
        for (int slot = 0; slot < 3; ++slot) EXPECT_TRUE(run.play->getSlot(slot).is_null()) << slot;
        // The position is the character's, not the save point's; a fraction shows floats survive.
        run.placeAt(Vec3(401.375f, 0.0f, 149.625f));
        run.press(kKeyUp);  // slot 0 -> slot 2
        EXPECT_EQ(menu->getCursor(), 2);
        saved = run.snapshot();
        run.press(kKeyZ);
        run.press(kKeyX);
        EXPECT_FALSE(menu->isOpen());
        run.driver->runFrames(3);
        EXPECT_FALSE(events->isEventRunning());
        ASSERT_FALSE(run.play->getSlot(2).is_null());
        EXPECT_EQ(run.play->getSlot(2), saved);
        EXPECT_EQ(run.play->getCurrent(), saved);
        EXPECT_TRUE(run.play->getSlot(0).is_null());
    }
    {
        GameRun run;  // a new run on the same folder reads slot 2 from its file
        ASSERT_TRUE(run.driver->started());
        ASSERT_EQ(run.play->getSlot(2), saved);
        run.continueFromTheTitle(2);
        ASSERT_NE(run.game, nullptr);
        EXPECT_EQ(run.handler->getStage(), 1);
        const Json loaded = run.snapshot();
        EXPECT_EQ(loaded, saved) << loaded.dump(1) << "\n" << saved.dump(1);
        const Vec3 p = run.player->getPlayer()->getPosition();
        EXPECT_EQ(p.x, 401.375f);
        EXPECT_EQ(p.z, 149.625f);
        EXPECT_EQ(run.character(0).getPosition().x, 401.375f);
        EXPECT_EQ(run.find<act::PlayerDictionaryAction>()->getCurrentType(), 1);
        EXPECT_EQ(run.character(1).getSavedWeaponList()->getWeapons()[1].getCounterEnchantList()[0].name,
                  "WEAPON_ENCHANT_THUNDER");
    }
}

TEST_F(SaveGame, AGameOverRetryResumesFromTheAutoSave) {
    GameRun run;
    ASSERT_TRUE(run.driver->started());
    run.play->setCurrent(nullptr);
    run.handler->resetProgress();
    run.handler->setStoryNumber(1);
    run.enterGame();
    run.find<act::PlayerCommonDataAction>()->setPoint(321);
    // Into the boss area: its event auto-saves first thing.
    auto* autoSave = run.find<act::AutoSaveAction>();
    run.placeAt(Vec3(-1200.0f, 0.0f, 1150.0f));
    for (int i = 0; i < 120 && !autoSave->isVisible(); ++i) run.driver->runFrames(1);
    ASSERT_TRUE(autoSave->isVisible());
    const Json autoSaved = run.play->getCurrent();
    EXPECT_EQ(autoSaved["story_number"], 1);
    EXPECT_EQ(autoSaved["player"]["point"], 321);
    EXPECT_FALSE(std::filesystem::exists(LibHelper::userDataPath("play_0")));

    // Points change after the save; then the character falls.
    run.find<act::PlayerCommonDataAction>()->setPoint(5);
    auto* gameOver = run.find<act::GameOverMenuAction>();
    run.character(0).getStatus()->setHp(0);
    run.find<act::PlayerDamageAction>()->damage(1);
    for (int i = 0; i < 200 && !gameOver->isShown(); ++i) run.driver->runFrames(1);
    ASSERT_TRUE(gameOver->isShown());
    run.driver->runFrames(act::GameOverMenuAction::kGuardFrames + act::GameOverMenuAction::kFadeFrames + 5);
    ASSERT_EQ(gameOver->getCursor(), 0);  // "retry"
    auto* before = run.game->getComponent();
    run.press(kKeyZ);
    // Left and entered again in one frame: a new component, loaded from the auto save.
    ASSERT_NE(run.game->getComponent(), before);
    run.actions = run.game->getComponent();
    run.player = run.find<act::PlayerAction>();
    EXPECT_EQ(run.handler->getStoryNumber(), 1);
    EXPECT_EQ(run.find<act::PlayerCommonDataAction>()->getPoint(), 321);
    const Vec3 p = run.player->getPlayer()->getPosition();
    EXPECT_EQ(p.x, autoSaved["player"]["position"]["x"].get<double>());
    EXPECT_EQ(p.z, autoSaved["player"]["position"]["z"].get<double>());
}

}  // namespace
