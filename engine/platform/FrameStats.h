#pragma once
#include <string>
#include <vector>

namespace engine {

// Frame times of a session, for the app's --stats line. Wall-clock figures for profiling only.
class FrameStats {
public:
    void Add(double seconds) { samples_.push_back(seconds); }
    int count() const { return static_cast<int>(samples_.size()); }
    // Nearest-rank percentile (0 … 100) in seconds; 0 with no samples.
    double Percentile(double p) const;
    double Median() const { return Percentile(50); }
    double Worst() const;
    // "frame time ms: median 4.10, p95 6.32, worst 11.80 over 300 frames"
    std::string Summary() const;

private:
    std::vector<double> samples_;
};

}  // namespace engine
