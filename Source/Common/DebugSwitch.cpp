/*
 * Holds the debug switch in one atomic flag and gates developer log lines on it.
 */
#include "Common/DebugSwitch.h"

#include <atomic>

namespace {

std::atomic<bool>& switchValue() {
    static std::atomic<bool> value{kDebugSwitchDefault};
    return value;
}

}  // namespace

bool debugSwitch() { return switchValue().load(std::memory_order_relaxed); }

void setDebugSwitch(bool on) { switchValue().store(on, std::memory_order_relaxed); }

void debugLog(const std::string& text, kwlog::Area area) {
    if (!debugSwitch()) return;
    // Written at Error level, so the default stderr sink shows it too.
    kwlog::write(kwlog::Level::Error, area, text);
}
