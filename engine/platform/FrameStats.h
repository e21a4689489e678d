#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Frame times of a session, for the app's --stats line. Wall-clock figures for profiling only.
// Kept as a histogram, so a session of any length costs the same memory: 10 µs steps up to
// 100 ms, 1 ms steps up to 10 s, anything longer counted at 10 s (the worst stays exact).
class FrameStats {
public:
    void Add(double seconds);
    int count() const { return count_; }
    // Nearest-rank percentile (0 … 100) in seconds, to the histogram's step; 0 with no samples.
    double Percentile(double p) const;
    double Median() const { return Percentile(50); }
    double Worst() const { return worst_; }
    // "frame time ms: median 4.10, p95 6.32, worst 11.80 over 300 frames"
    std::string Summary() const;

private:
    std::vector<std::uint32_t> buckets_;
    int count_ = 0;
    double worst_ = 0;
};

}  // namespace engine
