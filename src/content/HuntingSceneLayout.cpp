// Where things are on the hunting ground, and the level tables.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/HuntingScene.h"

namespace hunting_scene {

namespace {
float smoothstep(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}
}  // namespace

// Levels 0 … 14 hunt one kind (one animal per spawn call), 15 … 39 two, 40 … 44 three.
// The kill target climbs and the seconds per kill fall from 40 to about 11; a level of
// dangerous animals (the bear and the wolf of 20, 33) asks for fewer kills in less time.
// Each call places the whole group on a spot, so the animals placed are the calls times
// the group's size, always at least the kill target.
const std::array<float, kLevels>& timeLimits() {
    static const std::array<float, kLevels> t{
        120, 120, 110, 120, 115, 110, 110, 105, 120, 100, 110, 105, 100, 100, 110,  // 0 … 14
        120, 110, 120, 110, 105, 90,  120, 115, 110, 110, 120, 105, 115, 110, 105,  // 15 … 29
        105, 115, 110, 100, 105, 100, 110, 105, 100, 100, 120, 115, 120, 115, 120,  // 30 … 44
    };
    return t;
}

const std::array<int, kLevels>& spawnCalls() {
    static const std::array<int, kLevels> c{
        4, 4, 4, 5, 5, 5, 5, 5, 6, 5, 6, 6, 6, 6, 7,  // 0 … 14
        3, 3, 3, 4, 4, 3, 4, 4, 4, 4, 4, 4, 4, 5, 5,  // 15 … 29
        5, 5, 5, 5, 5, 5, 6, 6, 6, 6, 4, 4, 5, 5, 5,  // 30 … 44
    };
    return c;
}

const std::array<int, kLevels>& killTargets() {
    static const std::array<int, kLevels> k{
        3, 3, 3, 4, 4, 4, 4, 4, 5, 4, 5, 5, 4,  5,  6,   // 0 … 14
        4, 4, 5, 5, 5, 4, 6, 6, 6, 6, 7, 6, 7,  7,  7,   // 15 … 29
        7, 8, 8, 7, 8, 8, 9, 9, 8, 9, 9, 9, 10, 10, 11,  // 30 … 44
    };
    return k;
}

float landform(float x, float z) {
    // The rise the player stands on, south of the valley.
    const float rx = x / 75.f, rz = (z + 125.f) / 45.f;
    float h = 16.f * std::exp(-(rx * rx + rz * rz));
    // The ridge beyond the valley, close enough (130 … 240 m from the rise) to stand out of
    // the haze as a wooded line, the hills on both sides and the mountains behind.
    h += 40.f * smoothstep(5.f, 125.f, z);
    h += 30.f * smoothstep(75.f, 180.f, std::abs(x));
    h += 22.f * smoothstep(-150.f, -198.f, z);
    // Rolling ground.
    h += 1.1f * std::sin(x * 0.045f) * std::cos(z * 0.038f) + 0.5f * std::sin((x + z) * 0.09f);
    // The pond's hollow.
    const float d = std::hypot(x - kPond.x, z - kPond.y) / (kPondRadius + 8.f);
    h -= 3.5f * (1.f - smoothstep(0.f, 1.f, d));
    return h;
}

float waterHeight() {
    return landform(kPond.x, kPond.y) + 2.2f;
}

const std::vector<ws::Vec3>& playerStarts() {
    static const std::vector<ws::Vec3> starts = [] {
        std::vector<ws::Vec3> s;
        for (const ws::Vec2 p : {ws::Vec2{0.f, -120.f}, ws::Vec2{-9.f, -116.f}, ws::Vec2{9.f, -112.f}})
            s.push_back({p.x, groundHeight(p.x, p.y), p.y});
        return s;
    }();
    return starts;
}

const std::vector<ws::Vec3>& spawnSpots() {
    // Spread over the slope below the rise and the valley floor ahead, 38 … 70 m out from
    // the first start (within 80 m of every start: Snow's fog hides animals farther off),
    // in the open meadow or just outside the woods on either side.
    static const std::vector<ws::Vec3> spots = [] {
        struct Polar {
            float degrees, metres;
        };
        const Polar polar[] = {{-44, 60}, {-40, 44}, {-33, 66}, {-24, 52}, {-16, 40}, {-9, 63}, {-2, 48}, {5, 70},
                               {11, 38},  {17, 57},  {24, 45},  {30, 67},  {37, 52},  {44, 40}, {50, 61}, {-50, 52}};
        std::vector<ws::Vec3> s;
        const ws::Vec3 from = playerStarts()[0];
        for (const Polar& p : polar) {
            const float a = p.degrees * 3.14159265f / 180.f;
            const float x = from.x + std::sin(a) * p.metres, z = from.z + std::cos(a) * p.metres;
            s.push_back({x, groundHeight(x, z), z});
        }
        return s;
    }();
    return spots;
}

namespace {
/// A small fixed random sequence: the ground looks the same on every run and machine.
struct Scatter {
    uint32_t state;
    float next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    }
    float range(float a, float b) { return a + (b - a) * next(); }
};

bool clearOfSpots(float x, float z, float margin) {
    for (const ws::Vec3& s : spawnSpots())
        if (std::hypot(s.x - x, s.z - z) < margin) return false;
    for (const ws::Vec3& s : playerStarts())
        if (std::hypot(s.x - x, s.z - z) < margin + 6.f) return false;
    return std::hypot(x - kPond.x, z - kPond.y) > kPondRadius + 4.f;
}
}  // namespace

