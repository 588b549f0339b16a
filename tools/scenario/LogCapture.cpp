#include "LogCapture.h"

#include "Formats/Archive/DXALog.h"
#include "Model/ModelLog.h"

namespace scenario {

// The log reaches the capture through the sinks its writers offer today:
// the archive's sink and the model runtime's list of recent lines.
LogCapture::LogCapture() {
    mv1::takeModelLogForTesting();
    DXASetLogSink([this](const std::string& text) { add(text); });
}

LogCapture::~LogCapture() { DXASetLogSink(nullptr); }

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
    for (const std::string& line : mv1::takeModelLogForTesting()) add(line);
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

}  // namespace scenario
