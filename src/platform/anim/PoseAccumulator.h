#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "platform/anim/PartTransform.h"

namespace ws {

class Pose;

/// Weighted sum of part offsets, by pose slot: the players add every sampled clip with its
/// weight, then mix the result into their pose. Reused frame after frame without allocating.
class PoseAccumulator {
  public:
    /// Clears the sums for `slots` slots.
    void reset(size_t slots);
    /// Adds `value` with `weight` (> 0) to `slot`.
    void add(size_t slot, const PartTransform& value, float weight);
    /// Sum of the weights added to `slot`.
    float weight(size_t slot) const { return weights_[slot]; }

    /// Mixes each touched slot into `pose` (which has at least as many slots): the slot's
    /// weighted mean is mixed in by `layerWeight` times its summed weight (at most 1), so a
    /// slot whose clips add up to less than 1 keeps part of what the pose held (for the base
    /// layer, the rest pose). Untouched slots are left alone, and so are the slots that
    /// `mask` (when given, by slot) has at 0.
    void mixInto(Pose& pose, float layerWeight, const std::vector<uint8_t>* mask = nullptr) const;

  private:
    std::vector<glm::vec3> positions_;
    std::vector<glm::vec4> rotations_;  // x, y, z, w, signs aligned to the first addition
    std::vector<glm::vec3> scales_;
    std::vector<float> weights_;
};

}  // namespace ws
