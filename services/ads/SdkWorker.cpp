/*
 * Runs posted jobs one at a time on a background thread, in order of due time, once Pump has
 * released that time. Loop takes a job out under the queue mutex but runs it under the separate
 * job lock, so a running job can post more.
 */
#include "services/ads/SdkWorker.h"

namespace services {

SdkWorker::SdkWorker(bool lockstep) : lockstep_(lockstep), thread_([this] { Loop(); }) {}

void SdkWorker::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SdkWorker::Post(double due, Job job) {
    {
        std::lock_guard lock(mutex_);
        // The sequence number breaks ties: keys (5.0, 7) and (5.0, 8) run in posting order.
        pending_.emplace(std::pair{due, nextSeq_++}, std::move(job));
    }
    wake_.notify_one();
}

void SdkWorker::PostToMain(Job job) {
    std::lock_guard lock(mainMutex_);
    mainJobs_.push_back(std::move(job));
}

int SdkWorker::PendingJobs() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(pending_.size());
}

void SdkWorker::Pump(double now) {
    now_.store(now, std::memory_order_release);
    {
        std::unique_lock lock(mutex_);
        released_ = now;
        wake_.notify_one();
        // A job that posts another one already due prolongs this wait, as the condition looks at
        // the queue again.
        if (lockstep_) idle_.wait(lock, [this] { return !busy_ && !DueLocked(); });
    }
    std::vector<Job> jobs;
    {
        std::lock_guard lock(mainMutex_);
        // Swapped out so the jobs run without the mutex; what they post to main waits for the next
        // Pump.
        jobs.swap(mainJobs_);
    }
    for (Job& job : jobs) job();
}

void SdkWorker::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stop_ || DueLocked(); });
        if (stop_) return;
        auto first = pending_.begin();
        Job job = std::move(first->second);
        pending_.erase(first);
        busy_ = true;
        lock.unlock();
        {
            std::lock_guard jobLock(jobMutex_);
            job();
            job = nullptr;  // what the job holds is let go under the lock too
        }
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

}  // namespace services
