/*
 * Fixture for the script binding tests. It starts the sound mixer once per suite, and for each
 * test it links the sample resource tree, adds the actions to one component and calls startAll,
 * which builds the linker's Lua state. The eval and run helpers send text to that state and leave
 * its stack empty, so the results of one call never reach the next. The action pointers let tests
 * read the pools directly. TearDown clears the static source cache and resets the random generator
 * for the next test.
 */
#pragma once
// A hand-built game scene for the binding tests: the enemy, player, item and sound actions and
// the script linker on a real Lua state, over the sample tree's sounds.
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>
#include <string>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/BossAction.h"
#include "Application/ObjectAction/Enemy/BossBulletAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Item/Item3DAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/ObjectAction/System/SoundPlayerAction.h"
#include "Application/ObjectAction/Weapon/BossBulletWeaponAction.h"
#include "Application/Script/ScriptSourceCache.h"
#include "Application/Script/ScriptWrapper.h"
#include "Resource/ResourceLoader.h"
#include "Resource/Sound/SoundData.h"
#include "Resource/Sound/SoundPlayer.h"
#include "SampleTree.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelper.h"
#include "library/LibHelper/SoundMixer.h"

namespace bindingtest {

class BindingScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The dummy audio driver lets the mixer start without a sound device, and the 0 keeps a
        // driver already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        LibHelper::sound::startMixer();
        LibHelper::sound::holdDeviceForTesting(true);
    }
    static void TearDownTestSuite() { LibHelper::sound::endMixer(); }

    void SetUp() override {
        // The source cache is static, so it is cleared before and after each test and no test
        // reuses another's scripts.
        script::ScriptSourceCache::clearForTesting();
        // The tree is linked before the sound data is fetched, so the loader reads the sample
        // sounds.
        restest::linkSampleTree();
        sounds = loader->get<res::SoundData>();
        handler.setSoundPlayer(std::make_shared<app::SoundPlayer>(loader->getResourceList()));
        // 2D mode is set before the actions start.
        handler.set2DMode(true);
        bosses = actions.addAction<act::BossAction>();
        minions = actions.addAction<act::MinionAction>();
        player = actions.addAction<act::PlayerAction>();
        weapons = actions.addAction<act::BossBulletWeaponAction>();
        items3D = actions.addAction<act::Item3DAction>();
        items2D = actions.addAction<act::Item2DAction>();
        actions.addAction<act::BulletAction>();
        effects = actions.addAction<act::EffectAction>();
        attack = actions.addAction<act::BossBulletAction>();
        linker = actions.addAction<act::ScriptLinkerAction>();
        actions.addAction<act::SoundPlayerAction>();
        // startAll comes after every addAction, and the linker's load errors are checked right
        // after it.
        actions.startAll();
        // The streamed first error is read only when the assertion fails, which is when the error
        // list is not empty.
        ASSERT_TRUE(lua().getErrors().empty()) << lua().getErrors()[0];
    }
    void TearDown() override {
        script::ScriptSourceCache::clearForTesting();
        LibHelper::resetRandomFreshForTesting();
    }

    // linker is set in SetUp, so this is valid only after SetUp has run.
    script::ScriptWrapper& lua() { return *linker->getScriptWrapper(); }
    // The value of a Lua expression as text (tostring).
    std::string eval(const std::string& expression) {
        lua_State* s = lua().getState();
        // Emptying the stack first leaves the result at index -1 after doString.
        lua_settop(s, 0);
        // Wrapping the expression in tostring turns nil, numbers and booleans into text. For
        // example, an integer code prints as "5" and a float as "300.0".
        lua().doString("return tostring(" + expression + ")");
        EXPECT_TRUE(lua().getErrors().empty()) << expression << ": " << lua().getErrors()[0];
        const std::string value = lua().toString(-1);
        lua_settop(s, 0);
        return value;
    }
    void run(const std::string& text) {
        lua().doString(text);
        // ASSERT inside a helper returns from run only, and the test goes on after a failure.
        ASSERT_TRUE(lua().getErrors().empty()) << lua().getErrors()[0];
        lua_settop(lua().getState(), 0);
    }
    // isSoundPlaying returns an int, and only 1 counts as playing.
    bool sePlaying(int id) { return LibHelper::isSoundPlaying(sounds->getSe(id)) == 1; }
    void stopAllSe() {
        // Stops every effect id from 0 up to kSe - 1.
        for (int id = 0; id < res::SoundData::kSe; ++id) LibHelper::stopSound(sounds->getSe(id));
    }

    // Members are built in declaration order and destroyed in reverse, so the scratch dir exists
    // before the handler and loader and outlives them.
    kwtest::ScratchDir dir;
    GameMasterHandler handler{std::make_shared<res::ResourceLoader>()};
    // Initialised from handler, which must be declared above it for this read to see a built
    // object.
    std::shared_ptr<res::ResourceLoader> loader = handler.getResourceLoader();
    res::SoundData* sounds = nullptr;
    component::ObjectActionComponent actions{&handler};
    act::BossAction* bosses = nullptr;
    act::MinionAction* minions = nullptr;
    act::PlayerAction* player = nullptr;
    act::BossBulletWeaponAction* weapons = nullptr;
    act::Item3DAction* items3D = nullptr;
    act::Item2DAction* items2D = nullptr;
    act::EffectAction* effects = nullptr;
    act::BossBulletAction* attack = nullptr;
    act::ScriptLinkerAction* linker = nullptr;
};

}  // namespace bindingtest
