/*
 * Tests the logical-key layer: each test feeds raw keyboard events or a pad state, advances one
 * frame with the fixture's frame(), then reads each key's held-frame counter with get() and its
 * pad button with getMapping(). A counter is 0 while released and rises by one for each frame
 * held. When the keyboard and the pad both feed a key, the key reports the larger count. Config
 * documents remap keys to pad buttons; documents or members of the wrong shape leave the mapping
 * alone, and out-of-range numbers leave a key with no pad button but still on its keyboard key.
 */
#include <nlohmann/json.hpp>

#include <vector>

#include "Application/KeyInput.h"
#include "InputTestSupport.h"

using namespace inputtest;
using nlohmann::json;

namespace {

class LogicalKeys : public LibraryTest {
protected:
    void SetUp() override {
        LibraryTest::SetUp();
        // Each test starts from the default mappings that ConfigurationDocuments lists, so a remap
        // in one test does not carry into the next.
        keys.setDefaults(0);
    }
    // One loop iteration: pump, then sample.
    void frame() {
        // Events are pumped first so that updateKeyboard reads this frame's key state. update runs
        // last, and every test relies on this order.
        pump();
        keys.updateKeyboard();
        keys.update();
    }
    // Gives every counter in logical-key order, so one EXPECT_EQ checks all ten keys at once and
    // also catches a stray key that was raised.
    std::vector<int> readAll() const {
        std::vector<int> v;
        for (int k = 0; k < app::LOGICAL_KEY_COUNT; ++k) v.push_back(keys.get(k));
        return v;
    }
    app::KeyInput keys;
};

TEST_F(LogicalKeys, KeyboardKeysCountHeldFrames) {
    // The keyboard key for each logical index, in index order: Z at index 4 is shot, space at 8 is
    // shot_angle_lock and escape is at 9.
    const SDL_Scancode keyOf[app::LOGICAL_KEY_COUNT] = {
        SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,   SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT,  SDL_SCANCODE_Z,
        SDL_SCANCODE_X,  SDL_SCANCODE_C,      SDL_SCANCODE_LSHIFT, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE};
    for (int k = 0; k < app::LOGICAL_KEY_COUNT; ++k) {
        SCOPED_TRACE(k);
        pushKey(keyOf[k], true);
        for (int n = 1; n <= 3; ++n) {
            frame();
            std::vector<int> expected(app::LOGICAL_KEY_COUNT, 0);
            // While only key k is held, it alone reads n after n frames; for example, the third
            // frame of holding Z gives {0,0,0,0,3,0,0,0,0,0}.
            expected[static_cast<size_t>(k)] = n;
            EXPECT_EQ(readAll(), expected);
        }
        pushKey(keyOf[k], false);
        // One frame after release the counter is back at 0. It drops straight to 0, not by one.
        frame();
        EXPECT_EQ(keys.get(k), 0);
    }
}

TEST_F(LogicalKeys, PadAndKeyboardMergeToTheLargerCount) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ok());
    // Shot is pad bit 6 by default: raw button 2.
    pad.button(2, true);
    frame();
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT), 2);
    pushKey(SDL_SCANCODE_Z, true);
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT), 3);  // pad 3 beats keyboard 1
    pad.button(2, false);
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT), 2);  // only the keyboard now
    pushKey(SDL_SCANCODE_Z, false);
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT), 0);

    // Directions come from the hat (bits 0-3) and merge with the arrows.
    pad.hat(SDL_HAT_UP);
    // The hat and an arrow key raise different keys in the same frame. Both read 1, and the
    // opposite direction stays 0.
    pushKey(SDL_SCANCODE_LEFT, true);
    frame();
    EXPECT_EQ(keys.get(app::KEY_UP), 1);
    EXPECT_EQ(keys.get(app::KEY_LEFT), 1);
    EXPECT_EQ(keys.get(app::KEY_DOWN), 0);
    pad.hat(SDL_HAT_CENTERED);
    pushKey(SDL_SCANCODE_LEFT, false);
    frame();
    // With the hat centred and left released, every key is back to 0.
    EXPECT_EQ(readAll(), std::vector<int>(app::LOGICAL_KEY_COUNT, 0));
}

TEST_F(LogicalKeys, FirstPressedPadButtonIsTheLowestNewOne) {
    // setPadForTesting forces the raw pad bits. Bit 3 is held over two frames, so it is no longer
    // new.
    LibHelper::setPadForTesting(1 << 3);
    frame();
    frame();
    // Bits 7 and 9 turn on together. The lowest new one, 7, is reported, and the still-held bit 3
    // is passed over.
    LibHelper::setPadForTesting((1 << 3) | (1 << 7) | (1 << 9));
    frame();
    EXPECT_EQ(keys.firstPressedPadButton(), 7);
    frame();
    // One frame later 7 and 9 are held but no longer new, so no button is newly pressed and the
    // result is -1.
    EXPECT_EQ(keys.firstPressedPadButton(), -1);
}

