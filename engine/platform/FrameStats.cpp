/*
 * Collects frame times into a two-resolution histogram and answers percentiles by walking it from
 * the shortest time up. BucketOf and ValueOf are inverses up to rounding, so a change to the steps
 * or bucket counts must keep both in agreement.
 */
#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace engine {

namespace {

constexpr double kFineStep = 1e-5, kCoarseStep = 1e-3;
constexpr int kFineBuckets = 10000;  // up to 100 ms
constexpr int kCoarseBuckets = 9900;  // up to 10 s

// Rounds to the nearest step: 0.0041 s lands in bucket 410, and 0.25 s in 10000 + 150 = 10150,
// which ValueOf turns back into 0.25. Bucket 10000 means 100 ms by either formula.
int BucketOf(double seconds) {
    const double s = std::clamp(seconds, 0.0, kFineBuckets * kFineStep + kCoarseBuckets * kCoarseStep);
    if (s < kFineBuckets * kFineStep) return static_cast<int>(std::lround(s / kFineStep));
    return kFineBuckets + static_cast<int>(std::lround((s - kFineBuckets * kFineStep) / kCoarseStep));
}

double ValueOf(int bucket) {
    if (bucket <= kFineBuckets) return bucket * kFineStep;
    return kFineBuckets * kFineStep + (bucket - kFineBuckets) * kCoarseStep;
}

}  // namespace

void FrameStats::Add(double seconds) {
    if (!(seconds >= 0)) seconds = 0;  // a clock that stepped back, or NaN
    // The extra bucket holds the top index, 19900, where times of 10 s and longer go.
    if (buckets_.empty()) buckets_.assign(kFineBuckets + kCoarseBuckets + 1, 0);
    std::uint32_t& bucket = buckets_[static_cast<std::size_t>(BucketOf(seconds))];
    // Leaves both counters alone once either is full, so count_ stays the sum of the buckets and
    // Percentile finds its rank.
    if (count_ == std::numeric_limits<int>::max() || bucket == std::numeric_limits<std::uint32_t>::max()) return;
    ++bucket;
    ++count_;
    worst_ = std::max(worst_, seconds);
}

double FrameStats::Percentile(double p) const {
    if (count_ == 0) return 0;
    // The median of 5 samples has rank ceil(2.5) = 3; percentile 0 is raised to rank 1, the
    // shortest time.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(count_));
    const auto wanted = static_cast<std::uint64_t>(std::max(rank, 1.0));
    std::uint64_t seen = 0;
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        seen += buckets_[i];
        if (seen >= wanted) return ValueOf(static_cast<int>(i));
    }
    return worst_;
}

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frame time ms: median %.2f, p95 %.2f, worst %.2f over %d frames", Median() * 1000,
                  Percentile(95) * 1000, Worst() * 1000, count());
    return line;
}

}  // namespace engine
