/*
 * Turns SDL events into input state that the game polls. Keys go into a 256-entry table indexed by
 * set-1 codes, the first pad becomes direction and button bits, and the mouse is kept in window
 * coordinates and mapped to back-screen pixels only when read. Typed text goes into one-line text
 * boxes. input::handleEvent is the single way events change this state, and startInput must run
 * before any pad is seen. The post functions push events onto SDL's queue, so they come back
 * through handleEvent like real input; the test hooks write to separate state that the getters OR
 * in.
 */
#include "library/LibHelper/LibHelperInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>

#include "library/LibHelper/InputEvents.h"
#include "library/LibHelper/Platform.h"

namespace LibHelper {

namespace {

// Stick deflection below this fraction of full scale reads as centred.
constexpr int kDeadZone = 32767 * 35 / 100;
// Buttons 0-11 sit in bits 4-15 above the four direction bits (padBits shifts by 4); button
// indexes from 12 up are ignored.
constexpr int kPadButtons = 12;

struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode code;
};

// Several scancodes can share one code, for example BACKSLASH and NONUSHASH. postKeyPress takes
// the first row whose code matches, so row order decides which scancode a scripted key uses.
constexpr ScancodeKey kKeyTable[] = {
    {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},
    {SDL_SCANCODE_1, KEY_1},
    {SDL_SCANCODE_2, KEY_2},
    {SDL_SCANCODE_3, KEY_3},
    {SDL_SCANCODE_4, KEY_4},
    {SDL_SCANCODE_5, KEY_5},
    {SDL_SCANCODE_6, KEY_6},
    {SDL_SCANCODE_7, KEY_7},
    {SDL_SCANCODE_8, KEY_8},
    {SDL_SCANCODE_9, KEY_9},
    {SDL_SCANCODE_0, KEY_0},
    {SDL_SCANCODE_MINUS, KEY_MINUS},
    {SDL_SCANCODE_EQUALS, KEY_EQUALS},
    {SDL_SCANCODE_BACKSPACE, KEY_BACK},
    {SDL_SCANCODE_TAB, KEY_TAB},
    {SDL_SCANCODE_Q, KEY_Q},
    {SDL_SCANCODE_W, KEY_W},
    {SDL_SCANCODE_E, KEY_E},
    {SDL_SCANCODE_R, KEY_R},
    {SDL_SCANCODE_T, KEY_T},
    {SDL_SCANCODE_Y, KEY_Y},
    {SDL_SCANCODE_U, KEY_U},
    {SDL_SCANCODE_I, KEY_I},
    {SDL_SCANCODE_O, KEY_O},
    {SDL_SCANCODE_P, KEY_P},
    {SDL_SCANCODE_LEFTBRACKET, KEY_LBRACKET},
    {SDL_SCANCODE_RIGHTBRACKET, KEY_RBRACKET},
    {SDL_SCANCODE_RETURN, KEY_RETURN},
    {SDL_SCANCODE_LCTRL, KEY_LCONTROL},
    {SDL_SCANCODE_A, KEY_A},
    {SDL_SCANCODE_S, KEY_S},
    {SDL_SCANCODE_D, KEY_D},
    {SDL_SCANCODE_F, KEY_F},
    {SDL_SCANCODE_G, KEY_G},
    {SDL_SCANCODE_H, KEY_H},
    {SDL_SCANCODE_J, KEY_J},
    {SDL_SCANCODE_K, KEY_K},
    {SDL_SCANCODE_L, KEY_L},
    {SDL_SCANCODE_SEMICOLON, KEY_SEMICOLON},
    {SDL_SCANCODE_APOSTROPHE, KEY_APOSTROPHE},
    {SDL_SCANCODE_GRAVE, KEY_GRAVE},
    {SDL_SCANCODE_LSHIFT, KEY_LSHIFT},
    {SDL_SCANCODE_BACKSLASH, KEY_BACKSLASH},
    {SDL_SCANCODE_NONUSHASH, KEY_BACKSLASH},
    {SDL_SCANCODE_Z, KEY_Z},
    {SDL_SCANCODE_X, KEY_X},
    {SDL_SCANCODE_C, KEY_C},
    {SDL_SCANCODE_V, KEY_V},
    {SDL_SCANCODE_B, KEY_B},
    {SDL_SCANCODE_N, KEY_N},
    {SDL_SCANCODE_M, KEY_M},
    {SDL_SCANCODE_COMMA, KEY_COMMA},
    {SDL_SCANCODE_PERIOD, KEY_PERIOD},
    {SDL_SCANCODE_SLASH, KEY_SLASH},
    {SDL_SCANCODE_RSHIFT, KEY_RSHIFT},
    {SDL_SCANCODE_KP_MULTIPLY, KEY_MULTIPLY},
    {SDL_SCANCODE_LALT, KEY_LALT},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_CAPSLOCK, KEY_CAPSLOCK},
    {SDL_SCANCODE_F1, KEY_F1},
    {SDL_SCANCODE_F2, KEY_F2},
    {SDL_SCANCODE_F3, KEY_F3},
    {SDL_SCANCODE_F4, KEY_F4},
    {SDL_SCANCODE_F5, KEY_F5},
    {SDL_SCANCODE_F6, KEY_F6},
    {SDL_SCANCODE_F7, KEY_F7},
    {SDL_SCANCODE_F8, KEY_F8},
    {SDL_SCANCODE_F9, KEY_F9},
    {SDL_SCANCODE_F10, KEY_F10},
    {SDL_SCANCODE_NUMLOCKCLEAR, KEY_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, KEY_SCROLL},
    {SDL_SCANCODE_KP_7, KEY_NUMPAD7},
    {SDL_SCANCODE_KP_8, KEY_NUMPAD8},
    {SDL_SCANCODE_KP_9, KEY_NUMPAD9},
    {SDL_SCANCODE_KP_MINUS, KEY_SUBTRACT},
    {SDL_SCANCODE_KP_4, KEY_NUMPAD4},
    {SDL_SCANCODE_KP_5, KEY_NUMPAD5},
    {SDL_SCANCODE_KP_6, KEY_NUMPAD6},
    {SDL_SCANCODE_KP_PLUS, KEY_ADD},
    {SDL_SCANCODE_KP_1, KEY_NUMPAD1},
    {SDL_SCANCODE_KP_2, KEY_NUMPAD2},
    {SDL_SCANCODE_KP_3, KEY_NUMPAD3},
    {SDL_SCANCODE_KP_0, KEY_NUMPAD0},
    {SDL_SCANCODE_KP_PERIOD, KEY_DECIMAL},
    {SDL_SCANCODE_NONUSBACKSLASH, KEY_OEM_102},
    {SDL_SCANCODE_F11, KEY_F11},
    {SDL_SCANCODE_F12, KEY_F12},
    {SDL_SCANCODE_F13, KEY_F13},
    {SDL_SCANCODE_F14, KEY_F14},
    {SDL_SCANCODE_F15, KEY_F15},
    {SDL_SCANCODE_INTERNATIONAL2, KEY_KANA},
    {SDL_SCANCODE_INTERNATIONAL1, KEY_RO},
    {SDL_SCANCODE_INTERNATIONAL4, KEY_CONVERT},
    {SDL_SCANCODE_INTERNATIONAL5, KEY_NOCONVERT},
    {SDL_SCANCODE_INTERNATIONAL3, KEY_YEN},
    {SDL_SCANCODE_KP_EQUALS, KEY_NUMPADEQUALS},
    {SDL_SCANCODE_AUDIOPREV, KEY_PREVTRACK},
    {SDL_SCANCODE_STOP, KEY_STOP},
    {SDL_SCANCODE_AUDIONEXT, KEY_NEXTTRACK},
    {SDL_SCANCODE_KP_ENTER, KEY_NUMPADENTER},
    {SDL_SCANCODE_RCTRL, KEY_RCONTROL},
    {SDL_SCANCODE_AUDIOMUTE, KEY_MUTE},
    {SDL_SCANCODE_MUTE, KEY_MUTE},
    {SDL_SCANCODE_CALCULATOR, KEY_CALCULATOR},
    {SDL_SCANCODE_AUDIOPLAY, KEY_PLAYPAUSE},
    {SDL_SCANCODE_AUDIOSTOP, KEY_MEDIASTOP},
    {SDL_SCANCODE_VOLUMEDOWN, KEY_VOLUMEDOWN},
    {SDL_SCANCODE_VOLUMEUP, KEY_VOLUMEUP},
    {SDL_SCANCODE_AC_HOME, KEY_WEBHOME},
    {SDL_SCANCODE_WWW, KEY_WEBHOME},
    {SDL_SCANCODE_KP_COMMA, KEY_NUMPADCOMMA},
    {SDL_SCANCODE_KP_DIVIDE, KEY_DIVIDE},
    {SDL_SCANCODE_PRINTSCREEN, KEY_SYSRQ},
    {SDL_SCANCODE_SYSREQ, KEY_SYSRQ},
    {SDL_SCANCODE_RALT, KEY_RALT},
    {SDL_SCANCODE_PAUSE, KEY_PAUSE},
    {SDL_SCANCODE_HOME, KEY_HOME},
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_PAGEUP, KEY_PGUP},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_END, KEY_END},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_PAGEDOWN, KEY_PGDN},
    {SDL_SCANCODE_INSERT, KEY_INSERT},
    {SDL_SCANCODE_DELETE, KEY_DELETE},
    {SDL_SCANCODE_LGUI, KEY_LWIN},
    {SDL_SCANCODE_RGUI, KEY_RWIN},
    {SDL_SCANCODE_APPLICATION, KEY_APPS},
    {SDL_SCANCODE_MENU, KEY_APPS},
    {SDL_SCANCODE_POWER, KEY_POWER},
    {SDL_SCANCODE_SLEEP, KEY_SLEEP},
    {SDL_SCANCODE_AC_SEARCH, KEY_WEBSEARCH},
    {SDL_SCANCODE_AC_BOOKMARKS, KEY_WEBFAVORITES},
    {SDL_SCANCODE_AC_REFRESH, KEY_WEBREFRESH},
    {SDL_SCANCODE_AC_STOP, KEY_WEBSTOP},
    {SDL_SCANCODE_AC_FORWARD, KEY_WEBFORWARD},
    {SDL_SCANCODE_AC_BACK, KEY_WEBBACK},
    {SDL_SCANCODE_COMPUTER, KEY_MYCOMPUTER},
    {SDL_SCANCODE_MAIL, KEY_MAIL},
    {SDL_SCANCODE_MEDIASELECT, KEY_MEDIASELECT},
};

