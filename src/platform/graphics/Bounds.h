#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace ws {

/// An axis-aligned box in world (or local) units.
struct Bounds {
    Vec3 min{0.f};
    Vec3 max{0.f};
    bool empty = true;

    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void encapsulate(const Vec3& p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void encapsulate(const Bounds& b) {
        if (b.empty) return;
        encapsulate(b.min);
        encapsulate(b.max);
    }
    bool contains(const Vec3& p) const {
        return !empty && p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
               p.z <= max.z;
    }
    /// The box around this one after `m` (corners transformed).
    Bounds transformed(const Mat4& m) const;
};

}  // namespace ws
