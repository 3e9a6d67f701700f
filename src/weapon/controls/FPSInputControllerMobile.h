#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "weapon/controls/FPSTouchArea.h"

class FPSController;
class GunHanddle;

/// Touch controls of the first-person view with areas of its own: drag to aim, push to
/// walk, tap or hold to fire, lift a finger off the zoom area to step the scope.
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
    ws::Vec2 aimDrag();
    ws::Vec2 moveInput() const;
};
