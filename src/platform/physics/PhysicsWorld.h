#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Bounds.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/ColliderDesc.h"
#include "platform/physics/JointDesc.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/PhysicsIds.h"
#include "platform/physics/QueryTypes.h"

namespace ws {

namespace detail {
struct WorldImpl;
}

/// Running totals of a physics world's work, for tests and profiling.
struct PhysicsStats {
    /// Steps run so far.
    uint64_t steps = 0;
    /// Moving bodies taken out of Bullet and built again: a collider added, removed,
    /// switched on or off, made a trigger or moved to another layer, a body type, mass or
    /// layer table change. Moving a collider on its body (setColliderOffset) is done in
    /// place and does not count, so in play this stays still while bodies animate.
    uint64_t bodyRebuilds = 0;
    /// Colliders of moving bodies moved on their body in place (setColliderOffset).
    uint64_t collidersMovedInPlace = 0;
};

/// The physics of one scene: bodies with colliders, stepped by the engine's fixed step,
/// with ray and sphere queries and contact / trigger notices. Bullet does the work behind
/// this interface; none of its types show.
///
/// Handles (BodyId, ColliderId) are small values that go stale when their target is
/// destroyed; a call with a stale handle logs a line and does nothing (getters return a
/// zero value). Everything runs on the main thread. Units: metres, seconds, kilograms,
/// radians per second for spin; Y is up.
class PhysicsWorld {
  public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- World -----------------------------------------------------------------------

    /// Engine gravity, metres per second squared; default (0, -9.81, 0).
    void setGravity(const glm::vec3& gravity);
    glm::vec3 gravity() const;

