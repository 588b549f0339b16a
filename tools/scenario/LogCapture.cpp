#include "LogCapture.h"

#include "Common/Log.h"

namespace scenario {

// The game's one log keeps the lines written since the last take; the
// capture drains it at start so a trace holds only its own frames' lines.
LogCapture::LogCapture() { kwlog::takeForTesting(); }

LogCapture::~LogCapture() = default;

void LogCapture::add(const std::string& text) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines_.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> LogCapture::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Warnings and errors only: information lines such as the script limits are
    // written once a process, which would make two runs in one process differ.
    for (const kwlog::Line& line : kwlog::takeForTesting())
        if (line.level != kwlog::Level::Info) add(std::string(kwlog::areaName(line.area)) + ": " + line.text);
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace scenario
