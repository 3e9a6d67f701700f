#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/PartTransform.h"

namespace ws {

/// The local offsets of a model's parts at one moment, by part name. Part names are the
/// names of the model's child objects, optionally as a path from the model root
/// ("base/arm/hand"); the clips that move a model name its parts the same way.
/// A part that a pose does not list is at rest. Slots keep their index once added, so a
/// caller can look a name up once and read `at(slot)` every frame.
class Pose {
  public:
    /// Slot of `name`, added at rest when missing.
    int addPart(std::string_view name);
    /// Slot of `name`, or -1.
    int find(std::string_view name) const;
    /// Offset of `name`, or null when the pose does not list it.
    const PartTransform* get(std::string_view name) const;
    /// Sets (adding when missing) the offset of `name`.
    void set(std::string_view name, const PartTransform& value);

    size_t size() const { return names_.size(); }
    const std::string& name(size_t slot) const { return names_[slot]; }
    const PartTransform& at(size_t slot) const { return parts_[slot]; }
    PartTransform& at(size_t slot) { return parts_[slot]; }

    /// Puts every listed part back at rest (keeps the list).
    void resetToRest();
    /// Forgets every part.
    void clear();

    /// Blend from `a` (t = 0) to `b` (t = 1) over the parts of both; a part missing from
    /// one side counts as at rest there.
    static Pose blend(const Pose& a, const Pose& b, float t);
    /// Mixes the parts that `top` lists over this pose by `weight` (0 keeps this pose,
    /// 1 takes `top`); parts `top` does not list stay as they are.
    void overlay(const Pose& top, float weight);

  private:
    std::vector<std::string> names_;
    std::vector<PartTransform> parts_;
};

}  // namespace ws
