#pragma once
// The shapes of a model as solids in the world: where each shape of each part is in the
// current pose, whether two of them touch, which ones hang in the air on their own, and
// how low the model reaches.
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/graphics/MeshRenderer.h"

namespace solids {
using ws::Vec3;

/// One shape of a part, with its world placement in the pose it was read in.
struct Solid {
    std::string part;
    size_t index = 0;  ///< its place among the part's shapes
    ws::ShapeKind kind = ws::ShapeKind::Box;
    Vec3 size{1.f};
    glm::mat4 toWorld{1.f};
    glm::mat4 toLocal{1.f};
    ws::Bounds box;                 ///< world bounds
    const std::vector<Vec3>* skin;  ///< points on its surface, in its own space

    std::string name() const { return part + " shape " + std::to_string(index); }
};

/// Is `p` (in the shape's own space) inside the shape grown by `tol` metres?
inline bool inside(ws::ShapeKind kind, const Vec3& size, const Vec3& p, float tol) {
    const Vec3 h = glm::abs(size) * 0.5f;
    switch (kind) {
        case ws::ShapeKind::Sphere: {
            const Vec3 q = p / (h + tol);
            return glm::dot(q, q) <= 1.f;
        }
        case ws::ShapeKind::Cylinder:
        case ws::ShapeKind::Cone: {
            if (std::abs(p.y) > h.y + tol) return false;
            // A cone narrows from its base at -y to its tip at +y.
            const float f = kind == ws::ShapeKind::Cone ? std::clamp((h.y - p.y) / (2.f * h.y), 0.f, 1.f) : 1.f;
            const float rx = h.x * f + tol, rz = h.z * f + tol;
            return (p.x * p.x) / (rx * rx) + (p.z * p.z) / (rz * rz) <= 1.f;
        }
        case ws::ShapeKind::Capsule: {
            const float r = std::min(h.x, h.z);
            const float half = std::max(h.y - r, 0.f);
            const Vec3 q{p.x * r / h.x, p.y - std::clamp(p.y, -half, half), p.z * r / h.z};
            return glm::length(q) <= r + tol;
        }
        default:
            return std::abs(p.x) <= h.x + tol && std::abs(p.y) <= h.y + tol && std::abs(p.z) <= h.z + tol;
    }
}

/// Points spread over the surface of a shape (its own space): rays from its centre in
/// evenly spread directions, stretched by the shape's size so a long thin shape gets
/// points along its whole length, each ending where it leaves the shape.
inline std::vector<Vec3> surface(ws::ShapeKind kind, const Vec3& size, int count = 160) {
    std::vector<Vec3> out;
    const Vec3 half = glm::max(glm::abs(size) * 0.5f, Vec3(1e-4f));
    const float golden = 2.39996323f;
    // A cone's centre sits low in its body: its rays start on the axis a quarter up.
    const Vec3 from = kind == ws::ShapeKind::Cone ? Vec3(0.f, -half.y * 0.5f, 0.f) : Vec3(0.f);
    for (int i = 0; i < count; ++i) {
        const float y = 1.f - 2.f * (float(i) + 0.5f) / float(count);
        const float r = std::sqrt(std::max(0.f, 1.f - y * y));
        const Vec3 d = Vec3(r * std::cos(golden * float(i)), y, r * std::sin(golden * float(i))) * half;
        float lo = 0.f, hi = 2.f;  // a box's corner lies at sqrt(3) along the stretched ray
        for (int k = 0; k < 24; ++k) {
            const float mid = 0.5f * (lo + hi);
            (inside(kind, size, from + d * mid, 0.f) ? lo : hi) = mid;
        }
        out.push_back(from + d * lo);
    }
    return out;
}

/// The solids of every part under `root` (the root's own renderer too) in the pose the
/// model stands in now. `skins` keeps the surface points (one list per shape, reused for
/// every pose of the same model).
inline std::vector<Solid> of(ws::GameObject& root, std::vector<std::vector<Vec3>>& skins) {
    std::vector<Solid> out;
    std::vector<ws::GameObject*> parts{&root};
    for (size_t i = 0; i < parts.size(); ++i)
        for (ws::Transform* c : parts[i]->transform().children()) parts.push_back(&c->gameObject());
    size_t n = 0;
    for (ws::GameObject* p : parts)
        if (auto* r = p->getComponent<ws::MeshRenderer>()) n += r->shapes().size();
    if (skins.size() != n) {
        skins.clear();
        for (ws::GameObject* p : parts)
            if (auto* r = p->getComponent<ws::MeshRenderer>())
                for (const ws::Shape& s : r->shapes()) skins.push_back(surface(s.kind, s.size));
    }
    size_t k = 0;
    for (ws::GameObject* p : parts) {
        auto* r = p->getComponent<ws::MeshRenderer>();
        if (!r) continue;
        const glm::mat4 partToWorld = p->transform().localToWorld();
        for (size_t i = 0; i < r->shapes().size(); ++i, ++k) {
            const ws::Shape& s = r->shapes()[i];
            Solid o;
            o.part = p->name();
            o.index = i;
            o.kind = s.kind;
            o.size = s.size;
            o.toWorld =
                partToWorld * glm::translate(glm::mat4(1.f), s.offset) * glm::mat4_cast(ws::quatFromEuler(s.rotation));
            o.toLocal = glm::inverse(o.toWorld);
            o.box = s.localBounds().transformed(partToWorld);
            o.skin = &skins[k];
            out.push_back(std::move(o));
        }
    }
    return out;
}

/// Do two solids touch (or come within `tol` metres of each other)?
inline bool touch(const Solid& a, const Solid& b, float tol) {
    for (int axis = 0; axis < 3; ++axis)
        if (a.box.min[axis] > b.box.max[axis] + tol || b.box.min[axis] > a.box.max[axis] + tol) return false;
    auto into = [tol](const Solid& from, const Solid& to) {
        const glm::mat4 m = to.toLocal * from.toWorld;
        for (const Vec3& p : *from.skin)
            if (inside(to.kind, to.size, Vec3(m * glm::vec4(p, 1.f)), tol)) return true;
        return false;
    };
    return into(a, b) || into(b, a);
}

/// The solids that are not joined, through a chain of touching solids, to the first one
/// (the torso): the parts that float.
inline std::vector<const Solid*> loose(const std::vector<Solid>& all, float tol) {
    std::vector<size_t> group(all.size());
    std::iota(group.begin(), group.end(), size_t(0));
    auto top = [&group](size_t i) {
        while (group[i] != i) i = group[i] = group[group[i]];
        return i;
    };
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t j = i + 1; j < all.size(); ++j)
            if (top(i) != top(j) && touch(all[i], all[j], tol)) group[top(i)] = top(j);
    std::vector<const Solid*> out;
    for (size_t i = 0; i < all.size(); ++i)
        if (top(i) != top(0)) out.push_back(&all[i]);
    return out;
}

/// The lowest point of the model's surface, metres (world y).
inline float lowest(const std::vector<Solid>& all) {
    float y = 1e9f;
    for (const Solid& s : all)
        for (const Vec3& p : *s.skin) y = std::min(y, (s.toWorld * glm::vec4(p, 1.f)).y);
    return y;
}

/// The highest point of the named part's shapes, metres (world y).
inline float highest(const std::vector<Solid>& all, const std::string& part) {
    float y = -1e9f;
    for (const Solid& s : all)
        if (s.part == part)
            for (const Vec3& p : *s.skin) y = std::max(y, (s.toWorld * glm::vec4(p, 1.f)).y);
    return y;
}

}  // namespace solids
