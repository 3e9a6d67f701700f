/*
 * Builds extra primitive shapes for animal models and attaches them to a model's named parts.
 * Builders return shapes by value, and add() hands one shape at a time to the renderer of the part
 * it finds. Limbs come from end points, turned by turnUpTo(); surface patches come from
 * onEllipsoid(), which spots() samples with its own seeded generator. No state is kept between
 * calls.
 */
#include "content/AnimalShapes.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/MeshRenderer.h"

namespace animalshapes {
using ws::Vec3;
using ws::Vec4;

Vec4 shade(const Vec4& c, float f) {
    return {glm::min(Vec3(c) * f, Vec3(1.f)), c.a};
}

// Depth-first search below `root`, whose own name is not tested; the first match wins.
ws::GameObject* partOf(ws::GameObject& root, const char* name) {
    for (ws::Transform* c : root.transform().children()) {
        if (c->gameObject().name() == name) return &c->gameObject();
        if (ws::GameObject* g = partOf(c->gameObject(), name)) return g;
    }
    return nullptr;
}

// Does nothing when the part or its renderer is absent, as with "neck" on a model from twoLegs().
void add(ws::GameObject& root, const char* part, const ws::Shape& s) {
    if (ws::GameObject* p = partOf(root, part))
        if (auto* r = p->getComponent<ws::MeshRenderer>()) r->addShape(s);
}

namespace {
/// Euler angles (pitch, yaw) that turn a shape's +Y axis onto `d`.
Vec3 turnUpTo(const Vec3& d) {
    // `d` must not be zero: normalising it would give NaN angles. Straight ahead (0, 0, 1) gives
    // pitch 90, yaw 0.
    const Vec3 n = glm::normalize(d);
    const float pitch = glm::degrees(std::acos(std::clamp(n.y, -1.f, 1.f)));
    const float yaw = glm::degrees(std::atan2(n.x, n.z));
    return {pitch, yaw, 0.f};
}
}  // namespace

ws::Shape stick(const Vec3& a, const Vec3& b, float diameter, const Vec4& color) {
    const Vec3 d = b - a;
    return ws::cylinder(diameter, glm::length(d), (a + b) * 0.5f, color, turnUpTo(d));
}

ws::Shape spike(const Vec3& base, const Vec3& tip, float diameter, const Vec4& color) {
    const Vec3 d = tip - base;
    return ws::cone(diameter, glm::length(d), (base + tip) * 0.5f, color, turnUpTo(d));
}

std::vector<ws::Shape> chain(const std::vector<Vec3>& points, float from, float to, const Vec4& color) {
    std::vector<ws::Shape> out;
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // Dividing by n - 2 gives the last segment exactly `to`: four points from 0.3 to 0.1 make
        // 0.3, 0.2, 0.1.
        const float t = n > 2 ? float(i) / float(n - 2) : 0.f;
        const float d = from + (to - from) * t;
        out.push_back(stick(points[i], points[i + 1], d, color));
        if (i > 0) out.push_back(ws::sphere(d, points[i], color));
    }
    return out;
}

Vec3 alongTail(float droop, float metres) {
    const float d = glm::radians(droop);
    return Vec3(0.f, -std::sin(d), -std::cos(d)) * metres;
}

Vec3 tailTurn(float droop) {
    return {-droop, 0.f, 0.f};
}

// `size` holds full diameters; `around` is in degrees from the top towards +X.
Vec3 onEllipsoid(const Vec3& size, const Vec3& centre, float along, float around) {
    const float a = std::clamp(along, -1.f, 1.f);
    const float ring = std::sqrt(1.f - a * a);
    const float r = glm::radians(around);
    const Vec3 unit{std::sin(r) * ring, std::cos(r) * ring, a};
    return centre + unit * size * 0.5f;
}

std::vector<ws::Shape> spots(const Vec3& size, const Vec3& centre, int count, float diameter, const Vec4& color,
                             unsigned seed, float maxAround, std::optional<Vec4> inner) {
    // A small fixed generator: the pattern is part of the look, not of the run.
    unsigned state = seed * 2654435761u + 1u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the result stays below 1.
        return float(state >> 8) / float(1u << 24);
    };
    std::vector<ws::Shape> out;
    for (int i = 0; i < count; ++i) {
        // The order of these draws fixes the pattern for a seed.
        const float along = -0.85f + 1.7f * next();
        const float around = (next() * 2.f - 1.f) * maxAround;
        const float d = diameter * (0.7f + 0.6f * next());
        const Vec3 at = onEllipsoid(size, centre, along, around);
        // Flattened along the surface's outward direction so a spot reads as a patch.
        const Vec3 outward = glm::normalize((at - centre) / (size * size));
        Vec3 rot{glm::degrees(std::acos(std::clamp(outward.y, -1.f, 1.f))),
                 glm::degrees(std::atan2(outward.x, outward.z)), 0.f};
        // Sunk so that only a thin patch stands proud of the coat.
        out.push_back(ws::ellipsoid({d, d * 0.2f, d * 1.2f}, at - outward * (d * 0.05f), color, rot));
        // Sunk 0.01 d less than the outer patch at equal thickness, so it shows on top.
        if (inner)
            out.push_back(ws::ellipsoid({d * 0.6f, d * 0.2f, d * 0.72f}, at - outward * (d * 0.04f), *inner, rot));
    }
    return out;
}

}  // namespace animalshapes
