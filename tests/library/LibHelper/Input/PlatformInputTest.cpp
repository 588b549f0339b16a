/*
 * Tests of the input layer driven through SDL's event queue: each test pushes synthetic SDL
 * events, calls pump() to let the layer consume them, then reads the LibHelper query functions.
 * Keyboard scancodes become numeric codes in a 256-entry key state table, and a pad's hat, stick
 * and buttons fold into one bit mask. Mouse positions in window pixels become back-screen pixels,
 * with letterboxing when the window is not 16:9. Text input boxes collect typed UTF-8 until Enter
 * or Escape. The scripted-pointer test checks which of the window system's own events still count
 * while input comes from a script.
 */
#include <array>
#include <string>

#include "InputTestSupport.h"
#include "library/LibHelper/Platform.h"

using namespace inputtest;

namespace {

class PlatformInput : public LibraryTest {};

// Reads a fresh copy of the whole 256-byte key state and tests one entry. Any nonzero byte counts
// as down, so code must lie in 0..255.
bool keyDown(int code) {
    std::array<char, 256> keys{};
    LibHelper::getKeyboardState(keys.data());
    return keys[static_cast<size_t>(code)] != 0;
}

// Counts every nonzero entry. The scancode test uses it to prove that a press sets exactly one
// entry.
int downCount() {
    std::array<char, 256> keys{};
    LibHelper::getKeyboardState(keys.data());
    int n = 0;
    for (char k : keys) n += k != 0;
    return n;
}

TEST_F(PlatformInput, ScancodesLandOnSetOneCodes) {
    const struct {
        SDL_Scancode sc;
        int code;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 1},    {SDL_SCANCODE_1, 2},        {SDL_SCANCODE_0, 11},      {SDL_SCANCODE_BACKSPACE, 14},
        {SDL_SCANCODE_Q, 16},        {SDL_SCANCODE_RETURN, 28},  {SDL_SCANCODE_LCTRL, 29},  {SDL_SCANCODE_A, 30},
        {SDL_SCANCODE_LSHIFT, 42},   {SDL_SCANCODE_Z, 44},       {SDL_SCANCODE_X, 45},      {SDL_SCANCODE_C, 46},
        {SDL_SCANCODE_M, 50},        {SDL_SCANCODE_RSHIFT, 54},  {SDL_SCANCODE_SPACE, 57},  {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F10, 68},      {SDL_SCANCODE_KP_0, 82},    {SDL_SCANCODE_F12, 88},    {SDL_SCANCODE_KP_ENTER, 156},
        {SDL_SCANCODE_RCTRL, 157},   {SDL_SCANCODE_KP_DIVIDE, 181}, {SDL_SCANCODE_RALT, 184}, {SDL_SCANCODE_HOME, 199},
        {SDL_SCANCODE_UP, 200},      {SDL_SCANCODE_PAGEUP, 201}, {SDL_SCANCODE_LEFT, 203}, {SDL_SCANCODE_RIGHT, 205},
        {SDL_SCANCODE_END, 207},     {SDL_SCANCODE_DOWN, 208},   {SDL_SCANCODE_DELETE, 211}, {SDL_SCANCODE_INTERNATIONAL3, 125},
    };
    // The extended keys sit 128 above their base keys: RCTRL 157 is LCTRL 29 plus 128, and
    // KP_ENTER 156 is RETURN 28 plus 128.
    for (const auto& c : cases) {
        SCOPED_TRACE(SDL_GetScancodeName(c.sc));
        EXPECT_EQ(LibHelper::keyCodeOfScancode(c.sc), c.code);
        pushKey(c.sc, true);
        pump();
        EXPECT_TRUE(keyDown(c.code));
        // A count of 1 shows that no second entry, such as a modifier, was set along with the key.
        EXPECT_EQ(downCount(), 1);
        pushKey(c.sc, false);
        pump();
        EXPECT_FALSE(keyDown(c.code));
    }
    // Scancode 0 (unknown), a negative value and SDL_NUM_SCANCODES, one past the last, all give
    // -1.
    EXPECT_EQ(LibHelper::keyCodeOfScancode(SDL_SCANCODE_UNKNOWN), -1);
    EXPECT_EQ(LibHelper::keyCodeOfScancode(-5), -1);
    EXPECT_EQ(LibHelper::keyCodeOfScancode(SDL_NUM_SCANCODES), -1);
}

