/*
 * Each line goes, with a newline added, to the library log under one mutex; the first 1000 lines
 * since the last test take are also kept, and taking them swaps the buffer out empty.
 */
#include "Model/ModelLog.h"

#include <mutex>

#include "library/LibHelper/LibHelperSystem.h"

namespace mv1 {

namespace {
std::mutex g_mutex;
std::vector<std::string> g_recent;
}  // namespace

void modelLog(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_mutex);
    LibHelper::writeLog(line + "\n");
    if (g_recent.size() < 1000) g_recent.push_back(line);
}

std::vector<std::string> takeModelLogForTesting() {
    std::lock_guard<std::mutex> lock(g_mutex);
    std::vector<std::string> out;
    out.swap(g_recent);
    return out;
}

}  // namespace mv1
