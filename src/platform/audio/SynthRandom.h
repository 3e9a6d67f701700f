#pragma once

#include <cstdint>
#include <string_view>

namespace ws {

/// Small deterministic generator for sound synthesis (xorshift64*), so a
/// clip comes out bit-identical on every machine and build. Seeded per clip
/// from its name, so clips don't depend on the order they are made in.
class SynthRandom {
  public:
    explicit SynthRandom(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    /// Seed from a name (FNV-1a).
    static SynthRandom fromName(std::string_view name) {
        std::uint64_t h = 1469598103934665603ull;
        for (char c : name) h = (h ^ std::uint8_t(c)) * 1099511628211ull;
        return SynthRandom(h);
    }

    std::uint32_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return std::uint32_t((state_ * 2685821657736338717ull) >> 32);
    }
    /// [0, 1)
    float uniform() { return float(next() >> 8) * (1.0f / 16777216.0f); }
    /// [lo, hi)
    float range(float lo, float hi) { return lo + (hi - lo) * uniform(); }
    /// [-1, 1): white noise
    float bipolar() { return 2.0f * uniform() - 1.0f; }

  private:
    std::uint64_t state_;
};

}  // namespace ws
