#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/anim/KeyCurve.h"
#include "platform/anim/PartTransform.h"

namespace ws {

/// The keys of one part in a clip: position offset, rotation and scale, each optional
/// (a channel without keys stays at rest). Owned by its AnimationClip.
class ClipTrack {
  public:
    explicit ClipTrack(std::string part, float period = 0.f);

    /// Name (or path) of the part this track moves.
    const std::string& part() const { return part_; }
    Interpolation interpolation() const { return interpolation_; }
    void setInterpolation(Interpolation interpolation) { interpolation_ = interpolation; }

    /// Keys at `time` seconds into the clip.
    void addPosition(float time, const glm::vec3& offset);
    void addRotation(float time, const glm::quat& rotation);
    void addScale(float time, const glm::vec3& scale);

    const KeyCurve<glm::vec3>& positions() const { return position_; }
    const KeyCurve<glm::vec4>& rotations() const { return rotation_; }
    const KeyCurve<glm::vec3>& scales() const { return scale_; }

    /// The clip's length when it loops (tangents wrap round), else 0. Set by the clip.
    void setPeriod(float period);

    /// Offset at `time` seconds into the clip (already wrapped into [0, length]).
    void sample(float time, PartTransform& out) const;

  private:
    std::string part_;
    Interpolation interpolation_ = Interpolation::Linear;
    KeyCurve<glm::vec3> position_;
    KeyCurve<glm::vec4> rotation_{true};
    KeyCurve<glm::vec3> scale_;
};

}  // namespace ws
