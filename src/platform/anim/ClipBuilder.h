#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/anim/AnimationClip.h"

namespace ws {

/// Builds a clip from functions of the clip's progress u (0 at the start, 1 at the end) or
/// from a few key poses, with smooth interpolation. The game's procedural clips are made
/// with it. For a looping clip the last key repeats the first exactly, so the loop
/// has no seam.
class ClipBuilder {
  public:
    /// `keys` evenly spaced keys per sampled function (plus the closing key).
    ClipBuilder(std::string name, float lengthSeconds, WrapMode wrap, int keys = 16);

    using Curve = std::function<glm::vec3(float u)>;
    /// Euler degrees (pitch x, yaw y, roll z) of `part` over the clip.
    ClipBuilder& rotation(std::string_view part, const Curve& eulerDegrees);
    /// Position offset in metres of `part` over the clip.
    ClipBuilder& position(std::string_view part, const Curve& offset);
    /// Scale of `part` over the clip.
    ClipBuilder& scale(std::string_view part, const Curve& scale);

    using Keys = std::initializer_list<std::pair<float, glm::vec3>>;
    /// Key poses at given progress values: Euler degrees, or metres for position keys.
    ClipBuilder& rotationKeys(std::string_view part, Keys keys);
    ClipBuilder& positionKeys(std::string_view part, Keys keys);

    /// Constant root motion (m/s in the animal's frame, degrees per second of turn).
    ClipBuilder& rootMotion(const glm::vec3& velocity, float yawDegreesPerSecond = 0.f);
    /// Root motion keys at given progress values: (velocity xyz, turn rate).
    ClipBuilder& rootMotionKeys(std::initializer_list<std::pair<float, glm::vec4>> keys);
    /// An event at progress `u`.
    ClipBuilder& event(float u, std::string name);

    std::shared_ptr<AnimationClip> build() { return clip_; }

  private:
    float timeAt(int key) const;

    std::shared_ptr<AnimationClip> clip_;
    int keys_;
};

}  // namespace ws
