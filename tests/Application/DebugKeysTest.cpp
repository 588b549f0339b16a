#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Application/Component/ObjectActionComponent.h"
#include "Application/DebugKeys.h"
#include "Application/ObjectAction/Debug/DebugAction.h"
#include "Common/DebugSwitch.h"
#include "Common/Log.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

using namespace app;

// One frame of the chords: the scene's debug action, then the run loop's two hooks.
struct Effects {
    int scriptReloads = 0;
    int imageReloads = 0;
    int sleeps = 0;
};

Effects runChords(const std::vector<int>& held) {
    LibHelper::clearInputForTesting();
    for (int code : held) LibHelper::setKeyForTesting(code, true);
    debugKeyCountsForTesting() = {};
    kwtest::FakeClock clock;
    component::ObjectActionComponent actions(nullptr);
    actions.addAction<act::DebugAction>();
    actions.startAll();
    actions.updateAll();
    debugKeysAfterFrame();
    debugPauseKey();
    LibHelper::clearInputForTesting();
    return {debugKeyCountsForTesting().scriptReloads, debugKeyCountsForTesting().imageReloads,
            static_cast<int>(clock.sleeps().size())};
}

// Chords are F5 with a letter on the 256-key state; a letter alone, F5 alone or
// another letter does nothing, and nothing at all with the switch off.
TEST(DebugKeys, ChordsActOnlyAsF5WithTheirLetterUnderTheSwitch) {
    const struct {
        std::vector<int> held;
        Effects on;
    } cases[] = {
        {{DEBUG_KEY_F5, DEBUG_KEY_R}, {0, 1, 0}},
        {{DEBUG_KEY_F5, DEBUG_KEY_B}, {1, 0, 0}},
        {{DEBUG_KEY_F5, DEBUG_KEY_M}, {1, 0, 0}},
        {{DEBUG_KEY_F5, DEBUG_KEY_D}, {0, 0, 1}},
        {{DEBUG_KEY_F5, DEBUG_KEY_B, DEBUG_KEY_M}, {2, 0, 0}},  // the sources twice
        {{DEBUG_KEY_F5, DEBUG_KEY_R, DEBUG_KEY_D}, {0, 1, 1}},
        {{DEBUG_KEY_R}, {}},
        {{DEBUG_KEY_B}, {}},
        {{DEBUG_KEY_M}, {}},
        {{DEBUG_KEY_D}, {}},
        {{DEBUG_KEY_F5}, {}},
        {{DEBUG_KEY_F5, 0x2D}, {}},                // F5 + X
        {{0x40, DEBUG_KEY_B, DEBUG_KEY_R}, {}},    // F6, not F5
    };
    for (const bool on : {true, false}) {
        kwtest::DebugSwitchScope debug(on);
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.held) + (on ? " on" : " off"));
            const Effects got = runChords(c.held);
            const Effects want = on ? c.on : Effects{};
            EXPECT_EQ(got.scriptReloads, want.scriptReloads);
            EXPECT_EQ(got.imageReloads, want.imageReloads);
            EXPECT_EQ(got.sleeps, want.sleeps);
        }
    }
}

// F5+D stalls 600 ms and flips both pause flags to the negation of the first.
TEST(DebugKeys, F5DSleeps600MillisecondsAndFlipsThePauseFlags) {
    kwtest::DebugSwitchScope debug(true);
    kwtest::FakeClock clock;
    const bool before = isDebugPaused();
    LibHelper::setKeyForTesting(DEBUG_KEY_F5, true);
    LibHelper::setKeyForTesting(DEBUG_KEY_D, true);
    debugPauseKey();
    EXPECT_EQ(clock.sleeps(), std::vector<int>{600});
    EXPECT_EQ(isDebugPaused(), !before);
    EXPECT_EQ(isDebugPausedAll(), !before);
    debugPauseKey();
    EXPECT_EQ(isDebugPaused(), before);
    EXPECT_EQ(isDebugPausedAll(), before);
    LibHelper::clearInputForTesting();
}

// The developer's log: one entry with the switch on, nothing with it off.
TEST(DebugKeys, DebugLogWritesOnlyUnderTheSwitch) {
    for (const bool on : {false, true}) {
        kwtest::DebugSwitchScope debug(on);
        kwlog::takeForTesting();
        debugLog("lua_pcall failed! \nboom\n", kwlog::Area::Script);
        const auto lines = kwlog::takeForTesting();
        ASSERT_EQ(lines.size(), on ? 1u : 0u);
        if (on) {
            EXPECT_EQ(lines[0].text, "lua_pcall failed! \nboom");  // kept without its line end
            EXPECT_EQ(lines[0].area, kwlog::Area::Script);
        }
    }
}

}  // namespace
