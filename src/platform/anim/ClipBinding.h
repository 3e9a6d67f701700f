#pragma once
#include <cstdint>
#include <vector>

namespace ws {

class AnimationClip;
class Pose;
class PoseAccumulator;

/// Which pose slot each track of a clip writes, worked out once when a player takes the
/// clip, so sampling never compares part names.
class ClipBinding {
  public:
    ClipBinding() = default;
    /// Binds every track of `clip` to a slot of `pose`, adding the parts `pose` lacks.
    ClipBinding(const AnimationClip& clip, Pose& pose);

    /// Samples every track at `localTime` seconds into the clip and adds it with `weight`.
    void sampleInto(const AnimationClip& clip, float localTime, float weight, PoseAccumulator& sum) const;

  private:
    std::vector<uint32_t> slots_;
};

}  // namespace ws
