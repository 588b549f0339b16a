#pragma once
// Keyboard, pad and mouse state.
#include <cstdint>

namespace LibHelper {

// Classic PC set-1 scan codes of the keys the game reads.
enum KeyCode : int {
    KEY_ESCAPE = 1,
    KEY_RETURN = 28,
    KEY_LSHIFT = 42,
    KEY_Z = 44,
    KEY_X = 45,
    KEY_C = 46,
    KEY_SPACE = 57,
    KEY_UP = 200,
    KEY_LEFT = 203,
    KEY_RIGHT = 205,
    KEY_DOWN = 208,
};

// Fills 256 bytes, one per key (non-zero = down).
int getKeyboardState(char* buffer256);
// Bits of the first pad: 0 down, 1 left, 2 right, 3 up, 4-15 buttons.
int getPadState(int source);

// Test hooks: hold keys and pad bits without a device.
void setKeyForTesting(int code, bool down);
void setPadForTesting(int bits);
void clearInputForTesting();

}  // namespace LibHelper
