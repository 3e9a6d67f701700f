#pragma once
#include <string>
#include <vector>

#include "platform/anim/Pose.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace ws {

/// Puts an animation pose onto the parts of a model: each named part of the pose is the
/// child object of that name (or "a/b" path) under the model's root, offset from the
/// pose it had when first bound (its rest pose).
class PoseBinder {
  public:
    /// Applies `pose` to the children of `root`. Parts that are missing are skipped quietly.
    void apply(GameObject& root, const Pose& pose);
    /// Number of parts found so far.
    size_t boundCount() const;

  private:
    struct Part {
        std::string name;
        Ref<GameObject> object;  // empty when the model has no such part
        Vec3 restPosition{0.f};
        Quat restRotation{1.f, 0.f, 0.f, 0.f};
        Vec3 restScale{1.f};
    };
    Part& bind(GameObject& root, const std::string& name);
    std::vector<Part> parts_;
};

}  // namespace ws
