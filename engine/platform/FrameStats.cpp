#include "engine/platform/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

double FrameStats::Percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    auto i = static_cast<std::size_t>(std::max(rank, 1.0)) - 1;
    return sorted[i];
}

double FrameStats::Worst() const { return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end()); }

std::string FrameStats::Summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "frame time ms: median %.2f, p95 %.2f, worst %.2f over %d frames", Median() * 1000,
                  Percentile(95) * 1000, Worst() * 1000, count());
    return line;
}

}  // namespace engine
