#pragma once
#include <cstdint>

#include "platform/anim/scene/AnimationController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/MyThirdPersonUserControl.h"

/// Shows and hides the brawler's on-screen controls each frame from what the animal is
/// doing: no moving while a car is lifted or thrown, no kicking while one is carried, the
/// pick-up button only over a car, the throw button only while one is held.
class UIControlsHandler : public ws::Component {
    WS_COMPONENT(UIControlsHandler)
  public:
    ws::Ref<ws::AnimationController> Anim;
    ws::Ref<MyThirdPersonCharacter> Character;
    ws::Ref<MyThirdPersonUserControl> CharacterInput;
    ws::Ref<ws::GameObject> TransformBtn;
    ws::Ref<ws::GameObject> sprintBtn;
    ws::Ref<ws::GameObject> KickBtn;
    ws::Ref<ws::GameObject> JumpBtn;
    ws::Ref<ws::GameObject> MoveJoystick;
    ws::Ref<ws::GameObject> AimJoystick;
    ws::Ref<ws::GameObject> CarPickBtn;
    ws::Ref<ws::GameObject> CarThrowBtn;
    ws::Ref<ws::GameObject> Gunbtn;
    /// Probe for a car in front while set (cleared while one is carried).
    bool EnableCarCheck = true;
    /// What counts as a car (layer mask).
    uint32_t CarLayer = 0;
    /// Probe origin relative to the animal: x along its right, y its up, z its forward.
    ws::Vec3 offsetForPickup{0.f};
    /// Set while a car is carried; hides the kick button.
    bool pickkick = false;

    void update() override;

  private:
    void carProbe(bool carAnimationPlays);
};
