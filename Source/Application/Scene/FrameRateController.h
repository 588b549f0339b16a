#pragma once
// Paces the loop to N frames a second and shows the measured rate.
#include <vector>

#include "Application/BrimoEngineAbstruct.h"

namespace app {

class FrameRateController : public BrimoEngineAbstruct {
public:
    FrameRateController(GameMasterHandler* handler, int framesPerCycle);

    void wait();
    void draw();

    float getAverage() const { return average_; }
    // The frame time shared by every instance; tests start from a clean slate.
    static void resetForTesting() { previousFrameTime_ = 0; }

private:
    int digitHandle(int digit) const;

    int n_;
    std::vector<int> durations_;
    int index_ = 0;
    int cycleStart_ = 0;
    float average_ = 0.0f;
    static int previousFrameTime_;
};

}  // namespace app