// Sweeps every scancode. Each result must stay below 256 to index the key state table, and more
// than 100 must map to a positive code.
TEST_F(PlatformInput, EveryTableKeyIsDistinctFromUnknownKeys) {
    int mapped = 0;
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
        const int code = LibHelper::keyCodeOfScancode(sc);
        ASSERT_LT(code, 256);
        if (code > 0) ++mapped;
    }
    EXPECT_GT(mapped, 100);
}

// Both keys are held through real key events, and a single focus-lost window event must clear them
// together.
TEST_F(PlatformInput, LosingFocusReleasesEveryKey) {
    pushKey(SDL_SCANCODE_Z, true);
    pushKey(SDL_SCANCODE_LEFT, true);
    pump();
    ASSERT_EQ(downCount(), 2);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    pump();
    EXPECT_EQ(downCount(), 0);
}

// A key held by the test hook stands for a scripted player: the window's focus events do not
// release it (under Xvfb they come at any time), but the hook's own release does.
TEST_F(PlatformInput, KeysHeldByTheTestHookOutlastALostFocus) {
    // The hook sets the key state directly, so no pump is needed. The release at the end also
    // takes effect without one.
    LibHelper::setKeyForTesting(LibHelper::KEY_Z, true);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
    pump();
    EXPECT_EQ(downCount(), 1);
    LibHelper::setKeyForTesting(LibHelper::KEY_Z, false);
    EXPECT_EQ(downCount(), 0);
}

// Pad 1 reads as a bit mask: down 1, left 2, right 4, up 8, then buttons from bit 4.
TEST_F(PlatformInput, PadDirectionsAndButtons) {
    VirtualPad pad;
    ASSERT_TRUE(pad.ok());
    EXPECT_EQ(LibHelper::getPadState(1), 0);

    const struct {
        Uint8 hat;
        int bits;
    } hats[] = {
        {SDL_HAT_DOWN, 1}, {SDL_HAT_LEFT, 2}, {SDL_HAT_RIGHT, 4}, {SDL_HAT_UP, 8}, {SDL_HAT_LEFTUP, 2 | 8},
        {SDL_HAT_RIGHTDOWN, 4 | 1}, {SDL_HAT_CENTERED, 0},
    };
    // Diagonal hats combine two direction bits: LEFTUP gives 2 | 8 = 10. CENTERED clears them all.
    for (const auto& h : hats) {
        pad.hat(h.hat);
        pump();
        EXPECT_EQ(LibHelper::getPadState(1), h.bits) << int(h.hat);
    }

    // Left stick: x axis 0, y axis 1 (positive down), with a dead zone.
    const struct {
        int axis, value, bits;
    } sticks[] = {
        {0, -32768, 2}, {0, 32767, 4}, {0, 6000, 0}, {0, -6000, 0}, {0, 0, 0},
        {1, 32767, 1},  {1, -32768, 8}, {1, 9000, 0}, {1, 0, 0},
    };
    // The dead zone holds 6000 and 9000 at 0 while full deflection sets the bit. The y axis is
    // positive downward, so 32767 on axis 1 gives down (1).
    for (const auto& s : sticks) {
        pad.axis(s.axis, s.value);
        pump();
        EXPECT_EQ(LibHelper::getPadState(1), s.bits) << s.axis << " " << s.value;
    }

    // Button b alone sets bit 4 + b, so button 0 gives 16 and button 11 gives 32768. Each button
    // is released before the next so only one bit shows.
    for (int b = 0; b < 12; ++b) {
        pad.button(b, true);
        pump();
        EXPECT_EQ(LibHelper::getPadState(1), 1 << (4 + b)) << b;
        pad.button(b, false);
        pump();
    }
    // Buttons past the twelfth have no bit.
    pad.button(12, true);
    pad.button(15, true);
    pump();
    // Buttons 12 and 15 are still held here, which proves that they add nothing to the mask.
    EXPECT_EQ(LibHelper::getPadState(1), 0);
    // Only the first pad is a source.
    pad.button(0, true);
    pump();
    // Button 0 gives 16 while 12 and 15 stay held. Pad 2 reads 0 because only one virtual pad
    // exists.
    EXPECT_EQ(LibHelper::getPadState(1), 1 << 4);
    EXPECT_EQ(LibHelper::getPadState(2), 0);
}

