/*
 * Draws a ring of bullets made from Lua on an otherwise black frame and checks for lit pixels 200
 * pixels out from the centre, then checks that clearing the bullets leaves those spots dark. The
 * action set is started and its stage load is driven to its end before the bullet and
 * script-linker actions are found by exact type. The scene's draw and update hooks then call only
 * the bullet action.
 */
#include <gtest/gtest.h>

#include <lua.hpp>

#include <memory>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/GameMasterHandler.h"
#include "Application/ObjectAction/Bullet/BulletAction.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "GameDrawing.h"
#include "Resource/ResourceLoader.h"

namespace {

using kwtest::Pixel;

// Any pixel of the 9x9 square around (x, y) other than black.
bool litNear(int x, int y) {
    // Scans dx and dy from -4 to 4, so a bullet drawn a few pixels off the exact point still
    // counts, and returns at the first non-black pixel.
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (kwtest::GameDrawing::pixel(x + dx, y + dy) != Pixel{0, 0, 0}) return true;
    return false;
}

TEST(BulletRingDrawing, ARingMadeInLuaDrawsAndClearBulletsEmptiesIt) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::GameDrawing game;
    ASSERT_TRUE(game.ready());
    component::ObjectActionComponent actions(game.handler());
    act::StandardActionSet(&actions);
    game.handler()->set2DMode(true);  // the set's game starter chose 3D play
    actions.startAll();
    // Starting the set begins a stage load; the scene runs again once it ends.
    for (int i = 0; i < 100 && game.handler()->getResourceLoader()->getState() == 1; ++i) {
        game.driver().finishLoads();
        game.driver().runFrames(1);
    }
    auto* bullets = static_cast<act::BulletAction*>(actions.findExact(typeid(act::BulletAction)));
    auto* linker = static_cast<act::ScriptLinkerAction*>(actions.findExact(typeid(act::ScriptLinkerAction)));
    ASSERT_NE(bullets, nullptr);
    ASSERT_NE(linker, nullptr);
    // Only the bullets draw, on black.
    game.scene().onDraw = [&] { bullets->draw(); };

    script::ScriptWrapper& lua = *linker->getScriptWrapper();
    // The loop addresses the eight bullets as ids 7999 down to 7992 and moves each one 200 away
    // from (960, 540) along its own angle, so bullets at angles 0, pi/2 and pi land at (1160,
    // 540), (960, 740) and (760, 540).
    lua.doString("ring(960, 540, 8, 0, BULLET_IMAGE_BIG, CL_RED, 0)\n"
                 "for i = 0, 7 do\n"
                 "    local id = 7999 - i\n"
                 "    Shot.getX(id)\n"
                 "    Shot.setX(960 + 200 * math.cos(Shot.getAngle(id)))\n"
                 "    Shot.setY(540 + 200 * math.sin(Shot.getAngle(id)))\n"
                 "end\n");
    // Empties the Lua stack so that values the chunk left there do not carry over into later
    // calls.
    lua_settop(lua.getState(), 0);
    ASSERT_TRUE(lua.getErrors().empty()) << lua.getErrors()[0];
    // Updates start only after the script has placed the bullets; five frames then draw them where
    // they were put.
    game.scene().onUpdate = [&] { bullets->update(); };
    game.driver().runFrames(5);
    EXPECT_TRUE(litNear(1160, 540));
    EXPECT_TRUE(litNear(960, 740));
    EXPECT_TRUE(litNear(760, 540));
    // The centre stays dark because the bullets were moved out to radius 200.
    EXPECT_FALSE(litNear(960, 540));

    // Two frames run after the clear so that the checked frame is drawn without the bullets.
    bullets->clearBullets(true);
    game.driver().runFrames(2);
    EXPECT_FALSE(litNear(1160, 540));
    EXPECT_FALSE(litNear(960, 740));
}

}  // namespace
