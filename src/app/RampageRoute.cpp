#include "app/RampageRoute.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>

#include "content/CityProps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Physics.h"

namespace {

using ws::Vec3;

/// The street lines of the city's plan, each way.
constexpr std::array<float, 4> kLines{-3.f * city::kStreetLine, -city::kStreetLine, city::kStreetLine,
                                      3.f * city::kStreetLine};
/// Where the outer streets end (their crossings with the edge's pavement).
constexpr float kEnd = 3.f * city::kStreetLine;
/// The animal's chest over the ground, and the width kept clear, metres.
constexpr float kChest = 1.3f;
constexpr float kHalfWidth = 0.9f;
/// A waypoint nearer than this is passed.
constexpr float kPassed = 3.f;
/// Anything smaller than this each way the animal walks through (and wrecks on the way).
constexpr float kSmall = 2.6f;
/// Layers the brawler's own colliders and a carried car sit on never block the way.
constexpr int kAnimalLayer = 14, kCarriedLayer = 16;

float flat(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

bool partOf(const ws::GameObject& o, const ws::GameObject* goal) {
    if (goal == nullptr) return false;
    for (const ws::Transform* t = &o.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == goal) return true;
    return false;
}

struct Node {
    Vec3 at;
    float x = NAN, z = NAN;  ///< the street lines it lies on (NAN: none that way)
};

bool sameStreet(const Node& a, const Node& b) {
    return (!std::isnan(a.x) && a.x == b.x) || (!std::isnan(a.z) && a.z == b.z);
}

Node streetNode(const Vec3& p) {
    Node best;
    float nearest = 1e30f;
    for (const float line : kLines) {
        const Vec3 alongZ(line, 0.f, std::clamp(p.z, -kEnd, kEnd));  // the street x = line
        const Vec3 alongX(std::clamp(p.x, -kEnd, kEnd), 0.f, line);  // the street z = line
        if (const float d = flat(p, alongZ); d < nearest) {
            nearest = d;
            best = {alongZ, line, std::find(kLines.begin(), kLines.end(), alongZ.z) != kLines.end() ? alongZ.z : NAN};
        }
        if (const float d = flat(p, alongX); d < nearest) {
            nearest = d;
            best = {alongX, std::find(kLines.begin(), kLines.end(), alongX.x) != kLines.end() ? alongX.x : NAN, line};
        }
    }
    return best;
}

}  // namespace

Vec3 RampageRoute::onStreet(const Vec3& p) {
    return streetNode(p).at;
}

bool RampageRoute::clear(const Vec3& a, const Vec3& b, const ws::GameObject* goal) {
    const Vec3 from(a.x, kChest, a.z), to(b.x, kChest, b.z);
    Vec3 way = to - from;
    const float length = glm::length(way);
    if (length < 0.5f) return true;
    way /= length;
    uint32_t mask = ws::kDefaultRaycastLayers;
    mask &= ~((1u << kAnimalLayer) | (1u << kCarriedLayer));
    for (const ws::RayHit& hit : ws::Physics::sphereCastAll(from, kHalfWidth, way, length, mask)) {
        if (hit.collider == nullptr) continue;
        const ws::GameObject& o = hit.collider->gameObject();
        if (partOf(o, goal)) continue;
        const Vec3 size = hit.collider->bounds().size();
        if (size.x < kSmall && size.z < kSmall && size.y < 2.f * kSmall) continue;
        return false;
    }
    return true;
}

void RampageRoute::plan(const Vec3& from, const Vec3& to, const ws::GameObject* goal, bool streets) {
    goal_ = goal;
    points_.clear();
    if (!streets || clear(from, to, goal)) {
        points_.push_back(to);
        return;
    }
    // The street grid: the sixteen crossings, the way onto the streets and the way off them.
    std::vector<Node> nodes;
    nodes.push_back(streetNode(from));
    nodes.push_back(streetNode(to));
    for (const float x : kLines)
        for (const float z : kLines) nodes.push_back({Vec3(x, 0.f, z), x, z});
    const size_t n = nodes.size();
    std::vector<float> cost(n, 1e30f);
    std::vector<int> before(n, -1);
    std::vector<bool> done(n, false);
    cost[0] = 0.f;
    for (size_t round = 0; round < n; ++round) {
        int u = -1;
        for (size_t i = 0; i < n; ++i)
            if (!done[i] && (u < 0 || cost[i] < cost[size_t(u)])) u = int(i);
        if (u < 0 || cost[size_t(u)] >= 1e30f) break;
        done[size_t(u)] = true;
        for (size_t v = 0; v < n; ++v) {
            if (done[v] || !sameStreet(nodes[size_t(u)], nodes[v])) continue;
            const float c = cost[size_t(u)] + flat(nodes[size_t(u)].at, nodes[v].at);
            if (c < cost[v]) {
                cost[v] = c;
                before[v] = u;
            }
        }
    }
    std::vector<Vec3> way;
    for (int i = 1; i >= 0; i = before[size_t(i)]) {
        way.push_back(nodes[size_t(i)].at);
        if (i == 0) break;
    }
    std::reverse(way.begin(), way.end());
    points_ = way;
    points_.push_back(to);
}

Vec3 RampageRoute::next(const Vec3& at) {
    if (points_.empty()) return at;
    while (points_.size() > 1 && flat(at, points_.front()) < kPassed) points_.erase(points_.begin());
    // Cut a corner where the way ahead is already in sight.
    for (size_t ahead = std::min<size_t>(points_.size() - 1, 3); ahead >= 1; --ahead) {
        if (clear(at, points_[ahead], ahead + 1 == points_.size() ? goal_ : nullptr)) {
            points_.erase(points_.begin(), points_.begin() + long(ahead));
            break;
        }
    }
    return points_.front();
}

float RampageRoute::remaining(const Vec3& at) const {
    float left = 0.f;
    Vec3 from = at;
    for (const Vec3& p : points_) {
        left += flat(from, p);
        from = p;
    }
    return left;
}
