#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/ui/Widget.h"

namespace ws {

struct VirtualJoystickView;
class Image;

/// An on-screen stick declared by scene content. Its widget rectangle (anchored and
/// sized like any widget, in canvas units) is the area a finger must land in; the finger
/// then drives the named axes until it lifts, however far it slides.
///
/// The world's InputSystem turns the rectangle into the touch service's pixel area
/// whenever the layout or the screen size changes, and each frame places two child
/// images, "Base" and "Knob", where the stick is, so the UI renderer draws it without
/// knowing about input. Hiding the object (or switching the component off) lets go of
/// the finger and hides the stick.
///
///     GameObject& o = scene.createObject("MoveJoystick", &hud);
///     auto& stick = o.addComponent<TouchJoystick>();
///     stick.place({0.f, 1.f}, {220.f, -200.f}, {400.f, 360.f});  // bottom-left
class TouchJoystick : public Widget {
    WS_COMPONENT(TouchJoystick)
  public:
    std::string horizontalAxis = "Horizontal";  ///< fed with x (right +); empty: none
    std::string verticalAxis = "Vertical";      ///< fed with y (up +); empty: none
    float radius = 70.f;                        ///< knob travel for full deflection, canvas units
    float deadZone = 0.1f;                      ///< share of the radius that still reads 0
    /// The base jumps under the finger where it lands; otherwise it stays at the centre.
    bool dynamicBase = true;
    float knobSize = 70.f;  ///< knob diameter, canvas units (the base is 2 × radius)
    Vec4 baseColor{1.f, 1.f, 1.f, 0.22f};
    Vec4 knobColor{1.f, 1.f, 1.f, 0.55f};
    /// Alpha multiplier while no finger holds it, so an idle stick stays out of the way.
    float idleAlpha = 0.6f;

    /// Deflection this frame: x right, y up, length 0..1.
    Vec2 value() const { return value_; }
    /// A finger holds the stick.
    bool active() const { return active_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    /// Takes this frame's state from the touch service (view in pixels) and places the
    /// images. Called by InputSystem.
    void show(const VirtualJoystickView& view, const Vec2& value);

  private:
    void showImages(bool on);
    Image* image(const char* name) const;
    Vec2 value_{0.f};
    bool active_ = false;
};

}  // namespace ws