namespace {
/// Whether a crown of `radius` at (x, z) stays out of every line from a start to a spot, so
/// a wood never hides an animal from the hunter.
bool clearOfSightLines(float x, float z, float radius) {
    const ws::Vec2 c{x, z};
    for (const ws::Vec3& start : playerStarts())
        for (const ws::Vec3& spot : spawnSpots()) {
            const ws::Vec2 a{start.x, start.z}, b{spot.x, spot.z};
            const float t = std::clamp(glm::dot(c - a, b - a) / glm::dot(b - a, b - a), 0.f, 1.f);
            if (glm::length(a + (b - a) * t - c) < radius + 1.5f) return false;
        }
    return true;
}
}  // namespace

const std::vector<Plant>& plants() {
    static const std::vector<Plant> all = [] {
        // Woods in clumps on both flanks of the valley, beyond the pond and up the ridge, a
        // few trees behind the player, bushes along the edges that face the valley.
        struct Clump {
            float x, z, radius;
            int trees;
            float broadleaf;  // share of broadleaf trees
        };
        const Clump clumps[] = {
            // The flanks of the valley: the edges of the woods the animals come out of.
            {-78, -62, 20, 16, 0.3f},
            {-95, -18, 26, 20, 0.4f},
            {-72, 22, 20, 14, 0.2f},
            {-118, -95, 24, 14, 0.2f},
            {86, -74, 22, 16, 0.4f},
            {104, -30, 26, 20, 0.3f},
            {76, 12, 18, 13, 0.5f},
            // Copses beyond the pond, in the middle distance.
            {-46, -8, 12, 9, 0.5f},
            {58, -12, 11, 7, 0.4f},
            {-22, 42, 18, 12, 0.3f},
            {42, 48, 16, 11, 0.4f},
            {8, 24, 12, 7, 0.6f},
            // Up the ridge and the side hills: dark woods that stand out of the haze.
            {-60, 62, 24, 18, 0.1f},
            {10, 70, 26, 20, 0.1f},
            {78, 58, 22, 16, 0.1f},
            {-135, -40, 22, 14, 0.2f},
            {138, -64, 22, 14, 0.2f},
            // Behind the rise.
            {-45, -150, 14, 6, 0.f},
            {48, -152, 14, 6, 0.2f},
        };
        std::vector<Plant> out;
        Scatter r{20240611u};
        for (const Clump& c : clumps) {
            for (int i = 0; i < c.trees; ++i) {
                const float a = r.range(0.f, 6.2831853f), d = c.radius * std::sqrt(r.next());
                const float x = c.x + std::cos(a) * d, z = c.z + std::sin(a) * d;
                const bool broad = r.next() < c.broadleaf;
                const float scale = r.range(0.75f, 1.35f), yaw = r.range(0.f, 360.f);
                if (!clearOfSpots(x, z, 8.f) || !clearOfSightLines(x, z, 2.6f * scale)) continue;
                out.push_back({broad ? Plant::Broadleaf : Plant::Conifer, {x, groundHeight(x, z), z}, scale, yaw});
            }
            // Bushes on the valley side of the clump, in pairs.
            const float toValley = std::atan2(-20.f - c.z, 0.f - c.x);
            for (int i = 0; i < 3; ++i) {
                const float a = toValley + r.range(-0.9f, 0.9f), d = c.radius + r.range(1.f, 5.f);
                const float bx = c.x + std::cos(a) * d, bz = c.z + std::sin(a) * d;
                for (int j = 0; j < 2; ++j) {
                    const float x = bx + r.range(-2.2f, 2.2f), z = bz + r.range(-2.2f, 2.2f);
                    const float scale = r.range(0.7f, 1.25f);
                    if (!clearOfSpots(x, z, 5.f) || !clearOfSightLines(x, z, 1.4f * scale)) continue;
                    out.push_back({Plant::Bush, {x, groundHeight(x, z), z}, scale, r.range(0.f, 360.f)});
                }
            }
        }
        // A lone big oak in the meadow west of the pond: a landmark ("the deer by the oak").
        out.push_back({Plant::Broadleaf, {-24.f, groundHeight(-24.f, -30.f), -30.f}, 1.7f, 40.f});
        return out;
    }();
    return all;
}

const std::vector<Cover>& cover() {
    static const std::vector<Cover> all = [] {
        std::vector<Cover> out;
        for (const Plant& p : plants()) {
            const float r = p.kind == Plant::Bush        ? 1.4f * p.scale
                            : p.kind == Plant::Broadleaf ? 2.6f * p.scale
                                                         : 1.9f * p.scale;
            out.push_back({{p.at.x, p.at.z}, r});
        }
        return out;
    }();
    return all;
}

}  // namespace hunting_scene
