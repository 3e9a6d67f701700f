/*
 * Turns look, movement and kick input into the pose of the character and its view camera. The
 * input methods mostly store values; update() smooths the look angles each frame and turns the
 * view, while fixedUpdate() steps the capsule and sways the camera around its rest pose. start()
 * records the rest poses that both build on, so it has to come first.
 */
#include "weapon/view/FPSController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/scene/Rigidbody.h"
#include "state/SharedInstance.h"

WS_DEFINE_OPERATIONS(FPSController, t.add("Move", &FPSController::Move);
                     t.add("Holdbreath", &FPSController::Holdbreath); t.add("Stun", &FPSController::Stun);
                     t.add("Boost", &FPSController::Boost); t.add("Jump", &FPSController::Jump);
                     t.add("HideGun", &FPSController::HideGun); t.add("gunViewZoom", &FPSController::gunViewZoom);
                     t.add("CameraForceRotation", &FPSController::CameraForceRotation);)

namespace {
const ws::Vec3 kLeft{-1.f, 0.f, 0.f};
/// Game time of the current physics step.
double stepTime() {
    return ws::World::current() ? ws::World::current()->clock().fixedTime : 0.0;
}
}  // namespace

FPSController* FPSController::instance() {
    return sharedInstance(_instance);
}

ws::Transform& FPSController::turned() {
    return FPSmain ? FPSmain->transform() : transform();
}

float FPSController::ClampAngle(float angle, float min, float max) {
    // With limits of -60 and 60, 365 wraps to 5 and passes, while 90 is not wrapped and is cut to
    // 60.
    if (angle < -360.f) angle += 360.f;
    if (angle > 360.f) angle -= 360.f;
    return std::clamp(angle, min, max);
}

ws::Vec3 FPSController::moverVelocity() const {
    return motor ? motor->velocity() : ws::Vec3(0.f);
}

void FPSController::Move(ws::Vec3 input) {
    direction = input;
    const float length = glm::length(input);
    if (length > 0.f) {
        const float scaled = std::min(1.f, length);
        // Squares the length for finer control at low input: 0.5 gives 0.25, and a diagonal of
        // length 1.41 is capped at 1. The check above keeps zero input from dividing by zero.
        input = input / length * (scaled * scaled);
    }
    ws::Vec3 e = turned().eulerAngles();
    // Only roll is dropped; yaw and pitch still steer the input.
    e.z = 0.f;
    characterMotor.setMoveInput(ws::quatFromEuler(e) * input);
}

void FPSController::Aim(ws::Vec2 look) {
    mouseDirection = look;
}
void FPSController::Holdbreath(float value) {
    breathHolderValtarget = value;
}
void FPSController::Stun(float value) {
    stunY = value;
}
void FPSController::Boost(float value) {
    characterMotor.boostMults = value;
}
void FPSController::Jump(bool jump) {
    characterMotor.setJumpInput(jump);
}

void FPSController::HideGun(bool visible) {
    // The flag means visible: true shows the rifle camera and false hides it.
    if (ws::Camera* c = GunView.get()) c->setEnabled(visible);
}

void FPSController::gunViewZoom() {
    HideGun(false);
}
void FPSController::CameraForceRotation(ws::Vec3 degrees) {
    localCameraRotationOffset = degrees;
}

void FPSController::start() {
    _instance = this;
    if (!FPSCamera) FPSCamera = gameObject().getComponentInChildren<ws::Camera>();
    if (ws::Camera* cam = FPSCamera.get()) {
        localCameraPositionTemp = cam->transform().localPosition();
        localCameraRotationTemp = cam->transform().localRotation();
    }
    motor = getComponent<ws::CharacterController>();
    // Adds to the constraints already set, so that physics does not turn a body whose rotation the
    // look controls.
    if (ws::Rigidbody* rb = getComponent<ws::Rigidbody>()) rb->setConstraints(rb->constraints | ws::FreezeRotation);
    originalRotation = transform().localRotation();
}

