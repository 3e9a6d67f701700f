#pragma once
#include <glm/vec3.hpp>

namespace ws {

class CharacterMover;

/// Tuning of a walking character.
struct MotorSettings {
    /// Walking speed at full input and boostMults 1, metres per second.
    float maxSpeed = 6.0f;
    /// How fast the walking speed follows the input on the ground / in the air, m/s².
    float groundAcceleration = 30.0f;
    float airAcceleration = 10.0f;
    /// Pull downwards while airborne, m/s² (a little more than real gravity feels right).
    float gravity = 20.0f;
    /// Fastest fall, metres per second.
    float maxFallSpeed = 20.0f;
    /// Height of a jump from flat ground, metres.
    float jumpHeight = 1.0f;
    bool canJump = true;
};

/// A first-person character motor on top of a CharacterMover: turns a movement input, a
/// jump input and a speed multiplier into a move each physics step, with acceleration,
/// gravity, jumping and landing. Holds no world state of its own besides its velocity.
class CharacterMotor {
  public:
    explicit CharacterMotor(const MotorSettings& settings = {}) : settings(settings) {}

    MotorSettings settings;
    /// Speed multiplier (1 = normal): the view controller eases it back towards 1.
    float boostMults = 1.0f;

    /// Desired walking direction in world space; y is ignored and a length over 1 is cut
    /// to 1 (0.5 walks at half speed).
    void setMoveInput(const glm::vec3& direction);
    glm::vec3 moveInput() const { return input_; }
    /// While set and grounded, the character jumps.
    void setJumpInput(bool jump) { jumpInput_ = jump; }
    bool jumpInput() const { return jumpInput_; }

    /// One physics step of `dt` seconds: accelerate, fall or jump, and move the mover.
    void update(CharacterMover& mover, float dt);

    /// Velocity the motor carries into the next step (what actually happened, after
    /// walls and ground took their share), metres per second.
    glm::vec3 velocity() const { return velocity_; }
    /// Replaces the carried velocity (knock-back, launch pads).
    void setVelocity(const glm::vec3& v) { velocity_ = v; }
    /// True from a jump until the character lands.
    bool isJumping() const { return jumping_; }

  private:
    glm::vec3 input_{0.0f};
    bool jumpInput_ = false;
    glm::vec3 velocity_{0.0f};
    bool jumping_ = false;
};

}  // namespace ws
