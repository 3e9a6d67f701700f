#pragma once
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace ws {

/// How a body moves.
enum class BodyType : uint8_t {
    /// Never moves by itself (ground, walls, buildings); cheapest to keep.
    Static,
    /// Moved by the simulation: gravity, forces, contacts.
    Dynamic,
    /// Moved only by the game (movePosition / setPosition); pushes dynamic bodies and
    /// sets off triggers, but nothing pushes it back.
    Kinematic,
};

/// How addForce / addTorque interpret their vector.
enum class ForceMode : uint8_t {
    /// Newtons (N·m for torque), spread over the next physics step; mass matters.
    Force,
    /// Metres per second squared over the next step; mass does not matter.
    Acceleration,
    /// Newton-seconds, applied at once; mass matters.
    Impulse,
    /// Metres per second (radians per second for torque), applied at once.
    VelocityChange,
};

/// Axes a body may not move along or turn about (bit flags, combine with |).
enum FreezeFlags : uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

/// Everything a body starts with. Colliders are added afterwards.
struct BodyDesc {
    BodyType type = BodyType::Static;
    /// World position of the body origin, metres. The centre of mass is the origin.
    glm::vec3 position{0.0f};
    /// World rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// Kilograms; used while the body is dynamic (kept while it is kinematic).
    float mass = 1.0f;
    /// Linear drag per second: without other forces the speed decays as exp(-drag·t),
    /// the same whatever the step length. 0 = none.
    float drag = 0.0f;
    /// Angular drag per second, as `drag` for the spin.
    float angularDrag = 0.05f;
    /// False: engine gravity does not pull this body.
    bool useGravity = true;
    /// FreezeFlags bits.
    uint8_t freeze = FreezeNone;
    /// Coulomb friction of the body's surfaces (Bullet combines by multiplication).
    float friction = 0.5f;
    /// Bounciness 0..1 (combined by multiplication).
    float restitution = 0.0f;
    /// Continuous collision: a fast small dynamic body stops at what it would have
    /// passed through in one step. Costs a sweep per step while it moves fast.
    bool continuousCollision = false;
    /// Free value the wrapper can use to find its component again.
    uint64_t userData = 0;
};

}  // namespace ws
