#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// A bar that fills in 7 s of game time and stays (it never hides itself).
class Filler : public ws::Component {
    WS_COMPONENT(Filler)
  public:
    ws::Ref<ws::Slider> Loading;
    ws::Ref<ws::Text> percent;

    static constexpr float kFillSeconds = 7.f;
    void update() override;

  private:
    float value_ = 0.f;
};
