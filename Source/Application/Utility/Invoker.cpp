#include "Application/Utility/Invoker.h"

namespace app {

void Invoker::start(std::function<void()> function, int frames) {
    if (active_) return;
    active_ = true;
    function_ = std::move(function);
    count_ = 0;
    frames_ = frames;
}

void Invoker::update() {
    if (!active_) return;
    // A negative frame count runs at once rather than never.
    if (count_ >= frames_) {
        if (function_) function_();
        active_ = false;
        frames_ = 0;
    } else {
        ++count_;
    }
}

void Invoker::cancel() {
    active_ = false;
    count_ = 0;
    frames_ = 0;
}

}  // namespace app
