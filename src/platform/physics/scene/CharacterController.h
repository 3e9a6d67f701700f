#pragma once
#include <memory>

#include "platform/physics/CharacterMotor.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/scene/Collider.h"

namespace ws {

/// A walking capsule (the sniper, the brawler animal): moved by displacement, it slides
/// along walls, climbs slopes up to `slopeLimit` and steps up to `stepOffset`. It is a
/// collider too: triggers see it. It does no gravity of its own.
class CharacterController : public Collider {
    WS_COMPONENT(CharacterController)
  public:
    CharacterController() = default;
    CharacterController(const CharacterController& o)
        : Collider(o),
          height(o.height),
          radius(o.radius),
          slopeLimit(o.slopeLimit),
          stepOffset(o.stepOffset),
          skinWidth(o.skinWidth) {}
    ~CharacterController() override;

    float height = 2.f;
    float radius = 0.5f;
    float slopeLimit = 45.f;  ///< degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.02f;

    /// Moves by `motion` world metres; returns CharacterCollision bits.
    uint8_t move(const Vec3& motion);
    /// One physics step of a first-person motor (walk, fall, jump at its boostMults) on this
    /// capsule; call it from a physics-step hook. Returns CharacterCollision bits.
    uint8_t move(CharacterMotor& motor);
    bool isGrounded() const;
    /// Actual velocity of the last move, m/s.
    Vec3 velocity() const;
    uint8_t collisionFlags() const { return flags_; }
    /// Changes the capsule (crouching); keeps the bottom where it is.
    void setDimensions(float newRadius, float newHeight);

    ColliderDesc describe() const override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend class PhysicsSystem;
    bool ensureMover();
    std::unique_ptr<CharacterMover> mover_;
    uint32_t moverEpoch_ = 0;
    uint8_t flags_ = 0;
    Vec3 lastCentre_{0.f};
};

}  // namespace ws
