/*
 * Fits a new axis-aligned box around the eight transformed corners of the old one, so rotation can
 * enlarge it.
 */
#include "platform/graphics/Bounds.h"

namespace ws {

Bounds Bounds::transformed(const Mat4& m) const {
    Bounds out;
    if (empty) return out;
    for (int i = 0; i < 8; ++i) {
        const Vec3 c{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
        out.encapsulate(Vec3(m * Vec4(c, 1.f)));
    }
    return out;
}

}  // namespace ws
