#pragma once
#include "platform/core/Math.h"
#include "platform/graphics/Bounds.h"

namespace ws {

/// The six planes of a camera's view volume, for visibility tests.
struct Frustum {
    Vec4 planes[6];  ///< (normal, d) with the inside where dot(n, p) + d >= 0

    /// From a view-projection matrix in our convention (see Camera::viewProjection).
    static Frustum fromMatrix(const Mat4& viewProjection);
    bool intersects(const Bounds& b) const;
    bool contains(const Vec3& p) const;
};

}  // namespace ws
