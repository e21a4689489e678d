#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "services/ads/SdkWorker.h"

namespace services {
namespace {

TEST(SdkWorkerThread, JobsRunOffTheMainThreadInDueOrderOnceTheClockReachesThem) {
    SdkWorker worker;
    const std::thread::id main = std::this_thread::get_id();
    std::vector<int> ran;
    bool offMain = true;
    worker.Post(2.0, [&] { ran.push_back(2); });
    worker.Post(1.0, [&] {
        offMain = offMain && std::this_thread::get_id() != main;
        ran.push_back(1);
    });
    worker.Post(1.0, [&] {
        ran.push_back(11);  // same time: in the order posted
        worker.PostToMain([&] {
            offMain = offMain && std::this_thread::get_id() == main;  // hand-backs run in Pump
            ran.push_back(100);
        });
    });
    worker.Pump(0.5);
    EXPECT_TRUE(ran.empty());
    worker.Pump(1.0);  // lockstep: every job due by now has run when Pump returns
    EXPECT_EQ(ran, (std::vector<int>{1, 11, 100}));
    worker.Pump(5.0);
    EXPECT_EQ(ran, (std::vector<int>{1, 11, 100, 2}));
    EXPECT_TRUE(offMain);
}

TEST(SdkWorkerThread, AStoppedWorkerNeverRunsWhatWasNotYetDue) {
    std::atomic<int> ran{0};
    {
        SdkWorker worker;
        worker.Post(10.0, [&] { ++ran; });
        worker.Pump(1.0);
    }
    EXPECT_EQ(ran, 0);
}

// Free-running, the worker runs beside the main thread; its jobs and the main thread's Exclusive
// sections never overlap, so a plain counter both change stays exact.
TEST(SdkWorkerThread, FreeRunningJobsAndExclusiveSectionsNeverOverlap) {
    SdkWorker worker(false);
    int counter = 0;
    constexpr int kEach = 2000;
    for (int i = 0; i < kEach; ++i) worker.Post(i * 0.001, [&] { ++counter; });
    for (int i = 0; i < kEach; ++i) {
        worker.Pump(i * 0.001);
        worker.Exclusive([&] { ++counter; });
    }
    worker.Pump(10);
    while (worker.PendingJobs() > 0) std::this_thread::yield();
    worker.Stop();
    EXPECT_EQ(counter, 2 * kEach);
}

}  // namespace
}  // namespace services
