#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/CharacterMotor.h"
#include "platform/physics/scene/CharacterController.h"

/// The sniper's first-person view: turns the view by drag with smoothing, lets the aim
/// wander through the scope (stopped by holding the breath), kicks the view up on each
/// shot and lets it settle, bobs and rolls the camera, hides the rifle-model camera while
/// the scope is up, and walks the character.
class FPSController : public ws::Component {
    WS_COMPONENT(FPSController)
    WS_OPERATIONS
  public:
    /// The character's capsule (its own, found when first active).
    ws::Ref<ws::CharacterController> motor;
    /// Look input of this frame (horizontal, vertical), written by an input controller.
    ws::Vec2 mouseDirection{0.f};
    /// The view camera; the first camera among the children when left empty.
    ws::Ref<ws::Camera> FPSCamera;
    /// The object the look turns; this object when empty.
    ws::Ref<ws::GameObject> FPSmain;
    /// The camera that draws the rifle model.
    ws::Ref<ws::Camera> GunView;
    /// Look multipliers, set each frame by the rifle.
    float sensitivityXMult = 1.f, sensitivityYMult = 1.f;
    float sensitivityX = 15.f, sensitivityY = 15.f;
    /// Limits of the view angles, degrees.
    float minimumX = -360.f, maximumX = 360.f;
    float minimumY = -60.f, maximumY = 60.f;
    /// Smoothing divisor of the look.
    float delayMouse = 3.f;
    /// Strength of the aim wander.
    float noiseX = 0.1f, noiseY = 0.1f;
    /// Aim wander on (the rifle sets it while the scope is up).
    bool Noise = false;
    /// Smoothed view angles and their targets, degrees.
    float rotationX = 0.f, rotationY = 0.f;
    float rotationXtemp = 0.f, rotationYtemp = 0.f;
    /// Base rotation the view angles are applied to.
    ws::Quat originalRotation{1.f, 0.f, 0.f, 0.f};
    float noisedeltaX = 0.f, noisedeltaY = 0.f;
    /// Upward view kick, degrees; decays each frame.
    float stunY = 0.f;
    /// Breath target (1 breathing, 0 held) and the current breath factor.
    float breathHolderValtarget = 1.f;
    float breathHolderVal = 1.f;
    /// Last movement input.
    ws::Vec3 direction{0.f};
    /// Change of the view camera's Euler angles in the last frame.
    ws::Vec3 rotationDif{0.f};
    ws::Vec3 lastRotation{0.f};
    /// Rest pose of the view camera.
    ws::Vec3 localCameraPositionTemp{0.f};
    ws::Quat localCameraRotationTemp{1.f, 0.f, 0.f, 0.f};
    /// Extra camera rotation (the rifle's bolt roll), degrees; decays each physics step.
    ws::Vec3 localCameraRotationOffset{0.f};

    /// The walking motor the capsule is stepped with (speeds, gravity, jump; boostMults).
    ws::CharacterMotor characterMotor;

    static inline ws::Ref<FPSController> _instance;
    static FPSController* instance();

    void Move(ws::Vec3 input);
    void Aim(ws::Vec2 look);
    void Holdbreath(float value);
    void Stun(float value);
    void Boost(float value);
    void Jump(bool jump);
    void HideGun(bool visible);
    void gunViewZoom();
    void CameraForceRotation(ws::Vec3 degrees);

    /// The character's velocity, metres per second.
    ws::Vec3 moverVelocity() const;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    /// Wraps an angle beyond ±360 once, then clamps it into min..max.
    static float ClampAngle(float angle, float min, float max);

  private:
    ws::Transform& turned();
};