// Scancodes without a row read -1. int16_t holds every code, since the table's largest is 0xED.
std::array<int16_t, SDL_NUM_SCANCODES> buildScancodeMap() {
    std::array<int16_t, SDL_NUM_SCANCODES> map;
    map.fill(-1);
    for (const auto& k : kKeyTable) map[static_cast<size_t>(k.scancode)] = static_cast<int16_t>(k.code);
    return map;
}

// Built once, on the first call, as a function-local static.
const std::array<int16_t, SDL_NUM_SCANCODES>& scancodeMap() {
    static const auto map = buildScancodeMap();
    return map;
}

// Indexed by KeyCode, 1 while down. Only handleEvent writes it, and a lost focus clears it.
std::array<char, 256> g_keys{};
// Keys held by test hooks, apart from the window's: a lost focus does not release them.
std::array<char, 256> g_testKeys{};
// ORed into getPadState(1) beside the real pad's bits.
int g_testPad = 0;

// The first pad, followed through its events.
struct Pad {
    SDL_Joystick* joystick = nullptr;
    SDL_JoystickID id = -1;
    // Raw SDL axis values, -32768..32767, compared against kDeadZone.
    int axisX = 0;
    int axisY = 0;
    // SDL hat bitmask of hat 0 only.
    Uint8 hat = SDL_HAT_CENTERED;
    // Bit n is button n, for n below kPadButtons.
    int buttons = 0;
};
// joystick null (and id -1) means no pad is open; only one pad is followed at a time.
Pad g_pad;

