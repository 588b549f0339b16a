/*
 * Provides a fixture that runs menu actions without a window. It builds an ObjectActionComponent
 * with the real game actions in scene order and feeds keys through LibHelper's test hooks. Each
 * frame samples input, then updates and draws every action. Derived fixtures call build in SetUp,
 * then drive the scene with frames and press and read the player through status. The constructor
 * and destructor both clear and sample input, so held keys do not leak from one test into the
 * next.
 */
#pragma once
// Windowless menu tests: a game-scene component holding the player, the
// menus, their key companions and the partners they look up, plus a plain
// action standing for the rest of the scene. Keys are fed frame by frame.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOCharacter/GOCPlayerStatus.h"
#include "Application/KeyInput.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Event/EventAreaAction.h"
#include "Application/ObjectAction/Event/EventAreaSceneCounterAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Item/ItemDataAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlDifficultySelectMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlGameOverMenuAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlLevelUpDisplayAction.h"
#include "Application/ObjectAction/KeyControl/KeyControlMenuAction.h"
#include "Application/ObjectAction/Menu/AtlasAction.h"
#include "Application/ObjectAction/Menu/DifficultyMenuAction.h"
#include "Application/ObjectAction/Menu/GameOverMenuAction.h"
#include "Application/ObjectAction/Menu/InGameHelpPageAction.h"
#include "Application/ObjectAction/Menu/InGameMenuAction.h"
#include "Application/ObjectAction/Menu/LevelUpDisplayAction.h"
#include "Application/ObjectAction/Menu/ShopActions.h"
#include "Application/ObjectAction/Player/Player3DMotionAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Player/PlayerCommonDataAction.h"
#include "Application/ObjectAction/Player/PlayerDictionaryAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/Weapon/GiveWeaponAction.h"
#include "Application/ObjectAction/Weapon/WeaponDataAction.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundPlayer.h"
#include "library/LibHelper/LibHelperInput.h"

namespace menutest {

// Keyboard scan codes of the default keys.
constexpr int kUp = 200, kDown = 208, kLeft = 203, kRight = 205, kShot = 44, kBomb = 45, kEsc = 1;

// Stands for every other action of the scene.
class Bystander : public act::ObjectAction {
public:
    using ObjectAction::ObjectAction;
    // Counting updates shows whether the rest of the scene is paused; a shop test expects exactly
    // one update per frame.
    void update() override { ++updates; }
    int updates = 0;
};

class MenuTest : public ::testing::Test {
protected:
    MenuTest() {
        // The sound player is built from the loader's resource list and installed before any
        // action starts, so tests can read it back from the handler.
        handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(loader->getResourceList()));
        LibHelper::clearInputForTesting();
        // Restores the default bindings that the scan-code constants above assume.
        app::keyInput().setDefaults(0);
        // One sample with every key up, so the first frame sees no held or newly pressed key.
        sample();
    }
    ~MenuTest() override {
        // keyInput() is shared across tests, so the last test's held keys are cleared and sampled
        // away here.
        LibHelper::clearInputForTesting();
        sample();
    }

    // The actions in game-scene order; the key companions stand where the key
    // routing puts them, before the menus.
    void build() {
        add<act::EventAreaAction>();
        sceneCounter = add<act::EventAreaSceneCounterAction>();
        add<act::ItemDataAction>();
        add<act::WeaponDataAction>();
        playerAction = add<act::PlayerAction>();
        add<act::PlayerCommonDataAction>();
        add<act::Player3DMotionAction>();
        add<act::Item3DAction>();
        add<act::EffectAction>();
        bystander = add<Bystander>();
        menuKeys = add<act::KeyControlMenuAction>();
        add<act::KeyControlLevelUpDisplayAction>();
        add<act::KeyControlDifficultySelectMenuAction>();
        add<act::KeyControlGameOverMenuAction>();
        gameOver = add<act::GameOverMenuAction>();
        score = add<act::ScoreAction>();
        add<act::GiveWeaponAction>();
        levelUp = add<act::LevelUpDisplayAction>();
        difficulty = add<act::DifficultyMenuAction>();
        menu = add<act::InGameMenuAction>();
        add<act::ShopActions>();
        atlas = add<act::AtlasAction>();
        help = add<act::InGameHelpPageAction>();
        // Starts the actions only after all of them are added, so each can find its partners when
        // it starts.
        component.startAll();
    }

    template <class T>
    T* add() {
        // An action of exactly type T already in the component is reused rather than added twice,
        // and the same pointer is returned.
        if (auto* present = component.findExact(typeid(T))) return static_cast<T*>(present);
        return component.addAction<T>();
    }
    template <class T>
    T* find() const {
        // Returns null when no action of exactly type T exists; the cast matches because findExact
        // compares typeid exactly.
        return static_cast<T*>(component.findExact(typeid(T)));
    }

    static void hold(std::initializer_list<int> codes) {
        // Every key is released first, so an empty list means nothing is held.
        LibHelper::clearInputForTesting();
        for (int c : codes) LibHelper::setKeyForTesting(c, true);
    }
    static void sample() {
        // The raw keyboard is read before keyInput's update, so that update sees this frame's
        // keys.
        app::keyInput().updateKeyboard();
        app::keyInput().update();
    }
    // n frames with the given keys held throughout.
    void frames(int n, std::initializer_list<int> codes = {}) {
        hold(codes);
        for (int i = 0; i < n; ++i) {
            sample();
            component.updateAll();
            component.drawAll();
        }
    }
    // Presses the keys for one frame and releases them for the next.
    void press(std::initializer_list<int> codes) {
        // A press takes two frames, down then up. Two calls in a row therefore give two separate
        // presses rather than one long hold.
        frames(1, codes);
        frames(1);
    }

    // Reached through playerAction, so it is valid only after build.
    obj::GOCPlayerStatus& status() const { return *playerAction->getPlayer()->getStatus(); }

    // Members are initialised in declaration order: the loader first, then the handler that takes
    // it, then the component that takes the handler's address.
    std::shared_ptr<res::ResourceLoader> loader = std::make_shared<res::ResourceLoader>();
    GameMasterHandler handler{loader};
    component::ObjectActionComponent component{&handler};
    act::PlayerAction* playerAction = nullptr;
    act::EventAreaSceneCounterAction* sceneCounter = nullptr;
    Bystander* bystander = nullptr;
    act::KeyControlMenuAction* menuKeys = nullptr;
    act::GameOverMenuAction* gameOver = nullptr;
    act::ScoreAction* score = nullptr;
    act::LevelUpDisplayAction* levelUp = nullptr;
    act::DifficultyMenuAction* difficulty = nullptr;
    act::InGameMenuAction* menu = nullptr;
    act::AtlasAction* atlas = nullptr;
    act::InGameHelpPageAction* help = nullptr;
};

}  // namespace menutest
