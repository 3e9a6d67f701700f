#pragma once
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Touch.h"
#include "platform/ui/Image.h"
#include "weapon/controls/FPSTouchArea.h"

class FPSController;
class GunHanddle;

/// Touch controls of the first-person view with areas of its own: drag to aim, push to
/// walk, tap or hold to fire, lift a finger off the zoom area to step the scope. The areas
/// follow the screen's size and are drawn by their widgets. Only a drag that starts on the
/// look area turns the view, and there the mouse, its button held, counts as a finger too:
/// a placed look area takes the pointer's look from the desktop controls (see
/// takesTheLook). The other areas answer to fingers only: a click there is the desktop
/// controls' and must not also count as a tap.
class FPSInputControllerMobile : public ws::Component {
    WS_COMPONENT(FPSInputControllerMobile)
  public:
    ws::Ref<GunHanddle> gunHanddle;
    ws::Ref<FPSController> FPSmotor;
    FPSTouchArea touchMove, touchAim, touchShoot, touchZoom, touchJump;
    ws::Ref<ws::Image> ImgButton;
    /// Pixels of drag to look input.
    float TouchSensMult = 0.05f;

    void awake() override;
    void start() override;
    void update() override;

    /// True while this controller is on and its look area placed: the view then turns only
    /// by drags that start on the look area, never by the pointer merely moving over the
    /// screen (on its way to a button, or while a button is held).
    bool takesTheLook() const;

  private:
    /// Places every area on a screen of this size (pixels).
    void place(const ws::Vec2& screen);
    /// The drag of the touch that landed on the look area (fingers and the mouse's stand-in).
    ws::Vec2 aimDrag(const std::vector<ws::Touch>& touches);
    ws::Vec2 moveInput(const std::vector<ws::Touch>& touches);
    void draw() const;
    ws::Vec2 placedFor_{0.f};
    bool aimHeld_ = false, moveHeld_ = false;
    /// The touch that landed on the look area and drags it until it lifts, if any.
    std::optional<int> aimTouch_;
};
