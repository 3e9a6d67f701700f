#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// A damped chase camera: it trails its target at a distance and a height, its yaw and
/// height catching up at their damping rates, and looks at the target. `X` turns the
/// view round the target (the display's camera button sets it in quarter turns). One
/// shared instance per scene, registered when it is created.
class SmoothFollow : public ws::Component {
    WS_COMPONENT(SmoothFollow)
    WS_OPERATIONS
  public:
    /// What the camera chases and looks at; while empty it stays where it is.
    ws::Ref<ws::GameObject> target;
    /// Metres behind the target, along the ground.
    float distance = 10.f;
    /// Metres above the target.
    float height = 5.f;
    /// Rates (per second) at which the height and the yaw catch up.
    float heightDamping = 2.f;
    float rotationDamping = 3.f;
    /// Yaw offset in degrees added to the target's heading.
    float X = 0.f;
    /// The preset views' targets.
    ws::Ref<ws::GameObject> playercam, playercam1, truck_camrotation;

    static inline ws::Ref<SmoothFollow> _instance;
    static SmoothFollow* instance();

    /// Sets the target, distance and height at once.
    void CameraSwitch(ws::GameObject* newTarget, float newDistance, float newHeight);
    /// The preset views, for buttons.
    void player_cams();
    void player_cams1();
    void Truck_Cam_rotation();

    void awake() override;
    void lateUpdate() override;
};