// buttons: 1 left, 2 right, 4 middle. wheel accumulates notches until getMouseWheel reads and
// clears it.
struct Mouse {
    int x = 0;  // window coordinates of the last motion
    int y = 0;
    int buttons = 0;
    int wheel = 0;
};
Mouse g_mouse;
// Where scripted motion left the cursor (window pixels), ahead of the queue.
bool g_posted = false;
// Window coordinates stored when the motion is queued, before handleEvent sees it, so a button
// posted right after lands where the motion went.
int g_postedX = 0;
int g_postedY = 0;
// Posted mouse events carry this device id. While the pointer is scripted, mouse events
// without it (the window system's own: another window mapped over this one, the pointer
// entering it again) are dropped, and a lost focus keeps the buttons.
constexpr Uint32 kScriptedMouse = 0x4B57u;
bool g_pointerScripted = false;

// Example: while scripted, a window-system motion with which 0 is foreign and dropped, and one
// with kScriptedMouse passes. With scripting off, nothing is foreign.
bool foreignMouse(Uint32 which) { return g_pointerScripted && which != kScriptedMouse; }

// maxLength limits bytes of UTF-8, not characters.
struct TextBox {
    int maxLength = 0;
    bool cancelAllowed = false;
    bool digitsOnly = false;
    std::string text;
    int state = 0;  // 0 editing, 1 finished, 2 cancelled
};
// Handles come from g_nextBox, starting at 1 and never reused, so 0 in g_activeBox means no box.
std::map<int, TextBox> g_boxes;
int g_nextBox = 1;
int g_activeBox = 0;  // the box SDL's text input goes into
// Set by activateKeyInput and cleared only by releaseKeyInput. Enter or Escape clear g_activeBox
// but leave this set, so another activation fails until the release.
bool g_boxLocked = false;
// In-progress input-method text. While it is non-empty, Backspace, Enter and Escape are left to
// the input method.
std::string g_composition;

