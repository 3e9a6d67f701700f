#pragma once
#include "platform/core/Component.h"
#include "platform/core/Task.h"

/// The start screen: the company picture for a moment, then the main menu.
class SplashScreen : public ws::Component {
    WS_COMPONENT(SplashScreen)
  public:
    /// Real seconds the picture stays (real time: nothing may pause the start).
    float showSeconds = 2.f;
    void start() override;

  private:
    ws::Task moveOn();
};
