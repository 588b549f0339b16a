/*
 * Tests for KeyScript::parse, which turns frame-numbered lines into per-frame input read back
 * through at(frame). A parse failure yields a false result and, when a string is passed, a message
 * naming the line.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "KeyScript.h"
#include "TestSupport.h"
#include "library/LibHelper/LibHelperInput.h"

namespace {

using scenario::HeldInput;
using scenario::KeyScript;

// Frame 3 merges keys from two lines. The pad tokens are ORed, so 0x10 | 1 gives 0x11. Key names
// and prefixes are matched regardless of case, and code:57 is expected to read as KEY_SPACE. "9-9"
// is a one-frame range, and frames beyond the script hold nothing.
TEST(KeyScript, FramesRangesAndKeyFormsAddUp) {
    std::string error;
    const auto script = KeyScript::parse(
        "# shoot for five frames, then walk up while shooting\n"
        "\n"
        "0-4 Z\n"
        "3 up   # the same frame from two lines\n"
        "7 code:57 Pad:0x10 pad:1\n"
        "9-9 lshift\n",
        &error);
    ASSERT_TRUE(script) << error;
    const auto keys = [&](int frame) { return script->at(frame).keys; };
    EXPECT_EQ(keys(0), (std::set<int>{LibHelper::KEY_Z}));
    EXPECT_EQ(keys(3), (std::set<int>{LibHelper::KEY_Z, LibHelper::KEY_UP}));
    EXPECT_EQ(keys(4), (std::set<int>{LibHelper::KEY_Z}));
    EXPECT_TRUE(keys(5).empty());
    EXPECT_EQ(keys(7), (std::set<int>{LibHelper::KEY_SPACE}));
    EXPECT_EQ(script->at(7).pad, 0x11);
    EXPECT_EQ(script->at(8).pad, 0);
    EXPECT_EQ(keys(9), (std::set<int>{LibHelper::KEY_LSHIFT}));
    EXPECT_TRUE(keys(100000).empty());
}

// A null error pointer is accepted.
TEST(KeyScript, EmptyScriptHoldsNothing) {
    const auto script = KeyScript::parse("", nullptr);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->at(0).keys.empty());
    EXPECT_EQ(script->at(0).pad, 0);
}

// Messages are matched as substrings. Rejected cases include key codes above 255, pad bits above
// 0xFFFF and a frame number too large to parse.
TEST(KeyScript, BadLinesAreRefusedWithTheirNumber) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"0 Z\nx Z\n", "line 2: bad frame \"x\""},
        {"-1 Z\n", "line 1: bad frame range \"-1\""},
        {"5-3 Z\n", "line 1: bad frame range \"5-3\""},
        {"1-2-3 Z\n", "line 1: bad frame range \"1-2-3\""},
        {"0 NOSUCHKEY\n", "line 1: unknown key \"NOSUCHKEY\""},
        {"0 code:256\n", "line 1: bad key code \"code:256\""},
        {"0 code:\n", "line 1: bad key code \"code:\""},
        {"0 pad:0x10000\n", "line 1: bad pad bits \"pad:0x10000\""},
        {"99999999999 Z\n", "line 1: bad frame \"99999999999\""},
        {"0 mouse:10\n", "line 1: bad mouse position \"mouse:10\""},
        {"0 mouse:a,5\n", "line 1: bad mouse position \"mouse:a,5\""},
        {"0 wheel:x\n", "line 1: bad wheel notches \"wheel:x\""},
        {"0 press:NOSUCHKEY\n", "line 1: unknown key \"press:NOSUCHKEY\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(KeyScript::parse(c.text, &error)) << c.text;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.text << " -> " << error;
    }
}

// The mouse position is set only on frame 10; frame 12 has none. lbutton holds across frames
// 11-12. Wheel notches on one frame add up: -2 + 1 = -1. Text pieces on one frame are joined and
// keep their inner space, while the comment after "  #" is dropped. enter, esc and press: tokens
// become one-frame presses, while Z stays a held key.
TEST(KeyScript, MouseWheelTextAndPressesReadInTheirFrames) {
    std::string error;
    const auto script = KeyScript::parse(
        "10 mouse:1800,80 lbutton\n"
        "11-12 LBUTTON\n"
        "13 wheel:-2 wheel:1\n"
        "14 text:スクリプト 名  # typed with its space, the comment dropped\n"
        "14 text:2\n"
        "14 enter press:back\n"
        "15 esc Z\n",
        &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->at(10).mouse, std::make_pair(1800, 80));
    EXPECT_TRUE(script->at(10).leftButton);
    EXPECT_TRUE(script->at(12).leftButton);
    EXPECT_FALSE(script->at(12).mouse.has_value());
    EXPECT_FALSE(script->at(13).leftButton);
    EXPECT_EQ(script->at(13).wheel, -1);
    EXPECT_EQ(script->at(14).text, "スクリプト 名2");
    EXPECT_EQ(script->at(14).presses, (std::vector<int>{LibHelper::KEY_RETURN, LibHelper::KEY_BACK}));
    EXPECT_EQ(script->at(15).presses, (std::vector<int>{LibHelper::KEY_ESCAPE}));
    EXPECT_EQ(script->at(15).keys, (std::set<int>{LibHelper::KEY_Z}));
    EXPECT_TRUE(script->at(16).text.empty());
}

// The example the runner's notes point to reads as they describe it.
TEST(KeyScript, TheExampleScriptReads) {
    // The path is resolved against sourceDir, so the test depends on KW_SOURCE_DIR or the working
    // folder.
    std::ifstream in(kwtest::sourceDir() / "tools/scenario/examples/shoot-and-move.keys");
    ASSERT_TRUE(in.is_open());
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto script = KeyScript::parse(text.str(), &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->at(45).keys, (std::set<int>{LibHelper::KEY_Z, LibHelper::KEY_LEFT}));
    EXPECT_EQ(script->at(95).keys, (std::set<int>{LibHelper::KEY_LSHIFT, LibHelper::KEY_RIGHT}));
    EXPECT_EQ(script->at(140).keys, (std::set<int>{LibHelper::KEY_ESCAPE}));
}

}  // namespace
