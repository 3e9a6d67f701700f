#pragma once

#include <algorithm>
#include <cmath>

namespace ws {

/// State-variable filter (trapezoidal form): low, band and high pass from one
/// state, stable while its cutoff sweeps every sample, which the synthesised
/// blasts and voices rely on.
class SynthFilter {
  public:
    struct Out {
        float low, band, high;
    };

    SynthFilter() { set(1000.0f, 0.707f); }
    SynthFilter(float cutoffHz, float q) { set(cutoffHz, q); }

    /// `cutoffHz` is kept below Nyquist; `q` above 0.05 (higher rings more).
    void set(float cutoffHz, float q, float sampleRate = 44100.0f) {
        cutoffHz = std::clamp(cutoffHz, 5.0f, sampleRate * 0.49f);
        const float g = std::tan(3.14159265f * cutoffHz / sampleRate);
        k_ = 1.0f / std::max(q, 0.05f);
        a1_ = 1.0f / (1.0f + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    Out process(float x) {
        const float v3 = x - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return {v2, v1, x - k_ * v1 - v2};
    }
    float low(float x) { return process(x).low; }
    float band(float x) { return process(x).band; }
    float high(float x) { return process(x).high; }

  private:
    float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace ws