// A no-op while a pad is open. The state is reset before filling, so bits from a previous pad
// cannot carry over.
void openPad(int deviceIndex) {
    if (g_pad.joystick) return;
    SDL_Joystick* j = SDL_JoystickOpen(deviceIndex);
    if (!j) return;
    g_pad = Pad{};
    g_pad.joystick = j;
    g_pad.id = SDL_JoystickInstanceID(j);
    // Start from what the pad holds now; events only bring changes.
    if (SDL_JoystickNumAxes(j) >= 2) {
        g_pad.axisX = SDL_JoystickGetAxis(j, 0);
        g_pad.axisY = SDL_JoystickGetAxis(j, 1);
    }
    if (SDL_JoystickNumHats(j) >= 1) g_pad.hat = SDL_JoystickGetHat(j, 0);
    // Pads with more than 12 buttons report only the first 12.
    const int n = std::min(SDL_JoystickNumButtons(j), kPadButtons);
    for (int b = 0; b < n; ++b)
        if (SDL_JoystickGetButton(j, b)) g_pad.buttons |= 1 << b;
}

// Resetting id to -1 keeps removal events for other pads from matching afterwards.
void closePad() {
    if (g_pad.joystick) SDL_JoystickClose(g_pad.joystick);
    g_pad = Pad{};
}

// kDeadZone is 32767*35/100 = 11468, so axisX = -20000 sets PAD_LEFT and -10000 sets nothing. Hat
// and stick are ORed. Button 2 down gives 1 << 6 = PAD_BUTTON_0 << 2.
int padBits() {
    int bits = 0;
    const Uint8 hat = g_pad.hat;
    if ((hat & SDL_HAT_DOWN) || g_pad.axisY > kDeadZone) bits |= PAD_DOWN;
    if ((hat & SDL_HAT_LEFT) || g_pad.axisX < -kDeadZone) bits |= PAD_LEFT;
    if ((hat & SDL_HAT_RIGHT) || g_pad.axisX > kDeadZone) bits |= PAD_RIGHT;
    if ((hat & SDL_HAT_UP) || g_pad.axisY < -kDeadZone) bits |= PAD_UP;
    return bits | (g_pad.buttons << 4);
}

