#include "Common/DebugSwitch.h"

#include <atomic>
#include <string_view>

namespace {

std::atomic<bool>& switchValue() {
    static std::atomic<bool> value{kDebugSwitchDefault};
    return value;
}

}  // namespace

bool debugSwitch() { return switchValue().load(std::memory_order_relaxed); }

void setDebugSwitch(bool on) { switchValue().store(on, std::memory_order_relaxed); }

void readDebugSwitch(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i)
        if (argv[i] && std::string_view(argv[i]) == "--debug-switch") setDebugSwitch(true);
}

void debugLog(const std::string& text, kwlog::Area area) {
    if (!debugSwitch()) return;
    kwlog::write(kwlog::Level::Error, area, text);
}
