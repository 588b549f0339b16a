#pragma once
// The developer's key chords: F5 held with a letter, read afresh from the
// platform's state of all 256 keys (a level, so a held chord acts every frame).
// Only with the debug switch on.

namespace app {

enum DebugKeyCode : int {
    DEBUG_KEY_F5 = 0x3F,
    DEBUG_KEY_R = 0x13,  // reload every image
    DEBUG_KEY_B = 0x30,  // reload the scripts and the boss attack, clear the Lua errors
    DEBUG_KEY_M = 0x32,  // reload the scripts
    DEBUG_KEY_D = 0x20,  // stall the game 600 ms
};

// F5 and the letter are both down, and the debug switch is on.
bool isDebugChordHeld(int letter);

// The run loop calls these two, in this order, after each flip.
// F5+R: every loaded image is read again from its file.
void debugKeysAfterFrame();
// F5+D: the pause flags flip and the game thread sleeps 600 ms.
void debugPauseKey();

// The pause flags F5+D flips; nothing reads them yet.
bool isDebugPaused();
bool isDebugPausedAll();

// Tests only: what the chords have done since the last reset.
struct DebugKeyCounts {
    int imageReloads = 0;
    int scriptReloads = 0;
    int bossReloads = 0;
    int errorClears = 0;
};
DebugKeyCounts& debugKeyCountsForTesting();

}  // namespace app
