/*
 * Draws all random numbers from one shared four-word state that next advances. The other draws are
 * built on next, so a seed repeats its results only if the same calls follow in the same order.
 */
#include "platform/core/Random.h"

#include <cmath>

namespace ws {
namespace {
uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x85A308D3u};

uint32_t rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::seed(uint64_t seed) {
    // splitmix advances seed through its reference, so the two calls give different words.
    const uint64_t a = splitmix(seed), b = splitmix(seed);
    s[0] = uint32_t(a);
    s[1] = uint32_t(a >> 32);
    s[2] = uint32_t(b);
    s[3] = uint32_t(b >> 32);
    // From an all-zero state next would return 0 forever.
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
}

uint32_t Random::next() {
    const uint32_t result = rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 11);
    return result;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = uint64_t(int64_t(maxExclusive) - minInclusive);
    // The top half of the 64-bit product scales the draw to the span without a division: for
    // range(1, 7) a draw of 0x80000000 times 6 gives 3, so the result is 4.
    return int(int64_t(minInclusive) + int64_t((uint64_t(next()) * span) >> 32));
}

float Random::value() {
    // The top 24 bits fit a float exactly, and dividing by their largest value makes 1 reachable
    // as well as 0.
    return float(next() >> 8) * (1.f / 16777215.f);
}

float Random::range(float min, float max) {
    return min + (max - min) * value();
}

Vec3 Random::insideUnitSphere() {
    for (;;) {
        // Points outside the sphere are drawn again, so the number of draws varies; the braces fix
        // their order as x, y, z.
        Vec3 p{range(-1.f, 1.f), range(-1.f, 1.f), range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Vec2 Random::insideUnitCircle() {
    for (;;) {
        Vec2 p{range(-1.f, 1.f), range(-1.f, 1.f)};
        if (glm::dot(p, p) <= 1.f) return p;
    }
}

Quat Random::rotation() {
    // Shoemake's uniform quaternion.
    const float u1 = value(), u2 = value() * 6.2831853f, u3 = value() * 6.2831853f;
    const float a = std::sqrt(1.f - u1), b = std::sqrt(u1);
    return glm::normalize(Quat(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

}  // namespace ws
