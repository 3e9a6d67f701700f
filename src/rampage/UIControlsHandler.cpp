/*
 * Turns the animator's current states into the visibility of the on-screen controls, once per
 * update. The base layer decides the joysticks, jump and transform buttons, then the car layer
 * decides the throw and gun buttons, and last a downward ray decides the pick-up button. pickkick
 * and EnableCarCheck carry the car's state from one update to the next.
 */
#include "rampage/UIControlsHandler.h"

#include "platform/physics/scene/Physics.h"

namespace {
/// The layer of the brawler's controller that carries the car animations.
constexpr int kCarLayer = 1;
/// Share of a car animation after which the car is up (or gone).
constexpr float kCarAnimationDone = 0.9f;
/// How far below the probe origin a car may lie.
constexpr float kCarProbeLength = 7.f;

void show(const ws::Ref<ws::GameObject>& control, bool on) {
    if (ws::GameObject* o = control.get(); o != nullptr && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

void UIControlsHandler::update() {
    ws::AnimationController* anim = Anim.get();
    if (anim == nullptr) return;
    const std::string& base = anim->stateName(0);
    // Checked first so that layer 1 is not asked for on a controller without it.
    const bool carLayer = anim->animator().layerCount() > kCarLayer;
    const std::string none;
    const std::string& upper = carLayer ? anim->stateName(kCarLayer) : none;
    const float upperTime = carLayer ? anim->normalizedTime(kCarLayer) : 0.f;
    const bool carAnimation = base == "CarPickUp" || base == "CarThrow";

    // Uses pickkick as the previous update left it; a change made further down reaches this button
    // one update later.
    show(KickBtn, !pickkick);

    if (carAnimation) {
        for (const ws::Ref<ws::GameObject>* c :
             {&MoveJoystick, &AimJoystick, &JumpBtn, &CarPickBtn, &CarThrowBtn, &KickBtn, &TransformBtn})
            show(*c, false);
    } else {
        // Pick-up, throw and kick are left out here because the probe, the car layer and pickkick
        // bring them back.
        show(MoveJoystick, true);
        show(AimJoystick, true);
        show(JumpBtn, true);
        const MyThirdPersonCharacter* character = Character.get();
        const bool grounded = character != nullptr && character->m_IsGrounded;
        const bool busy = base == "Airborne" || base == "KB_GroundAttack" || base == "KB_p_MidKickFront_R";
        show(TransformBtn, !busy && grounded && upper != "car pick");
    }

    const MyThirdPersonUserControl* input = CharacterInput.get();
    const int armed = input != nullptr ? input->armed : 0;
    if (upper == "car pick") {
        pickkick = true;
        show(Gunbtn, false);
        // At 0.5 the throw button still waits; at 0.95 it appears and the probe stops.
        if (upperTime > kCarAnimationDone) {
            show(CarThrowBtn, true);
            EnableCarCheck = false;
        }
    } else if (upper == "car throw") {
        show(Gunbtn, false);
        if (upperTime > kCarAnimationDone) {
            show(CarThrowBtn, false);
            EnableCarCheck = true;
            pickkick = false;
        }
    } else if (armed < 1) {
        show(Gunbtn, true);
    }

    // The probe would show the pick-up button again under the car being lifted or thrown.
    if (EnableCarCheck) carProbe(carAnimation);
}

void UIControlsHandler::carProbe(bool carAnimationPlays) {
    const ws::Transform& t = transform();
    const ws::Vec3 origin =
        t.position() + t.right() * offsetForPickup.x + t.up() * offsetForPickup.y + t.forward() * offsetForPickup.z;
    ws::RayHit hit;
    // A miss hides the button at once, but a hit while armed or during a car animation leaves it
    // as it was.
    if (!ws::Physics::raycast(origin, -t.up(), hit, kCarProbeLength, CarLayer)) {
        show(CarPickBtn, false);
        return;
    }
    const MyThirdPersonUserControl* input = CharacterInput.get();
    if ((input == nullptr || input->armed <= 0) && !carAnimationPlays) show(CarPickBtn, true);
}
