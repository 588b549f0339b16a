#include <gtest/gtest.h>

#include <lua.hpp>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/ObjectAction/StandardActionSet.h"
#include "Application/ObjectAction/System/ScriptLinkerAction.h"
#include "Application/Script/ScriptWrapper.h"
#include "Common/DebugSwitch.h"
#include "GameDrawing.h"

namespace {

// Pixels of the top-left band where the error list goes that are mostly red.
int redPixels() {
    int n = 0;
    for (int y = 0; y < 60; y += 2)
        for (int x = 0; x < 600; x += 2) {
            const kwtest::Pixel p = kwtest::GameDrawing::pixel(x, y);
            if (p.r > 128 && p.g < 64 && p.b < 64) ++n;
        }
    return n;
}

// The scene's Lua errors show in red at the top left under the debug switch, and not without it.
TEST(ScriptLinkerDrawing, ErrorsShowInRedUnderTheDebugSwitch) {
    if (!kwtest::haveDisplay()) GTEST_SKIP() << "no display";
    kwtest::DebugSwitchScope debug(true);
    kwtest::GameDrawing game;
    ASSERT_TRUE(game.ready());
    component::ObjectActionComponent actions(game.handler());
    act::StandardActionSet(&actions);
    actions.startAll();
    auto* linker = static_cast<act::ScriptLinkerAction*>(actions.findExact(typeid(act::ScriptLinkerAction)));
    ASSERT_NE(linker, nullptr);
    game.scene().onDraw = [&] { linker->draw(); };

    game.driver().runFrames(2);
    EXPECT_EQ(redPixels(), 0) << "an empty list draws nothing visible";

    script::ScriptWrapper& lua = *linker->getScriptWrapper();
    lua.doString("error('the boss script broke here')");
    lua_settop(lua.getState(), 0);
    ASSERT_EQ(lua.getErrors().size(), 1u);
    // The font's glyphs may still be on their way on a loaded machine: wait for them a while.
    int red = 0;
    for (int i = 0; i < 120 && red <= 20; ++i) {
        game.driver().runFrames(1);
        red = redPixels();
    }
    EXPECT_GT(red, 20);
    setDebugSwitch(false);
    game.driver().runFrames(2);
    EXPECT_EQ(redPixels(), 0) << "nothing shows with the switch off";
}

}  // namespace
