#pragma once
#include <cstdint>

#include "platform/physics/BodyDesc.h"

namespace ws::detail {

inline constexpr uint32_t kNoCollider = 0xFFFFFFFFu;

/// What the filters need to know about one Bullet collision object, reached through
/// its user pointer. Lives inside the body or collider record that owns the object.
struct ObjectTag {
    /// Layer bits of the colliders in the object (one bit, or several for a compound).
    uint32_t layers = 0;
    /// Layers these colliders may touch (union of the layer matrix rows).
    uint32_t collidesWith = 0;
    BodyType kind = BodyType::Static;
    bool trigger = false;
    /// A moving body's own object when it has no solid collider: simulated, never touching.
    bool empty = false;
    uint32_t body = 0;
    /// The collider when the object holds exactly one (static colliders, triggers);
    /// kNoCollider for a moving body's main object (resolve through its children).
    uint32_t collider = kNoCollider;
};

}  // namespace ws::detail
