#include "LogCapture.h"

#include "Common/Log.h"

namespace scenario {

// The log keeps its recent lines for readers like this one; the sink that
// writes Log.txt stays in place. Lines from before the capture are dropped.
LogCapture::LogCapture() { kwlog::takeForTesting(); }

LogCapture::~LogCapture() = default;

void LogCapture::add(const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines_.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> LogCapture::take() {
    for (const kwlog::Line& line : kwlog::takeForTesting()) add(line.text);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace scenario
