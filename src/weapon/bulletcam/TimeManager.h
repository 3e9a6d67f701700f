#pragma once
#include "platform/core/Component.h"

/// The game's slow motion: a request sets the global time scale and shortens the physics
/// step with it; afterwards the time scale eases back up towards half speed on its own.
/// Full speed only returns through a request with time value 1.
class TimeManager : public ws::Component {
    WS_COMPONENT(TimeManager)
  public:
    /// Time value of the last request.
    float slowDownFactor = 0.f;
    /// Length of the last request: the time scale recovers by 1 / length per real second.
    float slowDownLength = 0.f;

    /// Sets the global time scale to `timeValue` and the physics step to timeValue × 0.02 s.
    void DoSlowotion(float timeValue, float length);
    /// A request below normal speed holds the time scale (it is not a pause or a freeze set
    /// by a level screen).
    bool slowMotionActive() const { return slowMotion_; }

    void update() override;

  private:
    bool slowMotion_ = false;
};
