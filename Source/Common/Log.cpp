/*
 * Keeps one mutex-guarded state holding the current sink and the last 1000 lines; every write
 * sends the line to the sink and appends it to the kept list under the same lock, so lines reach
 * both in one order across threads. The test hooks drain or search the kept list.
 */
#include "Common/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace kwlog {

namespace {

// When full, each new line drops the oldest.
constexpr size_t kKeptLines = 1000;

void toStderr(Level level, Area area, const std::string& text) {
    // Info lines are dropped; only warnings and errors reach stderr.
    if (level == Level::Info) return;
    const char* end = !text.empty() && text.back() == '\n' ? "" : "\n";
    std::fprintf(stderr, "%s %s: %s%s", level == Level::Error ? "error" : "warning", areaName(area), text.c_str(), end);
}

struct State {
    std::mutex mutex;
    Sink sink = toStderr;
    std::vector<Line> kept;
};

// Never destroyed: worker threads that a static pool joins at exit may still write.
State& state() {
    static State* s = new State;
    return *s;
}

}  // namespace

void write(Level level, Area area, const std::string& text) {
    // The kept copy loses trailing newlines while the sink gets the text as given; toStderr adds a
    // newline only when the text has none.
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    // A sink set to empty leaves lines only kept.
    if (s.sink) s.sink(level, area, text);
    if (s.kept.size() == kKeptLines) s.kept.erase(s.kept.begin());
    s.kept.push_back({level, area, std::move(line)});
}

void writef(Level level, Area area, const char* format, ...) {
    // Formatted output longer than 1023 characters is cut off.
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    write(level, area, line);
}

void setSink(Sink sink) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.sink = std::move(sink);
}

const char* areaName(Area area) {
    switch (area) {
        case Area::Archive: return "archive";
        case Area::FontData: return "font data";
        case Area::Model: return "model";
        case Area::Platform: return "platform";
        case Area::Resource: return "resource";
        case Area::Script: return "script";
        case Area::Game: return "game";
    }
    return "?";
}

std::vector<Line> takeForTesting() {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<Line> out;
    out.swap(s.kept);
    return out;
}

bool containsForTesting(const std::string& part) {
    State& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const Line& l : s.kept)
        if (l.text.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace kwlog
