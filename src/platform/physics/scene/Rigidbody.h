#pragma once
#include "platform/core/Component.h"
#include "platform/physics/BodyDesc.h"
#include "platform/physics/PhysicsIds.h"

namespace ws {

class PhysicsSystem;
class PhysicsWorld;

/// Puts its object under the physics simulation: the colliders on it and its children
/// move together as one body. The public fields are the starting values set by scene
/// content; change them at run time through the setters.
class Rigidbody : public Component {
    WS_COMPONENT(Rigidbody)
  public:
    Rigidbody() = default;
    /// Copies the settings; a copy joins the physics world as a body of its own.
    Rigidbody(const Rigidbody& o)
        : Component(o),
          mass(o.mass),
          drag(o.drag),
          angularDrag(o.angularDrag),
          useGravity(o.useGravity),
          isKinematic(o.isKinematic),
          constraints(o.constraints),
          continuousCollision(o.continuousCollision) {}

    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Moved only by the game (transform or movePosition); pushes, is not pushed.
    bool isKinematic = false;
    /// FreezeFlags bits.
    uint8_t constraints = FreezeNone;
    /// Stops fast small bodies passing through thin things.
    bool continuousCollision = false;

    Vec3 velocity() const;
    void setVelocity(const Vec3& v);
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& v);
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(const Vec3& force, const Vec3& point, ForceMode mode = ForceMode::Force);
    void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    /// Pushes away from `origin`, falling off linearly to nothing at `radius`.
    void addExplosionForce(float force, const Vec3& origin, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);
    /// Kinematic bodies travel there during the next step (pushing what is in the way).
    void movePosition(const Vec3& position);
    void moveRotation(const Quat& rotation);
    Vec3 position() const;
    Quat rotation() const;

    void setKinematic(bool kinematic);
    void setUseGravity(bool use);
    void setMass(float m);
    void setDrag(float d);
    void setConstraints(uint8_t flags);
    bool isSleeping() const;
    void sleep();
    void wakeUp();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    BodyId physicsId() const { return body_; }

  private:
    friend class PhysicsSystem;
    PhysicsWorld* liveWorld() const;
    BodyId body_{};
    uint32_t epoch_ = 0;
    Vec3 lastPosition_{0.f};
    Quat lastRotation_{1.f, 0.f, 0.f, 0.f};
    uint64_t lastVersion_ = 0;  // of its transform when its pose was last mirrored
};

}  // namespace ws
