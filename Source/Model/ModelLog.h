#pragma once
// The model runtime's log: one line per failure, into the library's log.
// Loads run on worker threads, so writing is locked.
#include <string>
#include <vector>

namespace mv1 {

void modelLog(const std::string& line);
// Test hook: the lines written since the last call.
std::vector<std::string> takeModelLogForTesting();

}  // namespace mv1
