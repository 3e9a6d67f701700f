#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/WeaponController.h"

/// The brawler's input: reads the touch controls every frame (presses) and every physics
/// step (stick, stance buttons) and hands the character one movement request per step,
/// relative to the main camera in the adventure stance.
class MyThirdPersonUserControl : public ws::Component {
    WS_COMPONENT(MyThirdPersonUserControl)
    WS_OPERATIONS
  public:
    /// The driven character (found on this object when first active).
    ws::Ref<MyThirdPersonCharacter> m_Character;
    /// The main camera when first active; empty: movement relative to the world axes.
    ws::Ref<ws::GameObject> m_Cam;
    /// The camera's forward flattened onto the ground and normalised.
    ws::Vec3 m_CamForward{0.f};
    /// The movement request handed to the character.
    ws::Vec3 m_Move{0.f};
    /// A jump press waiting for the next physics step.
    bool m_Jump = false;
    /// "Sprint" held.
    bool sprint = false;
    /// Crouch toggle.
    bool crouch = false;
    /// Selected weapon number, 0 = unarmed.
    int armed = 0;
    /// The animal's weapon set (required content).
    ws::Ref<WeaponController> WC;

    /// Selects weapon number `n` (0 = unarmed) from the next physics step on.
    void Arm(int n);

    void start() override;
    void update() override;
    void fixedUpdate() override;

  private:
    /// A "Crouch" press waiting for the next physics step, carried like the jump press.
    bool m_CrouchPress = false;
    /// A "kick" press no physics step has seen yet.
    bool m_KickWaiting = false;
};
