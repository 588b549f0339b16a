#pragma once
// Asynchronous loading: decode work runs on worker threads, the part that
// touches the GPU or the game's tables runs on the main thread when polled.
#include <chrono>
#include <functional>

namespace LibHelper::async {

bool enabled();
void setEnabled(bool on);

// With asynchronous loading on, `work` runs on a worker and `finish` later on
// the main thread (inside pendingCount or drain); with it off both run now.
void submit(std::function<void()> work, std::function<void()> finish);

// Runs the main-thread parts of finished jobs for about kFinishBudget (so a loading
// screen keeps its frame rate while the uploads spread over frames), then counts
// what is pending.
constexpr std::chrono::milliseconds kFinishBudget{12};
int pendingCount();

// Main thread: jobs submitted from now on wait in the queue (the workers leave the
// CPU to the main thread) until release, the main thread waits for a result
// (waitUntil, drain), or it polls twice without a release in between.
void hold();
// True when it ended a hold.
bool release();
// Main thread: runs at each release of a hold, before the workers take jobs.
void setOnRelease(std::function<void()> fn);

// Blocks until every job has run both parts (shut-down and tests).
void drain();
// Runs finished jobs until `done` holds: waits for one result, not the whole load.
void waitUntil(const std::function<bool()>& done);

// At a fatal end (the window system gone): the workers are asked to stop, queued jobs are
// dropped, and the workers are joined once they left, waiting up to `limit` for them.
void abandon(std::chrono::milliseconds limit);
// True on a loading thread.
bool onWorker();

}  // namespace LibHelper::async
