#pragma once
#include <cstdint>

#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/CharaterModes.h"

/// The brawler's body: moves its dynamic physics body (the animation's own motion on the
/// ground, extra gravity in the air), probes the ground, crouches by halving its capsule,
/// jumps, kicks, ground-punches, lifts and throws cars, drives its animation controller
/// and hands its death to the failure dialog.
class MyThirdPersonCharacter : public ws::Component {
    WS_COMPONENT(MyThirdPersonCharacter)
    WS_OPERATIONS
  public:
    /// Current stance, set by the input component each physics step.
    CharaterModes CharacterMode = CharaterModes::Adventure;
    bool kick = false;         ///< "kick" pressed this frame
    bool groundPunch = false;  ///< "GroundPunch" held
    bool fire = false;         ///< "GroundPunch" held (the same button fires in the combat stance)
    int armed = 0;             ///< 1 while a weapon is selected, else 0
    /// Camera whose heading the combat stance turns to.
    ws::Ref<ws::GameObject> Camera_;
    /// Hand targets and the weapon that aims along the view; set and cleared by the
    /// weapon controller.
    ws::Ref<ws::GameObject> LeftHandIK;
    ws::Ref<ws::GameObject> RightHandIK;
    ws::Ref<ws::GameObject> Gun;

    float m_MovingTurnSpeed = 360.f;      ///< turn rate factor at full forward speed
    float m_StationaryTurnSpeed = 180.f;  ///< turn rate factor when standing
    float m_JumpPower = 12.f;             ///< upward speed a jump gives, m/s
    float m_GravityMultiplier = 2.f;      ///< gravity factor while airborne
    float m_RunCycleLegOffset = 0.2f;     ///< phase offset choosing a jump's leading leg
    float m_MoveSpeedMultiplier = 1.f;    ///< factor on the animation's own motion
    float m_AnimSpeedMultiplier = 1.f;    ///< animation speed while moving on the ground
    float m_GroundCheckDistance = 0.1f;   ///< length of the ground probe, m
    uint32_t GroundLayer = 0;             ///< what counts as ground (layer mask)
    uint32_t HeadLayer = 0;               ///< what blocks standing up from a crouch (layer mask)

    bool m_IsGrounded = false;
    float m_TurnAmount = 0.f;
    float m_ForwardAmount = 0.f;
    ws::Vec3 m_GroundNormal{0.f, 1.f, 0.f};
    /// The standing capsule (its values when first active).
    float m_CapsuleHeight = 0.f;
    ws::Vec3 m_CapsuleCenter{0.f};
    bool m_Crouching = false;
    /// Heading change per physics step in the combat stance, degrees.
    float m_Yaw = 0.f;
    float m_PrevAngleY = 0.f;

    ws::Ref<ws::GameObject> JumpEffect;    ///< dust template placed on landing after a high jump
    ws::Ref<ws::GameObject> flyingeffect;  ///< trail template shown during a high jump (may be empty)
    ws::Ref<ws::GameObject> FObj;          ///< the live trail
    bool jumped = false;                   ///< a trail was shown since the last landing
    ws::Ref<ws::GameObject> GroundImact;   ///< ground-punch shock template
    ws::Ref<ws::GameObject> GImapct;       ///< the live shock effect
    /// Where the shock effect is placed (required content).
    ws::Ref<ws::GameObject> PunchImpactPosition;
    /// Striking colliders switched on by a kick and by a car pick-up.
    ws::Ref<ws::BoxCollider> kickCollider;
    ws::Ref<ws::BoxCollider> HandCollider;
    bool dead = false;
    /// One-shot requests for the pick-up and throw animations.
    bool carPick = false;
    bool carThrow = false;

    /// The ground probe's length as content set it (copied when first active).
    float m_OrigGroundCheckDistance = 0.f;

    /// One movement request: called by the input component every physics step.
    void Move(ws::Vec3 move, bool crouch, bool jump);
    /// Bound to the pick-up button.
    void PickTheCar();
    /// Bound to the throw button.
    void ThrowTheCar();
    /// Called by the points health when the animal's points run out.
    void die();

    /// Whether the animation's own motion drives the body now (on the ground only).
    bool animationDrivesBody() const { return m_AnimationDrives; }

    void start() override;
    void update() override;
    void lateUpdate() override;

  private:
    void checkGroundStatus();
    void moveCombat(const ws::Vec3& move);
    void moveAdventure(ws::Vec3 move);
    void handleGroundedMovement(bool crouch, bool jump);
    void handleAirborneMovement();
    void scaleCapsuleForCrouching(bool crouch);
    void updateAnimator(const ws::Vec3& move);
    void groundPunchEffect();
    void trailEffect();
    void applyGroundMotion();
    void setLookAndHandGoals();
    void aimGun();
    /// The point the head and the weapon look at: far ahead along the main camera's view.
    bool viewPoint(ws::Vec3& point) const;
    bool baseStateIs(const char* name);
    void setAnimationMotion(bool drives) { m_AnimationDrives = drives; }
    void resizeCapsule(float height, const ws::Vec3& center);
    float heading() const;

    ws::Ref<ws::AnimationController> m_Animator;
    ws::Ref<ws::Rigidbody> m_Rigidbody;
    ws::Ref<ws::CapsuleCollider> m_Capsule;
    bool m_AnimationDrives = false;
};