void handlePadEvent(const SDL_Event& e) {
    switch (e.type) {
        // which is a device index here; openPad ignores it while a pad is already open.
        case SDL_JOYDEVICEADDED:
            openPad(e.jdevice.which);
            break;
        case SDL_JOYDEVICEREMOVED:
            // For removal, which is an instance id, so it is compared with the id stored by
            // openPad.
            if (e.jdevice.which == g_pad.id) {
                closePad();
                // Another pad still plugged in becomes the first.
                for (int i = 0; i < SDL_NumJoysticks() && !g_pad.joystick; ++i) openPad(i);
            }
            break;
        case SDL_JOYAXISMOTION:
            if (e.jaxis.which != g_pad.id) break;
            if (e.jaxis.axis == 0) g_pad.axisX = e.jaxis.value;
            if (e.jaxis.axis == 1) g_pad.axisY = e.jaxis.value;
            break;
        case SDL_JOYHATMOTION:
            if (e.jhat.which == g_pad.id && e.jhat.hat == 0) g_pad.hat = e.jhat.value;
            break;
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
            // The range check keeps the shift inside the 12 button bits.
            if (e.jbutton.which != g_pad.id || e.jbutton.button >= kPadButtons) break;
            if (e.type == SDL_JOYBUTTONDOWN) g_pad.buttons |= 1 << e.jbutton.button;
            else g_pad.buttons &= ~(1 << e.jbutton.button);
            break;
        default:
            break;
    }
}

