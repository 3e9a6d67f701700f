#pragma once
#include <string>
#include <vector>

/// Frame times of a run and their summary, for the timedemo and benchmarks.
class FrameTimes {
  public:
    /// Adds one frame that took `seconds` of real time.
    void add(double seconds) { samples_.push_back(seconds); }
    int count() const { return int(samples_.size()); }
    /// Milliseconds; 0 when no frame was added.
    double meanMs() const;
    double medianMs() const;
    /// The frame time that 95 % of frames beat (nearest rank).
    double percentileMs(double percent) const;
    /// Frames per second over the whole run (1000 / mean).
    double fps() const;
    /// One line: "<frames> frames, mean 14.1 ms, median 13.8 ms, 95th percentile 17.0 ms, 70.9 fps".
    std::string summary() const;

  private:
    std::vector<double> samples_;
};
