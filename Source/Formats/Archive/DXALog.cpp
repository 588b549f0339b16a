/*
 * Formats a printf-style line, adds a missing newline, writes the line to the library log and
 * passes it to an optional sink, which can be set from any thread under one mutex.
 */
#include "Formats/Archive/DXALog.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "library/LibHelper/LibHelperSystem.h"

namespace {
std::mutex g_sinkMutex;
std::function<void(const std::string&)> g_sink;
}  // namespace

void DXALog(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    // Lines longer than 1023 bytes are cut here.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::string text(line);
    if (text.empty() || text.back() != '\n') text.push_back('\n');
    LibHelper::writeLog(text);
    // The sink runs with the mutex held, so it must not call DXALog or DXASetLogSink.
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    if (g_sink) g_sink(text);
}

void DXASetLogSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sink = std::move(sink);
}
