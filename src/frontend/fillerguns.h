#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

/// The slim bar on the rifle panel: fills in 6 s while the panel shows, then hides.
class fillerguns : public ws::Component {
    WS_COMPONENT(fillerguns)
  public:
    ws::Ref<ws::GameObject> GunsPanel;
    ws::Ref<ws::Slider> LoadingSlider;
    ws::Ref<ws::Text> PercenText;

    static constexpr float kFillSeconds = 6.f;
    void update() override;

  private:
    float value_ = 0.f;
};