TEST_F(PlatformInput, UnpluggedPadReadsNothing) {
    {
        VirtualPad pad;
        ASSERT_TRUE(pad.ok());
        pad.button(3, true);
        pad.hat(SDL_HAT_UP);
        pump();
        // Button 3 is bit 7, 128, plus up 8, which gives 136.
        EXPECT_EQ(LibHelper::getPadState(1), (1 << 7) | 8);
    }
    // No pump runs after the pad leaves scope; unplugging alone makes pad 1 read 0.
    EXPECT_EQ(LibHelper::getPadState(1), 0);
}

// Unlike the click and wheel helpers below, this one pumps at once, so the position can be read
// straight after.
void moveMouse(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
    pump();
}

// The position is packed with x in the low 32 bits and y in the high 32. The arithmetic shift
// keeps a negative y, e.g. a point above the letterbox band.
std::pair<int, int> mouse() {
    const int64_t v = LibHelper::getMousePosition();
    return {static_cast<int>(static_cast<uint32_t>(v)), static_cast<int>(v >> 32)};
}

TEST_F(PlatformInput, MouseIsInBackScreenPixelsWhateverTheWindowSize) {
    SDL_Window* window = LibHelper::platform::window();
    ASSERT_NE(window, nullptr);
    // Resize and wait for the window system to agree.
    auto resize = [&](int w, int h) {
        // Polls up to 200 times with a 5 ms pause, about a second, until the window system reports
        // the new size. Otherwise it returns false.
        LibHelper::setWindowSize(w, h);
        for (int i = 0; i < 200; ++i) {
            pump();
            int cw = 0, ch = 0;
            SDL_GetWindowSize(window, &cw, &ch);
            if (cw == w && ch == h) return true;
            SDL_Delay(5);
        }
        return false;
    };
    ASSERT_TRUE(resize(1280, 720));
    // At 1280x720 the scale is 1920/1280 = 1.5, so 640,360 maps to 960,540.
    moveMouse(640, 360);
    EXPECT_EQ(mouse(), std::make_pair(960, 540));
    moveMouse(0, 0);
    EXPECT_EQ(mouse(), std::make_pair(0, 0));
    // 1278 × 1.5 = 1917 and 718 × 1.5 = 1077.
    moveMouse(1278, 718);
    EXPECT_EQ(mouse(), std::make_pair(1917, 1077));

    // Letterboxed: a 1280x800 window shows the screen from y 40 to 760.
    ASSERT_TRUE(resize(1280, 800));
    // A 1280-wide 16:9 picture is 720 high, which leaves (800 − 720) / 2 = 40 pixels of black
    // above and below.
    moveMouse(0, 40);
    EXPECT_EQ(mouse(), std::make_pair(0, 0));
    moveMouse(640, 400);
    EXPECT_EQ(mouse(), std::make_pair(960, 540));
    // (10 − 40) × 1.5 = −45, a negative back-screen y.
    moveMouse(640, 10);  // in the black band above: off the screen
    EXPECT_LT(mouse().second, 0);
    int x = 0, y = 0;
    // getMousePoint reports the same point as two separate ints, so y stays negative here too.
    LibHelper::getMousePoint(&x, &y);
    EXPECT_EQ(x, 960);
    EXPECT_LT(y, 0);

    // 848x480 is not quite 16:9: the screen is 848x477 from y 1.
    ASSERT_TRUE(resize(848, 480));
    moveMouse(424, 240);
    // 848 × 9 / 16 = 477 rounded down, giving an offset of (480 − 477) / 2 = 1. Then x = 424 ×
    // 1920 / 848 = 960, and y = (240 − 1) × 1920 / 848 ≈ 541.1, which becomes 541.
    EXPECT_EQ(mouse(), std::make_pair(960, 541));
    moveMouse(847, 1);
    // 847 × 1920 / 848 ≈ 1917.7, which is truncated to 1917. At window y 1, the screen's top row,
    // back-screen y is 0.
    EXPECT_EQ(mouse(), std::make_pair(1917, 0));
    // Restores the 1280x720 size that the other tests assume.
    ASSERT_TRUE(resize(1280, 720));
}