// UTF-8 continuation bytes have the form 10xxxxxx.
bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Digits mode allows digits, '-' and '.', in any position and any number.
bool acceptsChar(const TextBox& box, char c) {
    if (!box.digitsOnly) return true;
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// Appends typed text, whole characters only, up to the box's byte limit.
void typeInto(TextBox& box, const char* typed) {
    const std::string in(typed);
    size_t i = 0;
    while (i < in.size()) {
        // len covers a lead byte plus the continuation bytes after it, so each step handles one
        // whole character.
        size_t len = 1;
        while (i + len < in.size() && isUtf8Continuation(in[i + len])) ++len;
        if (len == 1 && !acceptsChar(box, in[i])) {
            ++i;
            continue;
        }
        // Multi-byte characters cannot be digits, so digits mode skips them whole.
        if (len > 1 && box.digitsOnly) {
            i += len;
            continue;
        }
        // break, not continue: once one character doesn't fit, the rest of this chunk is dropped.
        // Example: maxLength 4 with "ab", typed "éc" gives "abé" (4 bytes), and 'c' would make 5.
        if (box.text.size() + len > static_cast<size_t>(box.maxLength)) break;
        box.text.append(in, i, len);
        i += len;
    }
}

// Pops bytes back to and including a lead byte. "aé" loses 0xA9, then 0xC3, and ends as "a". An
// empty string stays empty.
void eraseLastChar(std::string& text) {
    while (!text.empty()) {
        const char c = text.back();
        text.pop_back();
        if (!isUtf8Continuation(c)) break;
    }
}

// Leaves g_boxLocked alone. SDL text input is stopped only when video is initialised.
void endTextInput() {
    g_activeBox = 0;
    g_composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

// Only the active box, and only while editing, takes events; a finished or cancelled box ignores
// them until it is activated again.
void handleTextEvent(const SDL_Event& e) {
    auto it = g_boxes.find(g_activeBox);
    if (it == g_boxes.end()) return;
    TextBox& box = it->second;
    if (box.state != 0) return;
    switch (e.type) {
        case SDL_TEXTINPUT:
            typeInto(box, e.text.text);
            g_composition.clear();
            break;
        case SDL_TEXTEDITING:
            g_composition = e.edit.text;
            break;
        case SDL_KEYDOWN:
            if (!g_composition.empty()) break;  // the input method owns the keys meanwhile
            switch (e.key.keysym.scancode) {
                case SDL_SCANCODE_BACKSPACE:
                    eraseLastChar(box.text);
                    break;
                case SDL_SCANCODE_RETURN:
                case SDL_SCANCODE_KP_ENTER:
                    // The box keeps its text and stays locked; the caller reads state 1 through
                    // drawKeyInput.
                    box.state = 1;
                    endTextInput();
                    break;
                case SDL_SCANCODE_ESCAPE:
                    // Without cancelAllowed, Escape does nothing to the box.
                    if (box.cancelAllowed) {
                        box.state = 2;
                        endTextInput();
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// The window's size in points and in drawable pixels; false without a usable window.
bool windowSizes(int* ww, int* wh, int* dw, int* dh) {
    *ww = *wh = *dw = *dh = 0;
    // Points and drawable pixels differ on high-DPI windows, so both sizes are needed. A zero
    // size, such as a minimized window, returns false.
    SDL_Window* window = platform::window();
    if (!window) return false;
    SDL_GetWindowSize(window, ww, wh);
    SDL_GL_GetDrawableSize(window, dw, dh);
    return *ww > 0 && *wh > 0 && *dw > 0 && *dh > 0;
}

// Window coordinates to back-screen pixels through the letterbox.
void toBackScreen(int wx, int wy, int* x, int* y) {
    // Points are scaled to drawable pixels, then the letterbox origin is removed and the rest
    // scaled to the back screen. Example: ww 640, dw 1280, viewport x 40 w 1200, back width 600:
    // wx 100 gives px 200 and x = floor(160*600/1200) = 80. Results are not clamped: the bars give
    // negative or too large values.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (!windowSizes(&ww, &wh, &dw, &dh)) {
        *x = wx;
        *y = wy;
        return;
    }
    const platform::Viewport v = platform::windowViewport();
    const double px = static_cast<double>(wx) * dw / ww;
    const double py = static_cast<double>(wy) * dh / wh;
    *x = static_cast<int>(std::floor((px - v.x) * platform::kBackWidth / v.w));
    *y = static_cast<int>(std::floor((py - v.y) * platform::kBackHeight / v.h));
}

// Back-screen pixels to the window pixel whose mapping lands nearest.
void toWindow(int x, int y, int* wx, int* wy) {
    // Uses the pixel's centre (+0.5) so the round trip lands in the same back pixel. With the
    // numbers above, x 80 gives px = 40 + 80.5*2 = 201 and wx = floor(201*640/1280) = 100.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    if (!windowSizes(&ww, &wh, &dw, &dh)) {
        *wx = x;
        *wy = y;
        return;
    }
    const platform::Viewport v = platform::windowViewport();
    const double px = v.x + (x + 0.5) * v.w / platform::kBackWidth;
    const double py = v.y + (y + 0.5) * v.h / platform::kBackHeight;
    *wx = static_cast<int>(std::floor(px * ww / dw));
    *wy = static_cast<int>(std::floor(py * wh / dh));
}

// False when the events subsystem is down or SDL_PushEvent does not return 1 (filtered or failed).
bool push(SDL_Event& e) {
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
    e.common.timestamp = SDL_GetTicks();
    return SDL_PushEvent(&e) == 1;
}

// 0 when there is no window.
Uint32 windowId() {
    SDL_Window* window = platform::window();
    return window ? SDL_GetWindowID(window) : 0;
}

}  // namespace

namespace input {

// Resets keys and mouse, but not pads or boxes. The hint lets pad events arrive while the window
// is unfocused. If joystick init fails, only keyboard and mouse work.
void startInput() {
    g_keys.fill(0);
    g_testKeys.fill(0);
    g_mouse = Mouse{};
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;  // no pad support: keyboard only
    // Opens the first device that opens, then stops.
    for (int i = 0; i < SDL_NumJoysticks() && !g_pad.joystick; ++i) openPad(i);
}

// g_nextBox is not reset, so handles keep rising across restarts. The mouse and g_testPad are left
// as they are.
void endInput() {
    g_keys.fill(0);
    g_testKeys.fill(0);
    closePad();
    g_boxes.clear();
    g_activeBox = 0;
    g_boxLocked = false;
    g_composition.clear();
    if (SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void handleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A key press goes both to the key table and to the text box, so Backspace is seen as
            // held and also erases.
            const int code = keyCodeOfScancode(e.key.keysym.scancode);
            if (code >= 0) g_keys[static_cast<size_t>(code)] = e.type == SDL_KEYDOWN ? 1 : 0;
            if (e.type == SDL_KEYDOWN) handleTextEvent(e);
            break;
        }
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            handleTextEvent(e);
            break;
        case SDL_WINDOWEVENT:
            // Keys released while another window has focus never report their release.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Only the window's keys; keys held by test hooks survive a lost focus.
                g_keys.fill(0);
                if (!g_pointerScripted) g_mouse.buttons = 0;
            }
            break;
        case SDL_MOUSEMOTION:
            if (foreignMouse(e.motion.which)) break;
            g_mouse.x = e.motion.x;
            g_mouse.y = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (foreignMouse(e.button.which)) break;
            int bit = 0;
            // Other buttons leave bit 0: the state is unchanged, but the position below is still
            // taken.
            if (e.button.button == SDL_BUTTON_LEFT) bit = 1;
            if (e.button.button == SDL_BUTTON_RIGHT) bit = 2;
            if (e.button.button == SDL_BUTTON_MIDDLE) bit = 4;
            if (e.type == SDL_MOUSEBUTTONDOWN) g_mouse.buttons |= bit;
            else g_mouse.buttons &= ~bit;
            g_mouse.x = e.button.x;
            g_mouse.y = e.button.y;
            break;
        }
        case SDL_MOUSEWHEEL:
            if (foreignMouse(e.wheel.which)) break;
            // Flipped wheels are negated so that forward is always positive.
            g_mouse.wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        default:
            // Every other event type goes to the pad handler, which ignores non-joystick events.
            handlePadEvent(e);
            break;
    }
}

}  // namespace input

