#pragma once
// Error lines of the archive and font-data readers. They go to the game
// library's log; tests can watch them through a sink.
#include <functional>
#include <string>

void DXALog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Test hook: every line also goes to the sink (none: only the log).
void DXASetLogSink(std::function<void(const std::string&)> sink);