TEST_F(PlatformInput, MouseButtonsAndWheel) {
    // Events are only queued here, so several buttons reach the layer in one pump.
    auto click = [](Uint8 button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = button;
        SDL_PushEvent(&e);
    };
    click(SDL_BUTTON_MIDDLE, true);
    pump();
    EXPECT_FALSE(LibHelper::isMouseButtonDown(0));
    EXPECT_FALSE(LibHelper::isMouseButtonDown(1));
    EXPECT_TRUE(LibHelper::isMouseButtonDown(2));
    // Index 0 is left, 1 right and 2 middle.
    EXPECT_TRUE(LibHelper::isMouseButtonDown(5));  // any other number is the middle button
    click(SDL_BUTTON_MIDDLE, false);
    click(SDL_BUTTON_LEFT, true);
    click(SDL_BUTTON_RIGHT, true);
    pump();
    EXPECT_TRUE(LibHelper::isMouseButtonDown(0));
    EXPECT_TRUE(LibHelper::isMouseDown(1));
    // A negative index reads as not down.
    EXPECT_FALSE(LibHelper::isMouseButtonDown(-1));
    click(SDL_BUTTON_LEFT, false);
    click(SDL_BUTTON_RIGHT, false);
    pump();
    EXPECT_FALSE(LibHelper::isMouseButtonDown(0));

    auto wheel = [](int y, Uint32 direction) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = direction;
        SDL_PushEvent(&e);
    };
    wheel(1, SDL_MOUSEWHEEL_NORMAL);
    wheel(2, SDL_MOUSEWHEEL_NORMAL);
    // A flipped event counts negatively: 1 + 2 − 1 = 2.
    wheel(1, SDL_MOUSEWHEEL_FLIPPED);
    pump();
    EXPECT_EQ(LibHelper::getMouseWheel(), 2);
    EXPECT_EQ(LibHelper::getMouseWheel(), 0);  // the read resets it
    wheel(-3, SDL_MOUSEWHEEL_NORMAL);
    pump();
    EXPECT_EQ(LibHelper::getMouseWheel(), -3);
}

// Copies into the event's fixed text buffer, truncating at its size, and queues without pumping.
void typeText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
}

// Queues a press and then a release; the next pump handles both.
void tap(SDL_Scancode sc) {
    pushKey(sc, true);
    pushKey(sc, false);
}

TEST_F(PlatformInput, TextInputBoxTakesTypedTextUntilEnter) {
    // The arguments, as the tests use them, are the byte limit, whether Escape may cancel, and
    // whether only digits are taken. A positive handle means success.
    const int box = LibHelper::makeKeyInput(8, 1, 0);
    ASSERT_GT(box, 0);
    EXPECT_FALSE(LibHelper::isKeyInputActive());
    EXPECT_EQ(LibHelper::activateKeyInput(box), 0);
    EXPECT_TRUE(LibHelper::isKeyInputActive());
    const int other = LibHelper::makeKeyInput(8, 1, 0);
    // Only one box may be active at a time, so activating a second returns −1.
    EXPECT_EQ(LibHelper::activateKeyInput(other), -1);  // one box at a time

    std::string text;
    typeText("ab");
    typeText("\xe3\x81\x82");  // one three-byte character
    pump();
    // While editing, the return value is 0 and the box's text is copied out.
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, text, box), 0);
    EXPECT_EQ(text, "ab\xe3\x81\x82");
    // Backspace removes the whole three-byte UTF-8 character, not its last byte.
    tap(SDL_SCANCODE_BACKSPACE);  // removes the whole character
    pump();
    LibHelper::drawKeyInput(0, 0, text, box);
    EXPECT_EQ(text, "ab");
    typeText("cdefghijk");  // stops at 8 bytes
    pump();
    LibHelper::drawKeyInput(0, 0, text, box);
    // "ab" plus "cdefghijk" is cut at the 8-byte limit to "abcdefgh", and the rest is dropped.
    EXPECT_EQ(text, "abcdefgh");
    // Text typed into another box never lands here.
    std::string otherText;
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, otherText, other), 0);
    EXPECT_EQ(otherText, "");

    tap(SDL_SCANCODE_RETURN);
    typeText("z");  // after Enter the box takes nothing more
    pump();
    // The value 1 means the edit ended with Enter; the "z" typed afterwards was ignored.
    EXPECT_EQ(LibHelper::drawAndReadKeyInput(0, 0, text, box), 1);
    EXPECT_EQ(text, "abcdefgh");
    EXPECT_TRUE(LibHelper::isKeyInputLocked());  // until released
    EXPECT_EQ(LibHelper::releaseKeyInput(), 0);
    EXPECT_FALSE(LibHelper::isKeyInputActive());

    EXPECT_EQ(LibHelper::deleteKeyInput(box), 0);
    // A deleted handle makes drawing and a second delete return −1.
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, text, box), -1);
    EXPECT_EQ(LibHelper::deleteKeyInput(box), -1);
    EXPECT_EQ(LibHelper::deleteKeyInput(other), 0);
}

