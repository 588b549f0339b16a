#pragma once
// The player's actions in a scene of their own, without a window: the actions
// they talk to stand at their places of the standard set, keys are held
// through the platform's test hooks and sampled as the game's frame does.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/GameObjects/GameObjectMotion/GameObjectMotion.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Event/FaderAction.h"
#include "Application/ObjectAction/Event/NovelAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlEventAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlPlayerAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Player/Player2DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DFall.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/Player3DShootAngleAction.h"
#include "Application/ObjectAction/Player/Player3DTimeMoverAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDamageAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Player/PlayerExperienceAction.h"
#include "Application/ObjectAction/Player/PlayerMoveSpeedAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Weapon/PlayerBomAction.h"
#include "Application/ObjectAction/Weapon/PlayerWeaponAction.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperInput.h"

namespace playertest {

// The player's action and those it talks to, in a scene of their own on one handler.
class PlayerActionsScene : public ::testing::Test {
public:
    void TearDown() override { LibHelper::clearInputForTesting(); }
    // A fresh scene with the player's action and the actions ahead of it at their places
    // of the standard set; the caller adds what follows and starts them all.
    void buildPlayerActions() {
        // The menus the player opens play their sounds (nothing is heard without a mixer).
        if (!handler.getSoundPlayer())
            handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(handler.getResourceLoader()->getResourceList()));
        LibHelper::clearInputForTesting();
        app::keyInput().setDefaults(0);
        scene = std::make_unique<component::ObjectActionComponent>(&handler);
        component::ObjectActionComponent& actions = *scene;
        eventArea = actions.addAction<act::EventAreaAction>();
        // The event-area action brings its scene counter along.
        sceneCounter = static_cast<act::EventAreaSceneCounterAction*>(
            actions.findExact(typeid(act::EventAreaSceneCounterAction)));
        if (sceneCounter == nullptr) sceneCounter = actions.addAction<act::EventAreaSceneCounterAction>();
        bomb = actions.addAction<act::PlayerBomAction>();
        player = actions.addAction<act::PlayerAction>();
        weapon = actions.addAction<act::PlayerWeaponAction>();
        bullets = actions.addAction<act::BulletAction>();
        actions.addAction<act::KeyControlAction>();
    }

    // Holds exactly these keyboard keys from now on.
    void hold(std::initializer_list<int> codes) {
        LibHelper::clearInputForTesting();
        for (int c : codes) LibHelper::setKeyForTesting(c, true);
    }
    // One frame: the keys are sampled, then every action not stopped updates.
    void frame() {
        app::keyInput().updateKeyboard();
        app::keyInput().update();
        scene->updateAll();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    std::unique_ptr<component::ObjectActionComponent> scene;
    act::EventAreaAction* eventArea = nullptr;
    act::EventAreaSceneCounterAction* sceneCounter = nullptr;
    act::PlayerBomAction* bomb = nullptr;
    act::PlayerAction* player = nullptr;
    act::PlayerWeaponAction* weapon = nullptr;
    act::BulletAction* bullets = nullptr;
};

// With what the player meets after it: boss bullets, the menus, score, novel and fader.
class PlayerScene : public PlayerActionsScene {
public:
    void SetUp() override { build(); }
    // A fresh scene (the handler's mode and state stay).
    void build() {
        buildPlayerActions();
        component::ObjectActionComponent& actions = *scene;
        bossBullet = actions.addAction<act::BossBulletAction>();
        gameOver = actions.addAction<act::GameOverMenuAction>();
        score = actions.addAction<act::ScoreAction>();
        novel = actions.addAction<act::NovelAction>();
        fader = actions.addAction<act::FaderAction>();
        levelUpDisplay = actions.addAction<act::LevelUpDisplayAction>();
        menu = actions.addAction<act::InGameMenuAction>();
        actions.startAll();
        sceneCounter = player->findSibling<act::EventAreaSceneCounterAction>();
        dictionary = player->findSibling<act::PlayerDictionaryAction>();
        common = player->findSibling<act::PlayerCommonDataAction>();
        motion2D = player->findSibling<act::Player2DMotionAction>();
        motion3D = player->findSibling<act::Player3DMotionAction>();
        timeMover = player->findSibling<act::Player3DTimeMoverAction>();
        shootAngle = player->findSibling<act::Player3DShootAngleAction>();
        damage = player->findSibling<act::PlayerDamageAction>();
        experience = player->findSibling<act::PlayerExperienceAction>();
        moveSpeed = player->findSibling<act::PlayerMoveSpeedAction>();
        keyEvent = player->findSibling<act::KeyControlEventAction>();
        keyPlayer = player->findSibling<act::KeyControlPlayerAction>();
    }

    obj::GOCPlayer& character() { return *player->getPlayer(); }
    obj::GOCPlayerStatus& status() { return *character().getStatus(); }
    int motion() { return character().getMotion()->getMotion(); }

    act::BossBulletAction* bossBullet = nullptr;
    act::GameOverMenuAction* gameOver = nullptr;
    act::ScoreAction* score = nullptr;
    act::NovelAction* novel = nullptr;
    act::FaderAction* fader = nullptr;
    act::LevelUpDisplayAction* levelUpDisplay = nullptr;
    act::InGameMenuAction* menu = nullptr;
    act::PlayerDictionaryAction* dictionary = nullptr;
    act::PlayerCommonDataAction* common = nullptr;
    act::Player2DMotionAction* motion2D = nullptr;
    act::Player3DMotionAction* motion3D = nullptr;
    act::Player3DTimeMoverAction* timeMover = nullptr;
    act::Player3DShootAngleAction* shootAngle = nullptr;
    act::PlayerDamageAction* damage = nullptr;
    act::PlayerExperienceAction* experience = nullptr;
    act::PlayerMoveSpeedAction* moveSpeed = nullptr;
    act::KeyControlEventAction* keyEvent = nullptr;
    act::KeyControlPlayerAction* keyPlayer = nullptr;
};

}  // namespace playertest
