#pragma once
// Collects what the game writes to its log, so each traced frame can carry its lines.
#include <mutex>
#include <string>
#include <vector>

namespace scenario {

class LogCapture {
public:
    // Starts collecting; one capture at a time.
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The lines written since the last call, oldest first, without line ends.
    std::vector<std::string> take();

private:
    void add(const std::string& text);

    std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace scenario