TEST_F(PlatformInput, TextInputDigitsAndCancel) {
    const int digits = LibHelper::makeKeyInput(10, 0, 1);
    ASSERT_EQ(LibHelper::setKeyInputString("12", digits), 0);
    ASSERT_EQ(LibHelper::activateKeyInput(digits), 0);
    // The digit box keeps digits, '-' and '.', and drops 'a' and the three-byte character, so "12"
    // becomes "123-4.5".
    typeText("3a-4.5\xe3\x81\x82");
    tap(SDL_SCANCODE_ESCAPE);  // cancelling is not allowed here
    pump();
    std::string text;
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, text, digits), 0);
    EXPECT_EQ(text, "123-4.5");
    LibHelper::releaseKeyInput();

    const int cancellable = LibHelper::makeKeyInput(10, 1, 0);
    ASSERT_EQ(LibHelper::activateKeyInput(cancellable), 0);
    typeText("x");
    tap(SDL_SCANCODE_ESCAPE);
    pump();
    // The value 2 means cancelled by Escape; the text typed so far, "x", is kept.
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, text, cancellable), 2);
    EXPECT_EQ(text, "x");
    LibHelper::releaseKeyInput();
    // Activating again starts a new edit of the same text.
    ASSERT_EQ(LibHelper::activateKeyInput(cancellable), 0);
    // After reactivation the state is back to editing, 0.
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, text, cancellable), 0);
    LibHelper::releaseKeyInput();
    LibHelper::deleteKeyInput(digits);
    LibHelper::deleteKeyInput(cancellable);
    // A zero byte limit is refused, and so is an unknown handle below.
    EXPECT_EQ(LibHelper::makeKeyInput(0, 0, 0), -1);
    EXPECT_EQ(LibHelper::activateKeyInput(12345), -1);
}

}  // namespace

