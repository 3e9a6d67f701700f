#pragma once
#include <string>

#include "platform/core/Component.h"

namespace ws {
class AnimationController;
class AudioSource;
class CapsuleCollider;
class NavMeshAgent;
}  // namespace ws

/// A guard dog: chases the player over the navigation mesh while the player is within
/// `max_followdistance`, turns to face the player in bite range and bites every
/// `punchRate` seconds. A bite switches the bite volume `enemycol` on for one second;
/// what the content attaches to that volume does the harm.
class PrisonDogcontroller : public ws::Component {
    WS_COMPONENT(PrisonDogcontroller)
    WS_OPERATIONS
  public:
    ws::Ref<ws::AnimationController> animator;  ///< needs a float "speed" and a trigger "Attack"
    ws::Ref<ws::NavMeshAgent> navAgent;
    ws::Ref<ws::AudioSource> audio;
    float distance = 0;
    ws::Ref<ws::GameObject> Target;
    bool dead = false;          ///< when set the dog stands still
    float navstopdistance = 2;  ///< stopping distance while chasing; also the bite range
    bool canPunch = false, punch = false;
    float punchRate = 1;  ///< seconds between bites
    float rate = 0;
    float YPrevAngle = 0, m_Yaw = 0;  ///< heading last frame; its change this frame (degrees)
    float max_followdistance = 25;
    ws::Ref<ws::CapsuleCollider> enemycol;  ///< the bite volume
    std::string barksound, attacksound;

    void start() override;
    void update() override;
    /// Bite volume on / off (called 0.5 s and 1.5 s into a bite).
    void re_oncollider();
    void re_offcollider();

  private:
    void bite();
};
