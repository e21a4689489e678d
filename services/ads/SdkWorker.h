#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace services {

// The thread an ad SDK answers on. Jobs are due at a time of the SDK's clock, which the main
// thread moves forward once a frame (Pump); a job runs on the worker thread once its time has
// come, in order of due time and then of posting. Every job runs under the job lock, and so does
// whatever the main thread does to the SDK's state (Exclusive): the SDK's state is never touched
// by two threads at once. Jobs hand work for the main thread back through PostToMain; Pump runs
// it after the due jobs.
//
// In lockstep (the default) Pump waits until every job due by then has run, so a seeded session
// replays exactly, frame for frame. Free-running, Pump only moves the clock and the worker runs
// beside the frame, as a real SDK does.
class SdkWorker {
public:
    using Job = std::function<void()>;

    explicit SdkWorker(bool lockstep = true);
    ~SdkWorker() { Stop(); }
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // Any thread. A job due before the clock runs at the next Pump.
    void Post(double due, Job job);
    void PostNow(Job job) { Post(Now(), std::move(job)); }
    void PostToMain(Job job);

    // Main thread, once a frame.
    void Pump(double now);
    // Ends the thread; jobs not run yet never run. An SDK stops its worker before it goes.
    void Stop();
    double Now() const { return now_.load(std::memory_order_acquire); }

    template <class F>
    decltype(auto) Exclusive(F&& f) {
        std::lock_guard lock(jobMutex_);
        return std::forward<F>(f)();
    }

    bool OnWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    // Jobs waiting for their time (for tests and the debug panel).
    int PendingJobs() const;

private:
    void Loop();
    bool DueLocked() const { return !pending_.empty() && pending_.begin()->first.first <= released_; }

    const bool lockstep_;
    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::map<std::pair<double, std::uint64_t>, Job> pending_;
    std::uint64_t nextSeq_ = 0;
    double released_ = -1;
    bool busy_ = false;
    bool stop_ = false;
    std::recursive_mutex jobMutex_;
    std::mutex mainMutex_;
    std::vector<Job> mainJobs_;
    std::atomic<double> now_{0};
    std::thread thread_;
};

}  // namespace services
