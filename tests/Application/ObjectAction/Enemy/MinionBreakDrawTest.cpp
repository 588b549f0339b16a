#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/GameObjects/GOCharacter/GOCEMinion.h"
#include "Application/GameObjects/GOCharacter/GOCPlayer.h"
#include "Application/GameObjects/GOEffect/GOEffect.h"
#include "Application/GameObjects/GOItem/GOItem2D.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/Bullet/PlayerShootAction.h"
#include "Application/ObjectAction/Effect/EffectAction.h"
#include "Application/ObjectAction/Enemy/MinionAction.h"
#include "Application/ObjectAction/Item/Item2DAction.h"
#include "Application/ObjectAction/Player/PlayerAction.h"
#include "Application/ObjectAction/Score/ScoreAction.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "GameDrawing.h"
#include "Resource/ResourceLoader.h"

namespace {

using kwtest::Pixel;

// Any pixel of the square of the half-width around (x, y) other than black.
bool litNear(int x, int y, int half) {
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx)
            if (kwtest::GameDrawing::pixel(x + dx, y + dy) != Pixel{0, 0, 0}) return true;
    return false;
}

template <class T>
T* find(const component::ObjectActionComponent& actions) {
    return static_cast<T*>(actions.findExact(typeid(T)));
}

// The game's action set: the player fires straight up at a minion spawned from Lua until it
// breaks; its break effects, its drops and the score text are drawn. Only the actions of the
// fight run, so the stage flow leaves the scene alone.
TEST(MinionBreakDrawing, PlayerShotsBreakAMinionAndItsEffectsAndTheScoreShow) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::GameDrawing game;
    ASSERT_TRUE(game.ready());
    component::ObjectActionComponent actions(game.handler());
    act::StandardActionSet(&actions);
    actions.startAll();
    // Starting the set begins a stage load; the scene runs again once it ends.
    for (int i = 0; i < 100 && game.handler()->getResourceLoader()->getState() == 1; ++i) {
        game.driver().finishLoads();
        game.driver().runFrames(1);
    }
    game.handler()->set2DMode(true);  // the set's game starter chose 3D play
    auto* minions = find<act::MinionAction>(actions);
    auto* effects = find<act::EffectAction>(actions);
    auto* score = find<act::ScoreAction>(actions);
    auto* items = find<act::Item2DAction>(actions);
    auto* bullets = find<act::BulletAction>(actions);
    auto* player = find<act::PlayerAction>(actions);
    auto* linker = find<act::ScriptLinkerAction>(actions);
    score->scoreStart();
    player->getPlayer()->setPosition(Vec3(960, 800, 0));
    player->update();

    script::ScriptWrapper& lua = *linker->getScriptWrapper();
    lua.doString("spawn_minion(30, 960, 400, MINION_REIBOU, 0, 0)\nMinion.dropItem(ITEM_POINT, 3, false)\n");
    lua_settop(lua.getState(), 0);
    ASSERT_TRUE(lua.getErrors().empty()) << lua.getErrors()[0];
    const obj::GOCEMinion& minion = *minions->getMinions()[499];
    ASSERT_TRUE(minion.isActive());

    int frame = 0;
    game.scene().onUpdate = [&] {
        if (frame++ % 4 == 0 && minion.isActive())
            bullets->getPlayerShootAction()->shoot(Vec3(0, -30, 0), 1.5707964f, 24.0f, 0, 5, 0, -1);
        minions->update();
        bullets->update();
        effects->update();
        score->update();
        items->update();
    };
    // First the minion alone: it shows where it stands. It grows in from nothing over 30
    // frames, drawn at a fifth of its size in 2D: after a third of that the sample picture
    // covers a few pixels (after two frames it is about one pixel, and may miss every pixel
    // centre). The first shots are still on their way then.
    game.scene().onDraw = [&] { minions->draw(); };
    game.driver().runFrames(10);
    EXPECT_TRUE(litNear(960, 400, 40));

    game.scene().onDraw = [&] { actions.drawAll(); };
    for (int i = 0; i < 120 && minion.isActive(); ++i) game.driver().runFrames(1);
    ASSERT_FALSE(minion.isActive()) << "the shots never broke it";
    EXPECT_GE(score->getScore(), 70);
    int breaks = 0;
    for (const auto& e : effects->getEffects()) breaks += e->isActive() && e->getPatternType() == 3 ? 1 : 0;
    EXPECT_EQ(breaks, 5);
    int drops = 0;
    for (const auto& item : items->getItems()) drops += item->isActive() ? 1 : 0;
    EXPECT_EQ(drops, 3);

    // The effects and the score text on their own.
    game.scene().onDraw = [&] { effects->draw(); };
    game.driver().runFrames(1);
    EXPECT_TRUE(litNear(960, 400, 60));
    EXPECT_FALSE(litNear(960, 80, 30));
    game.scene().onDraw = [&] { score->draw(); };
    game.driver().runFrames(1);
    EXPECT_TRUE(litNear(960, 80, 30));
    EXPECT_FALSE(litNear(960, 400, 60));
}

}  // namespace
