#pragma once
#include <cstdint>

#include "platform/core/Math.h"

namespace ws {

/// The game's one random source (xoshiro128**), seedable so headless runs repeat.
/// Our own generator: std:: distributions differ between standard libraries.
class Random {
  public:
    static void seed(uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    /// Float in [min, max].
    static float range(float min, float max);
    /// Float in [0, 1].
    static float value();
    /// Uniformly distributed rotation.
    static Quat rotation();
    /// Point uniformly inside the unit sphere.
    static Vec3 insideUnitSphere();
    /// Point uniformly inside the unit circle.
    static Vec2 insideUnitCircle();
    static uint32_t next();
};

}  // namespace ws
