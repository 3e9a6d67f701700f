#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ws {

/// The offset an animation applies to one part of a model, in the part's parent space.
/// A renderer places the part at restPosition + position, turned by restRotation * rotation
/// and scaled by restScale * scale, so the identity offset leaves the part at rest.
/// Parts pivot at their joint (a leg at the hip, the head at the neck), so a rotation swings
/// the whole limb.
struct PartTransform {
    glm::vec3 position{0.f};                 ///< metres, added to the rest position
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};  ///< applied after the rest rotation
    glm::vec3 scale{1.f};                    ///< multiplies the rest scale

    /// Blend from `a` (t = 0) to `b` (t = 1); rotations take the short way round.
    static PartTransform mix(const PartTransform& a, const PartTransform& b, float t);
    /// True when every component is within `epsilon` (rotations compared up to sign).
    static bool nearlyEqual(const PartTransform& a, const PartTransform& b, float epsilon = 1e-4f);
};

}  // namespace ws
