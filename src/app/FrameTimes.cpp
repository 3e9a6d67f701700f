/*
 * Keeps every frame time in seconds and works out the statistics in milliseconds on demand.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

double FrameTimes::meanMs() const {
    if (samples_.empty()) return 0.0;
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) / double(samples_.size()) * 1000.0;
}

double FrameTimes::medianMs() const {
    return percentileMs(50.0);
}

double FrameTimes::percentileMs(double percent) const {
    if (samples_.empty()) return 0.0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Nearest rank, counted from 1: five samples at 50 % give 2.5, rounded up to 3, so index 2.
    // Four samples give rank 2, so the median is the lower middle one, not an average. The clamp
    // below lifts 0 % to rank 1.
    const double rank = std::ceil(std::clamp(percent, 0.0, 100.0) / 100.0 * double(sorted.size()));
    const size_t index = size_t(std::clamp(rank, 1.0, double(sorted.size()))) - 1;
    return sorted[index] * 1000.0;
}

double FrameTimes::fps() const {
    const double mean = meanMs();
    return mean > 0.0 ? 1000.0 / mean : 0.0;
}

std::string FrameTimes::summary() const {
    char line[160];
    std::snprintf(line, sizeof line, "%d frames, mean %.2f ms, median %.2f ms, 95th percentile %.2f ms, %.1f fps",
                  count(), meanMs(), medianMs(), percentileMs(95.0), fps());
    return line;
}