namespace {

// Scripted input lands as the window's own: positions within a window pixel of
// the asked back-screen point, the button where the motion left the cursor,
// long UTF-8 text whole across several events, Enter ending the box.
TEST_F(PlatformInput, PostedInputArrivesThroughTheEventQueue) {
    for (auto [w, h] : {std::make_pair(848, 480), std::make_pair(1280, 800)}) {
        LibHelper::setWindowSize(w, h);
        // Polls the same way as resize above, but a size that never arrives only ends the wait.
        for (int i = 0; i < 200; ++i) {
            pump();
            int cw = 0, ch = 0;
            SDL_GetWindowSize(LibHelper::platform::window(), &cw, &ch);
            if (cw == w && ch == h) break;
            SDL_Delay(5);
        }
        for (auto [x, y] : {std::make_pair(1800, 80), std::make_pair(0, 0), std::make_pair(1650, 1040)}) {
            ASSERT_TRUE(LibHelper::postMouseMotion(x, y));
            ASSERT_TRUE(LibHelper::postMouseButton(true));
            pump();
            const auto [mx, my] = mouse();
            // The tolerance of 3 covers rounding: at 848x480 one window pixel spans 1920 / 848 ≈
            // 2.26 back-screen pixels.
            EXPECT_NEAR(mx, x, 3) << w << "x" << h;
            EXPECT_NEAR(my, y, 3) << w << "x" << h;
            EXPECT_TRUE(LibHelper::isMouseButtonDown(0));
            ASSERT_TRUE(LibHelper::postMouseButton(false));
            pump();
            EXPECT_FALSE(LibHelper::isMouseButtonDown(0));
            // Releasing the button must leave the pointer where the motion put it.
            EXPECT_EQ(mouse(), std::make_pair(mx, my));
        }
    }
    ASSERT_TRUE(LibHelper::postMouseWheel(2));
    pump();
    EXPECT_EQ(LibHelper::getMouseWheel(), 2);

    const int box = LibHelper::makeKeyInput(200, 1, 0);
    ASSERT_EQ(LibHelper::activateKeyInput(box), 0);
    // Thirteen katakana at three bytes each make 39 bytes, more than one SDL text event holds, so
    // the text must be split on character boundaries.
    const std::string typed = "スクリプトファイル名テスト";  // 39 bytes: two events
    ASSERT_TRUE(LibHelper::postTextInput(typed));
    ASSERT_TRUE(LibHelper::postKeyPress(LibHelper::KEY_RETURN));
    pump();
    std::string text;
    EXPECT_EQ(LibHelper::drawKeyInput(0, 0, text, box), 1);
    EXPECT_EQ(text, typed);
    char keys[256];
    LibHelper::getKeyboardState(keys);
    // The key press posts both a press and a release, so after one pump the key reads as up.
    EXPECT_EQ(keys[LibHelper::KEY_RETURN], 0);  // pressed and released
    LibHelper::releaseKeyInput();
    LibHelper::deleteKeyInput(box);
    // Restores the default size for later tests.
    LibHelper::setWindowSize(1280, 720);
    pump();
}

// On a shared X server other programs' windows come and go over the game's: the window system
// then reports the pointer where it really is, and the focus lost, at any moment. A scripted
// pointer keeps to the script; without the script the window system's pointer counts again.
TEST_F(PlatformInput, AScriptedPointerIgnoresTheWindowSystemsOwnMouse) {
    struct Scripted {
        // The guard turns scripting off again even when an ASSERT leaves the block early.
        Scripted() { LibHelper::setPointerScriptedForTesting(true); }
        ~Scripted() { LibHelper::setPointerScriptedForTesting(false); }
    };
    // Queues what the window system sends when the real pointer comes back: motion to the window
    // centre, a left button release, wheel 4 and a lost focus.
    auto pushForeign = [] {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;  // what SDL makes of the pointer entering the window again
        e.motion.x = 640;
        e.motion.y = 360;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = 640;
        e.button.y = 360;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = 4;
        SDL_PushEvent(&e);
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&e);
    };
    {
        const Scripted scripted;
        ASSERT_TRUE(LibHelper::postMouseMotion(1800, 80));
        ASSERT_TRUE(LibHelper::postMouseButton(true));
        pushForeign();
        pump();
        const auto [x, y] = mouse();
        EXPECT_NEAR(x, 1800, 3);
        EXPECT_NEAR(y, 80, 3);
        EXPECT_TRUE(LibHelper::isMouseButtonDown(0));
        // The foreign wheel of 4 is dropped while scripted, and the foreign release did not undo
        // the scripted press.
        EXPECT_EQ(LibHelper::getMouseWheel(), 0);
        ASSERT_TRUE(LibHelper::postMouseWheel(-1));
        ASSERT_TRUE(LibHelper::postMouseButton(false));
        pump();
        EXPECT_FALSE(LibHelper::isMouseButtonDown(0));
        EXPECT_EQ(LibHelper::getMouseWheel(), -1);
    }
    // With scripting off, the foreign events count again. The left release clears this press, the
    // motion at window 640,360 maps to 960,540 in the 1280x720 window, and the wheel reads 4.
    ASSERT_TRUE(LibHelper::postMouseButton(true));
    pushForeign();
    pump();
    EXPECT_EQ(mouse(), std::make_pair(960, 540));
    EXPECT_FALSE(LibHelper::isMouseButtonDown(0));
    EXPECT_EQ(LibHelper::getMouseWheel(), 4);
}

}  // namespace