    /// Whether colliders on layers a and b may touch (both ways); all pairs may by
    /// default. Queries ignore this table: they use their own mask.
    void setLayersCollide(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    /// Advances the simulation by exactly one step of `dt` seconds of game time and then
    /// rebuilds the contact and trigger lists. Any dt > 0 works: slow-motion steps of
    /// 6e-5 s stay stable (resting stacks do not jitter) and freely flying bodies follow
    /// the same path as with 0.02 s steps. dt <= 0 or not finite is logged and ignored.
    void step(float dt);
    /// Steps run so far.
    uint64_t stepCount() const;
    /// Running totals (steps, body rebuilds, colliders moved in place).
    PhysicsStats stats() const;

    /// Solid contacts of the last step (begin, stay, end), ordered by collider pair.
    /// Valid until the next step.
    const std::vector<ContactEvent>& contactEvents() const;
    /// Trigger overlaps of the last step (begin = enter, stay, end = exit). Valid until the
    /// next step.
    const std::vector<TriggerEvent>& triggerEvents() const;

    // --- Bodies ----------------------------------------------------------------------

    /// A new body without colliders; add them with addCollider.
    BodyId createBody(const BodyDesc& desc);
    /// Destroys the body and all its colliders. Their touching pairs end on the next step.
    void destroyBody(BodyId body);
    bool isValid(BodyId body) const;
    size_t bodyCount() const;

    BodyType bodyType(BodyId body) const;
    /// Changes static / dynamic / kinematic; position, rotation and colliders stay.
    void setBodyType(BodyId body, BodyType type);
    /// Dynamic <-> kinematic (a static body is left alone).
    void setKinematic(BodyId body, bool kinematic);
    bool isKinematic(BodyId body) const;

    glm::vec3 position(BodyId body) const;
    glm::quat rotation(BodyId body) const;
    /// Teleports: no velocity comes of it, contacts are found at the new place next step.
    void setPosition(BodyId body, const glm::vec3& position);
    void setRotation(BodyId body, const glm::quat& rotation);
    void setTransform(BodyId body, const glm::vec3& position, const glm::quat& rotation);
    /// Kinematic bodies: go there during the next step, pushing dynamic bodies in the way
    /// with the velocity that takes (queries see the new place at once). Other bodies
    /// are teleported.
    void movePosition(BodyId body, const glm::vec3& position);
    void moveRotation(BodyId body, const glm::quat& rotation);

    /// Metres per second. Kinematic bodies report the velocity of their last move and
    /// ignore the setter; static bodies have none.
    glm::vec3 linearVelocity(BodyId body) const;
    void setLinearVelocity(BodyId body, const glm::vec3& velocity);
    /// Radians per second about each world axis.
    glm::vec3 angularVelocity(BodyId body) const;
    void setAngularVelocity(BodyId body, const glm::vec3& velocity);

    /// Kilograms (> 0). Used while the body is dynamic.
    float mass(BodyId body) const;
    void setMass(BodyId body, float mass);
    /// See BodyDesc::drag / angularDrag (per second, exponential decay).
    float drag(BodyId body) const;
    void setDrag(BodyId body, float drag);
    float angularDrag(BodyId body) const;
    void setAngularDrag(BodyId body, float drag);
    bool useGravity(BodyId body) const;
    void setUseGravity(BodyId body, bool use);
    /// FreezeFlags bits: frozen axes keep no velocity and take no push.
    uint8_t freeze(BodyId body) const;
    void setFreeze(BodyId body, uint8_t flags);
    void setFriction(BodyId body, float friction);
    void setRestitution(BodyId body, float restitution);
    void setContinuousCollision(BodyId body, bool on);
    uint64_t bodyUserData(BodyId body) const;
    void setBodyUserData(BodyId body, uint64_t userData);

    /// Pushes a dynamic body through its centre of mass (wakes it). See ForceMode.
    void addForce(BodyId body, const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes a dynamic body at a world point (also spins it).
    void addForceAtPosition(BodyId body, const glm::vec3& force, const glm::vec3& point,
                            ForceMode mode = ForceMode::Force);
    /// Spins a dynamic body about world axes (N·m, or per ForceMode).
    void addTorque(BodyId body, const glm::vec3& torque, ForceMode mode = ForceMode::Force);

    /// A dynamic body that has rested for 2 s sleeps: it costs nothing until something
    /// touches, pushes or moves it.
    bool isSleeping(BodyId body) const;
    void sleep(BodyId body);
    void wakeUp(BodyId body);

    /// The body's colliders in the order added.
    std::vector<ColliderId> colliders(BodyId body) const;

    // --- Colliders -------------------------------------------------------------------

    /// Adds a collider to a body. A description that cannot make a shape (see
    /// ColliderDesc), a terrain on a moving body or a second mesh on a moving body is
    /// logged and gives the null id.
    ColliderId addCollider(BodyId body, const ColliderDesc& desc);
    /// Removes one collider. Its touching pairs end on the next step.
    void removeCollider(ColliderId collider);
    bool isValid(ColliderId collider) const;
    size_t colliderCount() const;

    BodyId colliderBody(ColliderId collider) const;
    ColliderShape colliderShape(ColliderId collider) const;
    bool isColliderEnabled(ColliderId collider) const;
    void setColliderEnabled(ColliderId collider, bool enabled);
    bool isTrigger(ColliderId collider) const;
    void setTrigger(ColliderId collider, bool trigger);
    int layer(ColliderId collider) const;
    /// Layer 0..31; other values are logged and ignored.
    void setLayer(ColliderId collider, int layer);
    uint64_t colliderUserData(ColliderId collider) const;
    void setColliderUserData(ColliderId collider, uint64_t userData);
    /// Placement relative to the body origin. Cheap on a moving body: the collider moves on
    /// it in place (animated hit zones call this every step).
    void setColliderOffset(ColliderId collider, const glm::vec3& offset,
                           const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    glm::vec3 colliderOffset(ColliderId collider) const;
    /// Resizes a box, sphere or capsule where it is: takes the sizes (halfExtents, radius,
    /// height) and the placement (offset, offsetRotation) of `shape`, whose kind must be
    /// the collider's. Its body keeps its place, velocities, sleep and touching pairs (a
    /// moving body is rebuilt, which counts in PhysicsStats::bodyRebuilds). A size that
    /// makes no shape, or another kind, is logged and changes nothing (false).
    bool setColliderShape(ColliderId collider, const ColliderDesc& shape);
    /// World bounding box of the collider where it is now (also when disabled); empty for
    /// an unknown collider.
    Bounds colliderBounds(ColliderId collider) const;

    // --- Joints ----------------------------------------------------------------------

    /// Joins two bodies. A joint acts while at least one of its bodies is dynamic (it
    /// waits, kept, while both are kinematic or static) and survives its bodies' type
    /// changes and rebuilds; it goes when either body is destroyed. Two bodies of one
    /// joint do not touch unless JointDesc::collideConnected. A stale or identical pair
    /// of bodies is logged and gives the null id.
    JointId addJoint(const JointDesc& desc);
    void removeJoint(JointId joint);
    bool isValid(JointId joint) const;
    size_t jointCount() const;
    /// Whether the joint holds its bodies now (at least one of them is dynamic).
    bool isJointActive(JointId joint) const;

    /// Bodies `a` and `b` never touch each other (a character's capsule and its own limbs);
    /// queries still see both. Forgotten when either body is destroyed.
    void setIgnoreCollision(BodyId a, BodyId b, bool ignore);
    bool ignoresCollision(BodyId a, BodyId b) const;

    // --- Queries ---------------------------------------------------------------------
    // Directions need not be unit length (a zero direction is logged and finds nothing).
    // Distances are clamped to kMaxQueryDistance; <= 0 finds nothing. By default the
    // ignore-raycast layer and triggers are not seen (QueryFilter).

    /// The nearest collider along the ray.
    std::optional<RaycastHit> raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                      const QueryFilter& filter = {}) const;
    /// Every collider along the ray, once each at its nearest point, near to far.
    /// `hits` is cleared first.
    void raycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                    std::vector<RaycastHit>& hits, const QueryFilter& filter = {}) const;
    /// The first collider a sphere of `radius` meets moving from `origin` along
    /// `direction`. See QueryFilter::reportInitialOverlaps for a sphere that starts
    /// touching something.
    std::optional<RaycastHit> sphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance, const QueryFilter& filter = {}) const;
    /// Every collider the moving sphere meets, once each, near to far.
    void sphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                       std::vector<RaycastHit>& hits, const QueryFilter& filter = {}) const;
    /// Colliders that touch or overlap the sphere, each once, in collider order.
    void overlapSphere(const glm::vec3& center, float radius, std::vector<ColliderId>& out,
                       const QueryFilter& filter = {}) const;

  private:
    friend class CharacterMover;
    friend class RawBulletProbe;
    std::unique_ptr<detail::WorldImpl> impl_;
};

}  // namespace ws
