#pragma once
#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsEvents.h"

namespace ws::detail {

struct WorldImpl;

/// Turns Bullet's contact manifolds into per-collider-pair begin/stay/end notices after
/// each step, by comparing the pairs touching now with those of the step before.
class ContactTracker {
  public:
    /// Solid contacts count from this gap down (metres), or wherever the solver pushed;
    /// triggers need a real overlap.
    static constexpr float kContactOffset = 0.01f;

    /// Reads the manifolds of the step that just ran and rebuilds both event lists.
    void collect(const WorldImpl& world);

    const std::vector<ContactEvent>& contacts() const { return contactEvents_; }
    const std::vector<TriggerEvent>& triggers() const { return triggerEvents_; }

  private:
    struct Pair {
        bool trigger = false;
        bool aIsTrigger = false;
        ContactSide a;
        ContactSide b;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        glm::vec3 relativeVelocity{0.0f};
        float impulse = 0.0f;
        float distance = 0.0f;
    };
    static bool before(const Pair& x, const Pair& y);
    static bool same(const Pair& x, const Pair& y);
    void gather(const WorldImpl& world);
    void emit(const Pair& pair, ContactPhase phase);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<ContactEvent> contactEvents_;
    std::vector<TriggerEvent> triggerEvents_;
};

}  // namespace ws::detail
