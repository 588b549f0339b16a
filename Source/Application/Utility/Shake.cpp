/*
 * Produces a fresh random x and y offset on each update while active, each spread over about -m to
 * m, where m is power modulo 200; power 250 shakes by up to 50.
 */
#include "Application/Utility/Shake.h"

#include "library/LibHelper/LibHelperSystem.h"

namespace app {

void Shake::start(int power, int frames) {
    active_ = true;
    count_ = 0;
    power_ = power;
    frames_ = frames;
}

void Shake::update() {
    if (!active_) {
        x_ = y_ = 0.0f;
        count_ = frames_ = power_ = 0;
        return;
    }
    const int m = power_ % 200;
    x_ = static_cast<float>(LibHelper::random(10000) * m * 2 / 10000.0 - m);
    ++count_;
    y_ = static_cast<float>(LibHelper::random(10000) * m * 2 / 10000.0 - m);
    // With frames 3, updates one to three shake, and the fourth zeroes the offsets and stops.
    if (count_ > frames_) {
        active_ = false;
        x_ = y_ = 0.0f;
    }
}

}  // namespace app
