/*
 * Triangulates a polygon by cutting off one convex corner at a time. A ring of indices into the
 * caller's points shrinks with each cut, so the points themselves are neither copied nor moved.
 * The ring is first put in counter-clockwise order, which the corner and containment tests depend
 * on.
 */
#include "platform/render/Triangulate.h"

#include <algorithm>

namespace ws::gfx {

namespace {

float cross2(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool insideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    // Needs a, b, c counter-clockwise. Points on the border count as inside, so a corner touching
    // an edge also blocks the ear.
    return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

}  // namespace

float signedArea2(std::span<const glm::vec2> polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        // Shoelace sum: a unit square walked counter-clockwise gives 2.
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<uint32_t> triangulatePolygon(std::span<const glm::vec2> polygon) {
    std::vector<uint32_t> out;
    if (polygon.size() < 3) return out;
    std::vector<uint32_t> ring(polygon.size());
    for (size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<uint32_t>(i);
    if (signedArea2(polygon) < 0) std::reverse(ring.begin(), ring.end());

    size_t guard = 0;
    size_t i = 0;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        // Adding n before subtracting keeps the unsigned index from wrapping at i = 0.
        const uint32_t ia = ring[(i + n - 1) % n], ib = ring[i % n], ic = ring[(i + 1) % n];
        const glm::vec2 a = polygon[ia], b = polygon[ib], c = polygon[ic];
        bool ear = cross2(a, b, c) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            const uint32_t ik = ring[k];
            if (ik == ia || ik == ib || ik == ic) continue;
            if (insideTriangle(polygon[ik], a, b, c)) ear = false;
        }
        if (ear) {
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<long>(i % n));
            // i now points at the following corner, and the count of failures in a row starts
            // again for the smaller ring.
            guard = 0;
        } else {
            ++i;
            // A full pass without an ear means the outline crosses itself: fan the rest so
            // the shape still shows instead of losing it.
            if (++guard > n) {
                for (size_t k = 1; k + 1 < ring.size(); ++k) out.insert(out.end(), {ring[0], ring[k], ring[k + 1]});
                return out;
            }
        }
        if (i >= ring.size()) i = 0;
    }
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace ws::gfx
