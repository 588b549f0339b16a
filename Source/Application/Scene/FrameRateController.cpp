/*
 * Paces the main loop so each one-second cycle holds n_ frames. wait sleeps until the current
 * frame's slot in the cycle and records each frame's duration. After a cycle's last frame it
 * averages those durations. draw shows 10000 divided by that average as three digits.
 */
#include "Application/Scene/FrameRateController.h"

#include <algorithm>

#include "Application/GameMasterHandler.h"
#include "Resource/Images/FontImage.h"
#include "Resource/ResourceList.h"
#include "library/LibHelper/LibHelper.h"

namespace app {

int FrameRateController::previousFrameTime_ = 0;

FrameRateController::FrameRateController(GameMasterHandler* handler, int framesPerCycle)
    : BrimoEngineAbstruct(handler), n_(framesPerCycle), durations_(static_cast<size_t>(framesPerCycle), 0) {}

void FrameRateController::wait() {
    int now = LibHelper::getMillis();
    int sleepTime = 0;
    if (index_ != 0) {
        // Frame k of a cycle targets cycleStart plus 1000*k/n. For example, n 60 and index 30
        // target cycleStart plus 500.
        const int target = static_cast<int>(1000.0 / n_ * index_ + cycleStart_);
        sleepTime = target - now;
    } else if (previousFrameTime_ != 0) {
        // At index 0 the target is one second after the previous cycle start. This is skipped on
        // the very first frame, while no frame time has been recorded.
        sleepTime = cycleStart_ + 1000 - now;
    }
    // Never more than two frame slots, whatever the clock did (wrap, jump).
    sleepTime = std::min(sleepTime, 2 * 1000 / n_);
    if (sleepTime > 0) LibHelper::sleep(sleepTime);
    now = LibHelper::getMillis();
    // The cycle start is the time taken after frame 0's sleep.
    if (index_ == 0) cycleStart_ = now;
    durations_[static_cast<size_t>(index_)] = now - previousFrameTime_;
    previousFrameTime_ = now;
    if (index_ == n_ - 1) {
        float sum = 0.0f;
        for (int d : durations_) sum += static_cast<float>(d);
        average_ = sum / static_cast<float>(n_);
    }
    index_ = (index_ + 1) % n_;
}

void FrameRateController::draw() {
    if (average_ == 0.0f) return;
    LibHelper::setFontSize(32);
    // This value is ten times the frame rate: an average of 16.67 ms gives 600. Digit i is value
    // divided by 10 to the power i, then taken modulo 10. Digit 0 is drawn rightmost, at half
    // scale and 5 pixels lower.
    const int value = static_cast<int>(10000 / average_);
    for (int i = 0; i < 3; ++i) {
        int digit = value;
        for (int k = 0; k < i; ++k) digit /= 10;
        digit %= 10;
        const int handle = digitHandle(digit);
        if (i == 0) LibHelper::drawRotaGraph(1850.0f - 30.0f * static_cast<float>(i), 1045.0f, 0.5, 0.0, handle, 1);
        else LibHelper::drawRotaGraph(1850.0f - 30.0f * static_cast<float>(i), 1040.0f, 0.8, 0.0, handle, 1);
    }
}

}  // namespace app

namespace app {

// The digit pictures of the font image set.
int FrameRateController::digitHandle(int digit) const {
    auto list = getResourceList();
    // Returns -1 when there is no resource list.
    return list ? list->at<res::FontImage>(res::SLOT_FONT_IMAGE)->getDigit(digit) : -1;
}

}  // namespace app
