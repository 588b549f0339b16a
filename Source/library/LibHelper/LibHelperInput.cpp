#include "library/LibHelper/LibHelperInput.h"

#include <SDL.h>

#include <array>
#include <cstring>

#include "library/LibHelper/InputEvents.h"

namespace LibHelper {

namespace {

std::array<char, 256> g_keys{};
int g_padBits = 0;
int g_testPad = 0;

int toKeyCode(SDL_Scancode sc) {
    switch (sc) {
        case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
        case SDL_SCANCODE_RETURN: return KEY_RETURN;
        case SDL_SCANCODE_LSHIFT: return KEY_LSHIFT;
        case SDL_SCANCODE_Z: return KEY_Z;
        case SDL_SCANCODE_X: return KEY_X;
        case SDL_SCANCODE_C: return KEY_C;
        case SDL_SCANCODE_SPACE: return KEY_SPACE;
        case SDL_SCANCODE_UP: return KEY_UP;
        case SDL_SCANCODE_LEFT: return KEY_LEFT;
        case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
        case SDL_SCANCODE_DOWN: return KEY_DOWN;
        default: return -1;
    }
}

}  // namespace

namespace input {

void startInput() { g_keys.fill(0); }
void endInput() { g_keys.fill(0); }

void handleEvent(const SDL_Event& e) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
        const int code = toKeyCode(e.key.keysym.scancode);
        if (code >= 0) g_keys[static_cast<size_t>(code)] = e.type == SDL_KEYDOWN ? 1 : 0;
    }
}

}  // namespace input

int getKeyboardState(char* buffer256) {
    std::memcpy(buffer256, g_keys.data(), g_keys.size());
    return 0;
}

int getPadState(int source) { return source == 1 ? (g_padBits | g_testPad) : 0; }

void setKeyForTesting(int code, bool down) {
    if (code >= 0 && code < 256) g_keys[static_cast<size_t>(code)] = down ? 1 : 0;
}

void setPadForTesting(int bits) { g_testPad = bits; }

void clearInputForTesting() {
    g_keys.fill(0);
    g_testPad = 0;
}

}  // namespace LibHelper
