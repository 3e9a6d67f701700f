#pragma once
#include <cmath>
#include <cstdint>

/// The value noise the painted pictures share: ridge lines, mottling, scatter. Inline, as
/// the painters call it for every pixel.
namespace paint_noise {

/// A repeatable 0..1 value for an integer and a seed.
inline float hash1(int i, uint32_t seed) {
    uint32_t h = uint32_t(i) * 374761393u + seed * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFF) / 65535.f;
}

/// Smooth 1D value noise with a few octaves, 0..1.
inline float noise1(float x, uint32_t seed, int octaves = 4) {
    float sum = 0.f, weight = 0.f, amp = 1.f, freq = 1.f;
    for (int o = 0; o < octaves; ++o) {
        const float p = x * freq;
        const int i = int(std::floor(p));
        const float t = p - float(i), s = t * t * (3.f - 2.f * t);
        sum += amp * (hash1(i, seed + uint32_t(o)) * (1.f - s) + hash1(i + 1, seed + uint32_t(o)) * s);
        weight += amp;
        amp *= 0.5f;
        freq *= 2.1f;
    }
    return sum / weight;
}

}  // namespace paint_noise
