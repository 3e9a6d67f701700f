#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/Touch.h"
#include "platform/ui/Image.h"
#include "weapon/controls/FPSTouchArea.h"

class FPSController;
class GunHanddle;

/// Touch controls of the first-person view with areas of its own: drag to aim, push to
/// walk, tap or hold to fire, lift a finger off the zoom area to step the scope. The areas
/// follow the screen's size and are drawn by their widgets. Fingers only: the mouse is the
/// desktop controls' (a click must not also count as a tap here).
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

  private:
    /// Places every area on a screen of this size (pixels).
    void place(const ws::Vec2& screen);
    ws::Vec2 aimDrag(const std::vector<ws::Touch>& touches);
    ws::Vec2 moveInput(const std::vector<ws::Touch>& touches);
    void draw() const;
    ws::Vec2 placedFor_{0.f};
    bool aimHeld_ = false, moveHeld_ = false;
};
