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
    /// Two solid colliders touching, with the deepest point of the step.
    struct Pair {
        ContactSide a;
        ContactSide b;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        glm::vec3 relativeVelocity{0.0f};
        float impulse = 0.0f;
        float distance = 0.0f;
    };
    /// A trigger overlapping another collider: only who, never where.
    struct TriggerPair {
        ContactSide a;
        ContactSide b;
        bool aIsTrigger = false;
    };
    /// Pairs of a step are kept sorted by collider (a, then b), so two steps compare in
    /// one walk.
    template <class P>
    static bool before(const P& x, const P& y);
    template <class P>
    static bool same(const P& x, const P& y);
    void gather(const WorldImpl& world);
    void emit(const Pair& pair, ContactPhase phase);
    void emit(const TriggerPair& pair, ContactPhase phase);
    template <class P>
    void compare(const std::vector<P>& previous, const std::vector<P>& current);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<TriggerPair> previousTriggers_;
    std::vector<TriggerPair> currentTriggers_;
    std::vector<ContactEvent> contactEvents_;
    std::vector<TriggerEvent> triggerEvents_;
};

}  // namespace ws::detail
