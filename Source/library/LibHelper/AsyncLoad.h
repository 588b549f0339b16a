#pragma once
// Asynchronous loading: decode work runs on worker threads, the part that
// touches the GPU or the game's tables runs on the main thread when polled.
#include <functional>

namespace LibHelper::async {

bool enabled();
void setEnabled(bool on);

// With asynchronous loading on, `work` runs on a worker and `finish` later on
// the main thread (inside pendingCount or drain); with it off both run now.
void submit(std::function<void()> work, std::function<void()> finish);

// Runs the main-thread parts of finished jobs, then counts what is pending.
int pendingCount();

// Blocks until every job has run both parts (shut-down and tests).
void drain();

}  // namespace LibHelper::async
