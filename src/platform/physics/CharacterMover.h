#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/PhysicsIds.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/QueryTypes.h"

namespace ws {

class PhysicsWorld;
namespace detail {
class CapsuleSweeper;
}

/// Which sides a move touched something on (bit flags).
enum CharacterCollision : uint8_t {
    CollidedNone = 0,
    /// Walls, steep slopes, other bodies in the way.
    CollidedSides = 1 << 0,
    /// A ceiling stopped upward motion.
    CollidedAbove = 1 << 1,
    /// Walkable ground under the capsule after the move.
    CollidedBelow = 1 << 2,
};

/// Shape and manners of a character capsule.
struct CharacterDesc {
    /// World position of the capsule centre, metres.
    glm::vec3 position{0.0f};
    float radius = 0.5f;
    /// Total height including both caps (at least 2·radius), metres.
    float height = 2.0f;
    /// Tallest ledge walked up without jumping, metres.
    float stepOffset = 0.3f;
    /// Steepest walkable ground, degrees from horizontal.
    float slopeLimit = 45.0f;
    /// Gap kept between the capsule and what it rests or slides on, metres.
    float skinWidth = 0.02f;
    /// Layer of the capsule's own collider (what rays and triggers see).
    int layer = kDefaultLayer;
    /// Layers the capsule is blocked by (also limited by the world's layer table).
    uint32_t collisionMask = kAllLayers;
    /// User data of the capsule's collider.
    uint64_t userData = 0;
};

/// A kinematic capsule moved by displacement: it slides along walls, walks up slopes up
/// to the slope limit and ledges up to the step offset, follows the ground down slopes
/// and stairs, slides down what is too steep, and stops under ceilings. It does no
/// gravity or speed of its own (CharacterMotor does). Triggers see it; dynamic bodies
/// block it and are not pushed.
///
/// Lives in a PhysicsWorld through one kinematic body with one capsule collider; destroy
/// the mover before its world.
class CharacterMover {
  public:
    CharacterMover(PhysicsWorld& world, const CharacterDesc& desc);
    ~CharacterMover();
    CharacterMover(const CharacterMover&) = delete;
    CharacterMover& operator=(const CharacterMover&) = delete;

    /// Moves by `displacement` metres, as far as the world lets it, and returns the
    /// CharacterCollision bits. `dt` (seconds, > 0) is the time the move stands for; it
    /// gives velocity(). Also sets isGrounded() and groundNormal().
    uint8_t move(const glm::vec3& displacement, float dt);

    /// Capsule centre.
    glm::vec3 position() const { return position_; }
    /// Bottom of the capsule (centre minus half the height).
    glm::vec3 footPosition() const;
    /// Teleports the capsule centre; the next move finds the ground again.
    void setPosition(const glm::vec3& position);
    /// Actual displacement of the last move divided by its dt, metres per second.
    glm::vec3 velocity() const { return velocity_; }
    bool isGrounded() const { return grounded_; }
    /// Normal of the ground under the capsule (up when not grounded).
    glm::vec3 groundNormal() const { return groundNormal_; }
    uint8_t collisionFlags() const { return flags_; }
    /// Colliders the last move ran into (points and normals as sweeps report them).
    const std::vector<RaycastHit>& lastHits() const { return hits_; }

    float radius() const { return desc_.radius; }
    float height() const { return desc_.height; }
    /// Resizes the capsule about its centre (crouching: move the centre down after).
    /// The capsule collider is replaced, so collider() changes.
    void setDimensions(float radius, float height);
    float stepOffset() const { return desc_.stepOffset; }
    void setStepOffset(float metres) { desc_.stepOffset = metres; }
    float slopeLimit() const { return desc_.slopeLimit; }
    void setSlopeLimit(float degrees) { desc_.slopeLimit = degrees; }
    float skinWidth() const { return desc_.skinWidth; }
    void setCollisionMask(uint32_t mask) { desc_.collisionMask = mask; }

    BodyId body() const { return body_; }
    ColliderId collider() const { return collider_; }

  private:
    struct Attempt;
    void refreshFilter();
    Attempt attempt(const glm::vec3& horizontal, float vertical, float stepUp, bool wasGrounded);
    bool probe(const glm::vec3& from, const glm::vec3& motion, RaycastHit& hit, float& travel);
    glm::vec3 slide(glm::vec3 p, const glm::vec3& motion, bool falling, Attempt& out);
    void downPass(glm::vec3& p, float down, float snap, float raised, Attempt& out);
    bool walkable(const RaycastHit& hit, const glm::vec3& centreAtHit, glm::vec3& surface) const;
    bool isSlope(const RaycastHit& hit, const glm::vec3& centreAtHit) const;
    std::optional<glm::vec3> surfaceBeyond(const RaycastHit& hit, const glm::vec3& centreAtHit) const;
    void note(const RaycastHit& hit);

    PhysicsWorld& world_;
    CharacterDesc desc_;
    BodyId body_;
    ColliderId collider_;
    std::unique_ptr<detail::CapsuleSweeper> sweeper_;
    glm::vec3 position_{0.0f};
    glm::vec3 velocity_{0.0f};
    glm::vec3 groundNormal_{0.0f, 1.0f, 0.0f};
    bool grounded_ = false;
    uint8_t flags_ = CollidedNone;
    std::vector<RaycastHit> hits_;
    /// The world's static revision at the last move (~0: check statics next move).
    uint64_t staticRevision_ = ~uint64_t(0);
};

}  // namespace ws
