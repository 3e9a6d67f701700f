/*
 * Averages weighted part offsets per slot. reset sizes and zeroes the sums, add piles samples onto
 * them, and mixInto divides by the summed weight before mixing the mean into a pose. reset has to
 * come first, since add indexes the vectors without a bounds check.
 */
#include "platform/anim/PoseAccumulator.h"

#include <algorithm>

#include "platform/anim/Pose.h"

namespace ws {

void PoseAccumulator::reset(size_t slots) {
    positions_.assign(slots, glm::vec3(0.f));
    rotations_.assign(slots, glm::vec4(0.f));
    scales_.assign(slots, glm::vec3(0.f));
    weights_.assign(slots, 0.f);
}

void PoseAccumulator::add(size_t slot, const PartTransform& value, float weight) {
    glm::vec4 q(value.rotation.x, value.rotation.y, value.rotation.z, value.rotation.w);
    // q and -q are the same rotation, so flipping toward the running sum keeps similar rotations
    // from cancelling.
    if (glm::dot(rotations_[slot], q) < 0.f) q = -q;
    positions_[slot] += value.position * weight;
    rotations_[slot] += q * weight;
    scales_[slot] += value.scale * weight;
    weights_[slot] += weight;
}

void PoseAccumulator::mixInto(Pose& pose, float layerWeight, const std::vector<uint8_t>* mask) const {
    for (size_t i = 0; i < weights_.size(); ++i) {
        const float total = weights_[i];
        if (total <= 0.f) continue;
        // A slot past the end of the mask counts as masked out.
        if (mask && (i >= mask->size() || (*mask)[i] == 0)) continue;
        const float inv = 1.f / total;
        PartTransform mean;
        mean.position = positions_[i] * inv;
        mean.scale = scales_[i] * inv;
        const glm::vec4 q = rotations_[i];
        const float len = glm::length(q);
        if (len > 1e-8f) mean.rotation = glm::quat(q.w / len, q.x / len, q.y / len, q.z / len);
        // Weights 0.3 and 0.2 with layerWeight 1 give t = 0.5, half mean and half old pose.
        const float t = layerWeight * std::min(total, 1.f);
        PartTransform& out = pose.at(i);
        out = t >= 1.f ? mean : PartTransform::mix(out, mean, t);
    }
}

}  // namespace ws
