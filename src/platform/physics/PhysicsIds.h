#pragma once
#include <cstdint>

namespace ws {

/// Small generational handle naming a physics body or collider. The default value is
/// the null handle. A handle goes stale when its target is destroyed: the world then
/// refuses it (see PhysicsWorld::isValid), even if the slot is reused later.
template <class Tag>
struct PhysicsHandle {
    uint32_t index = 0;
    /// 0 is never issued, so a default handle is null.
    uint32_t generation = 0;

    bool isNull() const { return generation == 0; }
    explicit operator bool() const { return generation != 0; }
    /// One number for maps and sorting: generation in the high half.
    uint64_t key() const { return (uint64_t(generation) << 32) | index; }
    friend bool operator==(PhysicsHandle a, PhysicsHandle b) {
        return a.index == b.index && a.generation == b.generation;
    }
    friend bool operator!=(PhysicsHandle a, PhysicsHandle b) { return !(a == b); }
};

struct BodyTag;
struct ColliderTag;
/// A physics body: static, dynamic or kinematic; owns one or more colliders.
using BodyId = PhysicsHandle<BodyTag>;
/// One collision shape of a body, with its own layer, trigger flag and user data.
using ColliderId = PhysicsHandle<ColliderTag>;

}  // namespace ws
