/*
 * Extracts six inward-facing planes from a clip matrix and tests shapes against them one at a
 * time, stopping at the first plane that has the shape wholly outside. The box and sphere tests
 * are conservative: a shape near a corner of the volume can pass while lying outside it.
 */
#include "platform/base/Frustum.h"

#include <glm/geometric.hpp>

namespace ws {

Frustum Frustum::fromMatrix(const glm::mat4& m) {
    // Gribb/Hartmann: each plane is the last row of the clip matrix plus or minus another.
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    // glm indexes by column first, so a row is gathered across the four columns.
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    Frustum f;
    // Clip space keeps x >= -w, which is w + x >= 0, hence row3 + row0; the minus form gives x <=
    // w.
    f.planes_[0] = row3 + row0;
    f.planes_[1] = row3 - row0;
    f.planes_[2] = row3 + row1;
    f.planes_[3] = row3 - row1;
    f.planes_[4] = row3 + row2;
    f.planes_[5] = row3 - row2;
    for (glm::vec4& p : f.planes_) {
        const float len = glm::length(glm::vec3(p));
        // Dividing the offset along with the normal makes dot(n, p) + w a true distance, which the
        // sphere test compares with the radius.
        if (len > 0) p /= len;
    }
    return f;
}

bool Frustum::intersectsBox(const Bounds& box) const {
    if (box.empty()) return false;
    for (const glm::vec4& p : planes_) {
        // The box corner furthest along the plane normal decides.
        const glm::vec3 far(p.x >= 0 ? box.max.x : box.min.x, p.y >= 0 ? box.max.y : box.min.y,
                            p.z >= 0 ? box.max.z : box.min.z);
        // For normal (1, 0, 0) and offset 5, a box with max.x = -6 gives -1, so even its innermost
        // corner is outside.
        if (glm::dot(glm::vec3(p), far) + p.w < 0) return false;
    }
    return true;
}

bool Frustum::intersectsSphere(const glm::vec3& c, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), c) + p.w < -radius) return false;
    return true;
}

bool Frustum::contains(const glm::vec3& point) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), point) + p.w < 0) return false;
    return true;
}

}  // namespace ws
