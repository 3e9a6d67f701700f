#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {
class CharacterController;
}

/// A free wanderer on a character controller: every few seconds it picks a far-away
/// spot of the map and either runs there or stands idle, turning towards it, and falls
/// under its own gravity.
class Enemy : public ws::Component {
    WS_COMPONENT(Enemy)
  public:
    float GravityMult = 1;
    float Slip = 10;         ///< how fast the run direction turns towards the target
    float fallvelocity = 0;  ///< vertical speed
    ws::Vec3 moveDirection{0.f};
    ws::Ref<ws::GameObject> Myself;  ///< whose ws::Animation plays the poses (own object when empty)
    float Speed = 3;
    ws::Vec3 targetPosition{0.f};
    int timethink = 0;  ///< frames until the next decision
    std::string RunPose = "Run", IdlePose = "Idle";
    int state = 0;  ///< 0 run, 1 idle
    ws::Ref<ws::CharacterController> characterController;
    float DistanceToGround = 0.1f;
    bool isGrounded = false;

    void start() override;
    void update() override;

  private:
    bool groundCheck() const;
};
