#pragma once
// The game's log during a fuzz run: nothing printed, and the lines it keeps for tests
// dropped after each input. A line kept past its input would look to libFuzzer like a
// leak, and each such input would make it stop for a full leak check.
#include "Common/Log.h"

class QuietLog {
public:
    QuietLog() {
        static const bool once = (kwlog::setSink(nullptr), true);
        (void)once;
    }
    ~QuietLog() { kwlog::takeForTesting(); }
};
