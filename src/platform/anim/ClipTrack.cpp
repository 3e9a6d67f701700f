/*
 * Stores a part's position, rotation and scale keys in three separate curves and samples them
 * together into one offset. Adding a key or setting the period makes the curve rebuild its
 * tangents.
 */
#include "platform/anim/ClipTrack.h"

namespace ws {

ClipTrack::ClipTrack(std::string part, float period) : part_(std::move(part)) {
    setPeriod(period);
}

void ClipTrack::addPosition(float time, const glm::vec3& offset) {
    position_.addKey(time, offset);
}

void ClipTrack::addRotation(float time, const glm::quat& r) {
    rotation_.addKey(time, glm::vec4(r.x, r.y, r.z, r.w));
}

void ClipTrack::addScale(float time, const glm::vec3& scale) {
    scale_.addKey(time, scale);
}

void ClipTrack::setPeriod(float period) {
    position_.setPeriod(period);
    rotation_.setPeriod(period);
    scale_.setPeriod(period);
}

void ClipTrack::sample(float time, PartTransform& out) const {
    out.position = position_.empty() ? glm::vec3(0.f) : position_.sample(time, interpolation_);
    if (rotation_.empty()) {
        out.rotation = glm::quat(1.f, 0.f, 0.f, 0.f);
    } else {
        // Blending the four components separately shortens the quaternion, so it is scaled back to
        // unit length: halfway between two turns 90 degrees apart the length is about 0.92. Near
        // zero no direction is left, hence identity.
        const glm::vec4 q = rotation_.sample(time, interpolation_);
        const float len = glm::length(q);
        out.rotation =
            len > 1e-8f ? glm::quat(q.w / len, q.x / len, q.y / len, q.z / len) : glm::quat(1.f, 0.f, 0.f, 0.f);
    }
    out.scale = scale_.empty() ? glm::vec3(1.f) : scale_.sample(time, interpolation_);
}

}  // namespace ws