int keyCodeOfScancode(int sdlScancode) {
    // Out-of-range scancodes read -1 rather than indexing past the map.
    if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) return -1;
    return scancodeMap()[static_cast<size_t>(sdlScancode)];
}

int getKeyboardState(char* buffer256) {
    // The buffer must hold 256 bytes. The result is always 0.
    for (std::size_t i = 0; i < g_keys.size(); ++i) buffer256[i] = static_cast<char>(g_keys[i] | g_testKeys[i]);
    return 0;
}

int getHitKeyStateAll(char* buffer256) { return getKeyboardState(buffer256); }

// Only source 1 answers; the test bits are ORed in even with no pad open.
int getPadState(int source) { return source == 1 ? (padBits() | g_testPad) : 0; }

int64_t getMousePosition() {
    int x = 0, y = 0;
    getMousePoint(&x, &y);
    // x goes through uint32_t so a negative x does not sign-extend into y. Example: x -1, y 2
    // gives low word 0xFFFFFFFF and high word 2.
    return static_cast<int64_t>(static_cast<uint32_t>(x)) | (static_cast<int64_t>(y) << 32);
}

void getMousePoint(int* x, int* y) {
    int bx = 0, by = 0;
    // Mapped at read time, so a resize since the last motion still uses the current letterbox.
    toBackScreen(g_mouse.x, g_mouse.y, &bx, &by);
    if (x) *x = bx;
    if (y) *y = by;
}

// Reading clears the count, so two reads in a row give the notches and then 0.
int getMouseWheel() {
    const int w = g_mouse.wheel;
    g_mouse.wheel = 0;
    return w;
}

bool isMouseButtonDown(int button) {
    // 0 gives bit 1 (left), 1 gives bit 2 (right), and every other value gives bit 4 (middle).
    const int bit = button == 0 ? 1 : button == 1 ? 2 : 4;
    return (g_mouse.buttons & bit) != 0;
}

bool isMouseDown(int button) { return isMouseButtonDown(button); }

// ---- text-input boxes ----

int makeKeyInput(int maxLength, int cancelAllowed, unsigned char digitsOnly) {
    // A maxLength of 0 or less is refused with -1.
    if (maxLength <= 0) return -1;
    TextBox box;
    box.maxLength = maxLength;
    box.cancelAllowed = cancelAllowed != 0;
    box.digitsOnly = digitsOnly != 0;
    const int handle = g_nextBox++;
    g_boxes[handle] = box;
    return handle;
}

// Fails while locked, even for the same handle. state goes back to 0 but the text is kept, so
// reactivating after Enter continues the old text.
int activateKeyInput(int handle) {
    if (g_boxLocked) return -1;
    auto it = g_boxes.find(handle);
    if (it == g_boxes.end()) return -1;
    g_boxLocked = true;
    it->second.state = 0;
    g_activeBox = handle;
    g_composition.clear();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    return 0;
}

// Unlocks in any case; SDL text input is stopped only if a box is still active.
int releaseKeyInput() {
    g_boxLocked = false;
    if (g_activeBox) endTextInput();
    return 0;
}

