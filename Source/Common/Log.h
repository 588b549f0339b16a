#pragma once
// The game's one log. Every layer writes lines with a level and an area; one
// sink takes them (the platform installs the one that writes Log.txt). Lines
// are also kept for tests to read. Safe from any thread.
#include <functional>
#include <string>
#include <vector>

namespace kwlog {

enum class Level { Info, Warning, Error };
enum class Area { Archive, FontData, Model, Platform, Resource, Script, Game };

// The text as it goes to the log; the sink ends a line that does not end.
void write(Level level, Area area, const std::string& text);
// printf-style, for the format readers.
void writef(Level level, Area area, const char* format, ...) __attribute__((format(printf, 3, 4)));

using Sink = std::function<void(Level, Area, const std::string&)>;
// Replaces the sink; none: lines are only kept. Before any is installed,
// warnings and errors go to stderr.
void setSink(Sink sink);

const char* areaName(Area area);

struct Line {
    Level level;
    Area area;
    std::string text;
};
// Test hook: the lines written since the last call (at most the last 1000).
std::vector<Line> takeForTesting();
// Test hook: whether any line kept since the last take holds `part`.
bool containsForTesting(const std::string& part);

}  // namespace kwlog
