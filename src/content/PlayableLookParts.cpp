/*
 * Turns a few measurements into cones, cylinders, ellipsoids and balls placed in a joint's own
 * space, with +Y up and +Z forward. Slanted shapes get their angles from one shared helper. The
 * spike and stick builders just return a shape, while the limb, foot and horn builders add theirs
 * to the joint through playable::wear.
 */
#include "content/PlayableLookParts.h"

#include <algorithm>
#include <cmath>

namespace partshape {
using ws::Vec3;
using ws::Vec4;

namespace {
/// Euler angles (pitch, yaw) that turn a shape's +Y axis onto `d`.
Vec3 turnUpTo(const Vec3& d) {
    // The direction must not be zero, or normalising it gives NaN angles. The clamp below keeps a
    // rounding overshoot past 1 out of acos.
    const Vec3 n = glm::normalize(d);
    return {glm::degrees(std::acos(std::clamp(n.y, -1.f, 1.f))), glm::degrees(std::atan2(n.x, n.z)), 0.f};
}
}  // namespace

ws::Shape spike(const Vec3& base, const Vec3& tip, float diameter, const Vec4& color) {
    ws::Shape s = ws::cone(diameter, glm::length(tip - base), (base + tip) * 0.5f, color, turnUpTo(tip - base));
    s.segments = 6;
    return s;
}

ws::Shape stick(const Vec3& a, const Vec3& b, float diameter, const Vec4& color) {
    ws::Shape s = ws::cylinder(diameter, glm::length(b - a), (a + b) * 0.5f, color, turnUpTo(b - a));
    s.segments = 7;
    return s;
}

void limb(ws::GameObject* joint, float length, float thickness, const Vec4& color, float bulge) {
    playable::wear(joint,
                   ws::ellipsoid({thickness * bulge, length * 1.25f, thickness}, {0.f, -length * 0.5f, 0.f}, color));
}

void foot(ws::GameObject* joint, float ankle, const Vec3& size, const Vec4& color, const Vec4& claw) {
    // The heel round the ankle, a rounded sole, three toes splayed at its front with claws.
    playable::wear(joint,
                   ws::ellipsoid({size.x * 0.8f, ankle * 1.6f, size.x * 0.8f}, {0.f, -ankle * 0.35f, 0.f}, color));
    // Raising the centre by half the sole's height (0.65 of size.y) puts its underside at -ankle,
    // level with the ground.
    playable::wear(
        joint, ws::ellipsoid({size.x, size.y * 1.3f, size.z}, {0.f, -ankle + size.y * 0.65f, size.z * 0.22f}, color));
    const float toe = size.x * 0.4f;
    for (int k = -1; k <= 1; ++k) {
        const Vec3 at{float(k) * size.x * 0.32f, -ankle + toe * 0.45f, size.z * 0.66f - std::abs(float(k)) * 0.05f};
        playable::wear(joint, ws::ellipsoid({toe, toe * 0.9f, toe * 1.3f}, at, color));
        playable::wear(joint, spike(at + Vec3(0.f, 0.f, toe * 0.45f),
                                    at + Vec3(float(k) * 0.03f, -toe * 0.3f, toe * 1.1f), toe * 0.5f, claw));
    }
}

void horn(ws::GameObject* joint, const std::vector<Vec3>& points, float from, float to, const Vec4& color) {
    const size_t n = points.size();
    for (size_t i = 0; i + 1 < n; ++i) {
        // Thickness steps from segment to segment: four points from 0.3 to 0.16 give 0.3, 0.23 and
        // 0.16. Two points make a single spike and would divide by zero here, so t is fixed at 0.
        const float t = n > 2 ? float(i) / float(n - 2) : 0.f;
        const float d = from + (to - from) * t;
        if (i + 2 == n)
            playable::wear(joint, spike(points[i], points[i + 1], d, color));
        else
            playable::wear(joint, stick(points[i], points[i + 1], d, color));
        if (i > 0) playable::wear(joint, ws::sphere(d, points[i], color));
    }
}

}  // namespace partshape
