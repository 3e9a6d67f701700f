/*
 * Grows and queries an axis-aligned box whose empty state is min above max, so the first point
 * added becomes both corners without a special case.
 */
#include "platform/base/Bounds.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace ws {

void Bounds::add(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
}

void Bounds::add(const Bounds& b) {
    // The inverted corners of an empty box, 1e30 and -1e30, would otherwise be added as real
    // points.
    if (b.empty()) return;
    add(b.min);
    add(b.max);
}

float Bounds::radius() const {
    return empty() ? 0.0f : glm::length(max - min) * 0.5f;
}

bool Bounds::contains(const glm::vec3& p) const {
    return !empty() && p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
}

Bounds Bounds::transformed(const glm::mat4& m) const {
    Bounds out;
    if (empty()) return out;
    // Bits 0, 1 and 2 of i choose max over min for x, y and z: i = 5 gives max.x, min.y, max.z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z);
        out.add(glm::vec3(m * glm::vec4(corner, 1.0f)));
    }
    return out;
}

}  // namespace ws
