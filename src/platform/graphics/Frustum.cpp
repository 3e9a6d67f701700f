#include "platform/graphics/Frustum.h"

namespace ws {

Frustum Frustum::fromMatrix(const Mat4& m) {
    // Gribb/Hartmann extraction from the rows of the clip matrix (clip z in -w..w).
    const Vec4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vec4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vec4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vec4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    Frustum f;
    f.planes[0] = r3 + r0;
    f.planes[1] = r3 - r0;
    f.planes[2] = r3 + r1;
    f.planes[3] = r3 - r1;
    f.planes[4] = r3 + r2;
    f.planes[5] = r3 - r2;
    for (Vec4& p : f.planes) p /= glm::length(Vec3(p));
    return f;
}

bool Frustum::intersects(const Bounds& b) const {
    if (b.empty) return false;
    for (const Vec4& p : planes) {
        // The corner furthest along the plane normal.
        const Vec3 v{p.x >= 0 ? b.max.x : b.min.x, p.y >= 0 ? b.max.y : b.min.y, p.z >= 0 ? b.max.z : b.min.z};
        if (glm::dot(Vec3(p), v) + p.w < 0.f) return false;
    }
    return true;
}

bool Frustum::contains(const Vec3& v) const {
    for (const Vec4& p : planes)
        if (glm::dot(Vec3(p), v) + p.w < 0.f) return false;
    return true;
}

}  // namespace ws
