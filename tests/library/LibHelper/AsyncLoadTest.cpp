#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "library/LibHelper/AsyncLoad.h"

namespace {

using namespace LibHelper;

// Queues one job on a held pool; `ran` tells whether its work ran.
struct HeldJob {
    std::atomic<bool> ran{false};
    int releases = 0;

    HeldJob() {
        async::setEnabled(true);
        async::setOnRelease([this] { ++releases; });
        async::hold();
        async::submit([this] { ran = true; }, nullptr);
    }

    ~HeldJob() {
        async::drain();
        async::setOnRelease(nullptr);
        async::setEnabled(false);
    }

    // The worker would have taken the job by now if it could.
    bool stillQueued() {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        return !ran;
    }
};

TEST(AsyncLoadHold, JobsWaitUntilTheHoldIsReleased) {
    HeldJob job;
    EXPECT_TRUE(job.stillQueued());
    EXPECT_EQ(job.releases, 0);
    EXPECT_TRUE(async::release());
    EXPECT_FALSE(async::release());  // once per hold
    EXPECT_EQ(job.releases, 1);
    async::drain();
    EXPECT_TRUE(job.ran);
}

TEST(AsyncLoadHold, ASecondPollWithoutAReleaseEndsTheHold) {
    HeldJob job;
    EXPECT_EQ(async::pendingCount(), 1);
    EXPECT_TRUE(job.stillQueued());
    EXPECT_EQ(job.releases, 0);
    // A loop that polls without ever presenting a frame still loads.
    for (int i = 0; i < 5000 && async::pendingCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(job.ran);
    EXPECT_EQ(job.releases, 1);
}

TEST(AsyncLoadHold, WaitingForAResultEndsTheHold) {
    HeldJob job;
    async::waitUntil([&job] { return job.ran.load(); });
    EXPECT_TRUE(job.ran);
    EXPECT_EQ(job.releases, 1);
}

}  // namespace
