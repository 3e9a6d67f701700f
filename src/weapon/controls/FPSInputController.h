#pragma once
#include "platform/core/Component.h"

class FPSController;
class GunHanddle;

/// Feeds the view controller and the rifle holder from the named virtual axes, buttons and
/// keys of the touch-input service (the on-screen controls drive the same names). Next to
/// touch controls whose look area is placed, the look is theirs (drags on the look area)
/// and the pointer's motion turns nothing here.
class FPSInputController : public ws::Component {
    WS_COMPONENT(FPSInputController)
  public:
    ws::Ref<GunHanddle> gunHanddle;
    ws::Ref<FPSController> FPSmotor;

    void awake() override;
    void start() override;
    void update() override;
};
