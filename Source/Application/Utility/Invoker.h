#pragma once
// Runs a stored function once, a number of frames after its start.
#include <functional>

namespace app {

class Invoker {
public:
    Invoker() = default;

    // Ignored while a call is pending. The function runs in the
    // (frames + 1)-th update after the start.
    void start(std::function<void()> function, int frames);
    void update();
    // Drops the pending call.
    void cancel();
    bool isActive() const { return active_; }

private:
    bool active_ = false;
    int count_ = 0;
    int frames_ = 0;
    std::function<void()> function_;
};

}  // namespace app