void FPSController::update() {
    const float scale = ws::Time::timeScale();
    float& boost = characterMotor.boostMults;
    // Eases back to 1 by the frame time: a boost of 3 falls to about 2.97 after 1/60 s.
    boost += (1.f - boost) * ws::Time::deltaTime();
    stunY += (0.f - stunY) / 20.f;

    if (Noise) {
        const int r1 = ws::Random::range(-10, 10), r2 = ws::Random::range(-10, 10);
        const float t = float(ws::Time::time());
        // Only a hundredth of the gap to each new random push is taken, which turns jitter into a
        // slow drift; a time scale of 0 freezes it.
        noisedeltaX += scale * ((noiseX * std::cos(t) * float(r1) / 5.f) - noisedeltaX) / 100.f;
        noisedeltaY += scale * ((noiseY * std::sin(t) * float(r2) / 5.f) - noisedeltaY) / 100.f;
    } else {
        noisedeltaX = noisedeltaY = 0.f;
    }

    // Input and wander move the target angles, not the view itself. A breath factor near 0
    // silences the wander but leaves the drag untouched.
    rotationXtemp += mouseDirection.x * sensitivityX * sensitivityXMult + noisedeltaX * breathHolderVal;
    rotationYtemp += mouseDirection.y * sensitivityY * sensitivityYMult + noisedeltaY * breathHolderVal;
    // Closes a third of the gap per frame at the default divisor: 9 degrees behind becomes 6. A
    // time scale of 0 holds the view still, and delayMouse must not be 0.
    rotationX += (rotationXtemp - rotationX) / delayMouse * scale;
    rotationY += (rotationYtemp - rotationY) / delayMouse * scale;
    // Angle and target are reset together after a full turn; resetting only one would make the
    // smoothing spin the view all the way back.
    if (rotationX >= 360.f || rotationX <= -360.f) rotationX = rotationXtemp = 0.f;
    rotationX = ClampAngle(rotationX, minimumX, maximumX);
    rotationY = ClampAngle(rotationY, minimumY, maximumY);
    // The target is clamped too, or dragging past the limit would pile up and have to be undone
    // before the view moved back.
    rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

    // The kick is added after clamping, so it may carry the view past the pitch limit and leaves
    // the stored angles unchanged.
    turned().setLocalRotation(originalRotation * ws::angleAxis(rotationX, ws::kUp) *
                              ws::angleAxis(rotationY + stunY, kLeft));
    breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10.f;

    if (ws::Camera* cam = FPSCamera.get()) {
        const ws::Vec3 e = cam->transform().eulerAngles();
        rotationDif = e - lastRotation;
        lastRotation = e;
    }
}

void FPSController::fixedUpdate() {
    if (ws::CharacterController* c = motor.get()) c->move(characterMotor);

    // Speed is halved before the comparisons, so the bob changes above 2 and above 6 metres per
    // second.
    const float speed = glm::length(moverVelocity()) * 0.5f;
    float frequency = 0.f, amplitude = 1.f;
    if (speed > 3.f) {
        frequency = 1.8f;
        amplitude = 2.f;
    } else if (speed > 1.f) {
        frequency = 1.f;
    }
    const float k = ws::Time::fixedDeltaTime() * 3.f;
    localCameraRotationOffset = glm::mix(localCameraRotationOffset, ws::Vec3(0.f), ws::clamp01(k));

    ws::Camera* cam = FPSCamera.get();
    if (cam == nullptr) return;
    const float t = float(stepTime());
    // The vertical bob runs at twice the sideways rate. At rest the frequency is 0 and the cosine
    // 1, so the camera settles 0.3 above its rest position.
    const ws::Vec3 bob(amplitude * std::sin(frequency * t * 5.f) * 0.2f,
                       amplitude * std::cos(frequency * t * 10.f) * 0.3f, 0.f);
    ws::Transform& ct = cam->transform();
    ct.setLocalPosition(glm::mix(ct.localPosition(), localCameraPositionTemp + bob, ws::clamp01(k)));
    // The camera chases a target whose extra rotation is itself fading, so a forced roll swells
    // and then dies away instead of snapping.
    const ws::Quat rest = ws::quatFromEuler(ws::eulerFromQuat(localCameraRotationTemp) + localCameraRotationOffset);
    ct.setLocalRotation(ws::slerp(ct.localRotation(), rest, k));
}
