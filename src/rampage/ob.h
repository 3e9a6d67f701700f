#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

/// The rampage's orbit camera, on the main camera: it stays behind the playable animal at
/// a fixed distance, turns with the animal's heading, and swings round it while the
/// player drags on the camera-drag area of the display (`Manager::touched`). The drag
/// gives the yaw and pitch a velocity that dies away, so a flick keeps turning a moment.
class ob : public ws::Component {
    WS_COMPONENT(ob)
  public:
    /// The orbit centre; set by PlayersHolder. While empty the camera stays where it is.
    ws::Ref<ws::GameObject> target;
    /// The view drifts round the target on its own.
    bool autoRotateOn = false;
    /// Degrees of yaw velocity the drift gains per second.
    float autoRotateSpeed = 1.f;
    float autoRotateValue = 1.f;
    /// Metres from the orbit centre.
    float distance = 1.5f;
    float xSpeed = 1.f;
    float ySpeed = 1.f;
    /// Pitch limits, degrees.
    float yMinLimit = -20.f;
    float yMaxLimit = 80.f;
    /// How fast the drag velocities die away, per second.
    float smoothTime = 2.f;
    /// Yaw offset from the target's own heading and the pitch, degrees.
    float rotationYAxis = 0.f;
    float rotationXAxis = 0.f;
    /// Degrees added per frame to the yaw and the pitch.
    float velocityX = 0.f;
    float velocityY = 0.f;

    /// Folds the angle back by 90 degrees when it leaves [-90, 90], then clamps it.
    static float ClampAngle(float angle, float min, float max);

    void start() override;
    void update() override;
    /// After the animal has moved this frame.
    void lateUpdate() override;

  private:
    /// This frame's drag (x right, y up) and whether it may turn the view.
    ws::Vec2 dragInput(bool& dragging) const;
};
