#pragma once
#include <string>

#include "content/AnimalKind.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/Math.h"

namespace ws {
class GameObject;
class Scene;
}  // namespace ws

/// Low-poly animal models made of primitive shapes, each kind recognisable at a glance.
/// A model is a root object with child parts named as the procedural clips expect
/// ("body", "neck", "head", "leg_fl"... or "arm_l"... for two-legged animals), so its
/// ws::Animation visibly walks, runs, grazes, strikes and falls. The "head" and "body"
/// parts carry hit-zone colliders tagged "Head" and "Body".
class AnimalModels {
  public:
    /// A living animal's body: the model with its clips, a kinematic body, a navigation
    /// agent sized to it, an audio source, and a trigger box of `senseSize` (full size,
    /// metres) around it through which it notices others. No behaviour: scenes add it.
    static ws::GameObject& create(ws::Scene& scene, AnimalKind kind, const std::string& name, bool asTemplate,
                                  const ws::Vec3& senseSize = {12.f, 4.f, 12.f});
    /// How a corpse comes down: staggering onto its left or its right side, or (a head
    /// shot) dropped where it stood, neck folded and head on the ground.
    enum class CorpseFall { Left, Right, HeadShot };
    /// A corpse template: the model falling over once and removed 5 s later.
    static ws::GameObject& createCorpse(ws::Scene& scene, AnimalKind kind, const std::string& name,
                                        CorpseFall fall = CorpseFall::Left);
    /// The clip a corpse of the kind falls with ("death" onto either side, or "collapse").
    static ws::ClipPtr corpseClip(AnimalKind kind, CorpseFall fall);
    /// The clips of a kind (built once, shared by every model of it).
    static const std::vector<ws::ClipPtr>& clips(AnimalKind kind);
    static const char* name(AnimalKind kind);
    /// Walk and run speeds the kind's clips are made for, metres per second.
    static float walkSpeed(AnimalKind kind);
    static float runSpeed(AnimalKind kind);
    /// Ground to the hips (the length of the legs), metres.
    static float hipHeight(AnimalKind kind);
};