bool isKeyInputActive() { return g_boxLocked; }
bool isKeyInputLocked() { return g_boxLocked; }

// Returns the state drawn from the box (0, 1 or 2), or -1 for an unknown handle.
int drawKeyInput(int, int, std::string& text, int handle) {
    auto it = g_boxes.find(handle);
    if (it == g_boxes.end()) return -1;
    text = it->second.text;
    return it->second.state;
}

int drawAndReadKeyInput(int x, int y, std::string& text, int handle) { return drawKeyInput(x, y, text, handle); }

// Stored as given, with no maxLength or digits check. Typing into text already over the limit
// stops at the first character until Backspace shortens it.
int setKeyInputString(const std::string& text, int handle) {
    auto it = g_boxes.find(handle);
    if (it == g_boxes.end()) return -1;
    it->second.text = text;
    return 0;
}

// When the deleted box is the active one, text input stops too.
int deleteKeyInput(int handle) {
    if (g_boxes.erase(handle) == 0) return -1;
    if (g_activeBox == handle) endTextInput();
    return 0;
}

std::string getKeyInputComposition() { return g_composition; }

// ---- scripted input ----

bool postMouseMotion(int x, int y) {
    // g_posted and the stored position are set even when the push then fails.
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = windowId();
    e.motion.which = kScriptedMouse;
    toWindow(x, y, &e.motion.x, &e.motion.y);
    g_posted = true;
    g_postedX = e.motion.x;
    g_postedY = e.motion.y;
    // The motion reports only the left button as held.
    e.motion.state = static_cast<Uint32>(g_mouse.buttons & 1 ? SDL_BUTTON_LMASK : 0);
    return push(e);
}

bool postMouseButton(bool down) {
    // Always the left button, with one click.
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = windowId();
    e.button.which = kScriptedMouse;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    // Where the last motion left the cursor, queued or not.
    e.button.x = g_posted ? g_postedX : g_mouse.x;
    e.button.y = g_posted ? g_postedY : g_mouse.y;
    return push(e);
}

bool postMouseWheel(int notches) {
    // NORMAL direction, so handleEvent adds notches unchanged.
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = windowId();
    e.wheel.which = kScriptedMouse;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return push(e);
}

bool postTextInput(const std::string& text) {
    // One event holds up to 31 bytes: split between whole characters.
    constexpr size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    // Example: 40 ASCII bytes go out as 31, then 9. end moves back off continuation bytes so a
    // character never splits; if no lead byte is left in range, it returns false. Earlier chunks
    // stay queued.
    size_t i = 0;
    while (i < text.size()) {
        size_t end = std::min(text.size(), i + kRoom);
        while (end < text.size() && end > i && isUtf8Continuation(text[end])) --end;
        if (end == i) return false;  // not UTF-8
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = windowId();
        std::memcpy(e.text.text, text.data() + i, end - i);
        if (!push(e)) return false;
        i = end;
    }
    return true;
}

// Down and up are queued together, so a read after both are handled sees the key up again. The
// events carry no text: they can edit a box but not type into it. Codes without a row give false.
bool postKeyPress(int code) {
    for (const auto& k : kKeyTable) {
        if (k.code != code) continue;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = windowId();
        e.key.state = SDL_PRESSED;
        e.key.keysym.scancode = k.scancode;
        e.key.keysym.sym = SDL_GetKeyFromScancode(k.scancode);
        if (!push(e)) return false;
        e.type = SDL_KEYUP;
        e.key.state = SDL_RELEASED;
        return push(e);
    }
    return false;
}

// ---- test hooks ----

void setKeyForTesting(int code, bool down) {
    // Codes outside 0-255 are ignored.
    if (code >= 0 && code < 256) g_testKeys[static_cast<size_t>(code)] = down ? 1 : 0;
}

void setPadForTesting(int bits) { g_testPad = bits; }

void setPointerScriptedForTesting(bool on) { g_pointerScripted = on; }

// Leaves the mouse position, the pad, the boxes and g_pointerScripted as they are.
void clearInputForTesting() {
    g_keys.fill(0);
    g_testKeys.fill(0);
    g_testPad = 0;
    g_mouse.buttons = 0;
    g_mouse.wheel = 0;
}

}  // namespace LibHelper