TEST_F(LogicalKeys, KeysMappedToOneButtonShareItsCounter) {
    // Maps shot to button 12, which is also shot_angle_lock's default (index 8 of the defaults
    // list), so both keys now read one counter.
    keys.applyKeyConfig(0, json{{"key_config", {{"z", 12}}}});
    EXPECT_EQ(keys.getMapping(app::KEY_SHOT), 12);
    // Space is shot_angle_lock's keyboard key, yet shot rises too, because both keys are on button
    // 12.
    pushKey(SDL_SCANCODE_SPACE, true);
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT), 1);
    EXPECT_EQ(keys.get(app::KEY_SHOT_ANGLE_LOCK), 1);
    pushKey(SDL_SCANCODE_SPACE, false);
    // Space is released and Z is pressed in the same frame; the shared counter reads 1, neither 2
    // nor 0.
    pushKey(SDL_SCANCODE_Z, true);
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT_ANGLE_LOCK), 1);
    // The pad button goes on counting from the merged count.
    pushKey(SDL_SCANCODE_Z, false);
    // Pad bit 12 carries on from the count of 1, so both keys read 2.
    LibHelper::setPadForTesting(1 << 12);
    frame();
    EXPECT_EQ(keys.get(app::KEY_SHOT), 2);
    EXPECT_EQ(keys.get(app::KEY_SHOT_ANGLE_LOCK), 2);
}

TEST_F(LogicalKeys, ConfigurationDocuments) {
    // The default pad button of each logical key in index order: shot is 6 and shot_angle_lock is
    // 12.
    const std::vector<int> defaults{3, 0, 2, 1, 6, 5, 11, 10, 12, 13};
    auto mappings = [&] {
        std::vector<int> v;
        for (int k = 0; k < app::LOGICAL_KEY_COUNT; ++k) v.push_back(keys.getMapping(k));
        return v;
    };
    // Documents with no key_config object, an empty or null one, an array, or a member that is a
    // string all leave every mapping at its default.
    const json unchanged[] = {json(), json::object(), json::array(), json{{"bgm_vol", 50}},
                              json{{"key_config", json::object()}}, json{{"key_config", nullptr}},
                              json{{"key_config", json::array()}}, json{{"key_config", {{"z", "4"}}}}};
    for (const auto& doc : unchanged) {
        // The defaults are restored before each document, so a change made by one document cannot
        // hide a failure on the next.
        keys.setDefaults(0);
        keys.applyKeyConfig(0, doc);
        EXPECT_EQ(mappings(), defaults) << doc.dump();
    }
    // A member that is no number (here a boolean) keeps the key's button.
    keys.applyKeyConfig(0, json{{"key_config",
                                 {{"z", 0}, {"x", 1.9}, {"c", true}, {"l_shift", 7}, {"shot_angle_lock", 4},
                                  {"esc", 15}, {"up", 9}}}});
    // Traced: z 0 sets index 4 to 0, x 1.9 gives 1, c true keeps 11, l_shift 7, shot_angle_lock 4,
    // esc 15, and "up" 9 leaves index 0 at 3.
    EXPECT_EQ(mappings(), (std::vector<int>{3, 0, 2, 1, 0, 1, 11, 7, 4, 15}));
}

TEST_F(LogicalKeys, BadButtonNumbersAreUnmapped) {
    // Out of range, negative, the never-pressed slot and numbers no int holds.
    keys.applyKeyConfig(0, json{{"key_config",
                                 {{"z", 99}, {"x", -3}, {"c", 1e300}, {"l_shift", 16}, {"shot_angle_lock", -1e300},
                                  {"esc", 2147483648.0}}}});
    // Each of the six keys at indices 4 to 9 got a bad number above, so only the four directions
    // keep their pad buttons.
    const SDL_Scancode keyOf[app::LOGICAL_KEY_COUNT] = {
        SDL_SCANCODE_UP, SDL_SCANCODE_DOWN,   SDL_SCANCODE_RIGHT, SDL_SCANCODE_LEFT,  SDL_SCANCODE_Z,
        SDL_SCANCODE_X,  SDL_SCANCODE_C,      SDL_SCANCODE_LSHIFT, SDL_SCANCODE_SPACE, SDL_SCANCODE_ESCAPE};
    // Every key still answers its keyboard key, counts up, and lets go.
    for (int k = 0; k < app::LOGICAL_KEY_COUNT; ++k) {
        SCOPED_TRACE(k);
        pushKey(keyOf[k], true);
        frame();
        frame();
        std::vector<int> expected(app::LOGICAL_KEY_COUNT, 0);
        expected[static_cast<size_t>(k)] = 2;
        EXPECT_EQ(readAll(), expected);
        pushKey(keyOf[k], false);
        frame();
        EXPECT_EQ(readAll(), std::vector<int>(app::LOGICAL_KEY_COUNT, 0));
    }
    // The pad still drives the keys that are mapped; all buttons held moves no unmapped key.
    LibHelper::setPadForTesting(0xffff);
    // All sixteen pad bits held raise only the four direction keys; indices 4 to 9 stay at 0.
    frame();
    EXPECT_EQ(readAll(), (std::vector<int>{1, 1, 1, 1, 0, 0, 0, 0, 0, 0}));
    LibHelper::setPadForTesting(0);
    frame();
    EXPECT_EQ(keys.firstPressedPadButton(), -1);
    EXPECT_EQ(readAll(), std::vector<int>(app::LOGICAL_KEY_COUNT, 0));
}

TEST_F(LogicalKeys, IndexOutsideTheTenKeysSaysKeyOver) {
    // One below zero, one past the last index and one far out each return -1 and print "Key Over"
    // once per call.
    for (int bad : {-1, 10, 1000}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(keys.get(bad), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "Key Over\n");
    }
}

}  // namespace
