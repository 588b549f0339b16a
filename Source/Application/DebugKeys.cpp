/*
 * Reads F5 chords from the full keyboard state each time it is asked, and keeps the pause flags
 * and the test counters as process-wide state.
 */
#include "Application/DebugKeys.h"

#include "Common/DebugSwitch.h"
#include "library/LibHelper/LibHelperDraw.h"
#include "library/LibHelper/LibHelperInput.h"
#include "library/LibHelper/LibHelperSystem.h"

namespace app {

namespace {

constexpr int kPauseMillis = 600;

bool g_paused = false;
bool g_pausedAll = false;

}  // namespace

DebugKeyCounts& debugKeyCountsForTesting() {
    static DebugKeyCounts counts;
    return counts;
}

bool isDebugChordHeld(int letter) {
    if (!debugSwitch()) return false;
    // The platform fills all 256 entries; the letter is masked to 0..255, so it always indexes
    // inside the buffer.
    char keys[256] = {};
    LibHelper::getHitKeyStateAll(keys);
    return keys[DEBUG_KEY_F5] != 0 && keys[letter & 0xFF] != 0;
}

void debugKeysAfterFrame() {
    if (!isDebugChordHeld(DEBUG_KEY_R)) return;
    LibHelper::reloadAllImages();
    ++debugKeyCountsForTesting().imageReloads;
}

void debugPauseKey() {
    if (!isDebugChordHeld(DEBUG_KEY_D)) return;
    // Both flags get the same value on each press, so they always agree.
    const bool paused = !g_paused;
    g_paused = paused;
    g_pausedAll = paused;
    LibHelper::sleep(kPauseMillis);
}

bool isDebugPaused() { return g_paused; }
bool isDebugPausedAll() { return g_pausedAll; }

}  // namespace app
