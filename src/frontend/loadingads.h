#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimation.h"

/// A loading panel's bar: fills in 7 s of game time, then hides its panel. While the
/// panel shows the banner is hidden; when the panel goes (full or hidden early) the
/// advertisement of its role is asked for and the banner comes back.
class loadingads : public ws::Component {
    WS_COMPONENT(loadingads)
  public:
    ws::Ref<ws::Slider> LoadingBar;
    /// The bar value as a whole-number percentage ("50 %").
    ws::Ref<ws::Text> Loadingpercent;
    /// Enabled when the bar is full (may be empty).
    ws::Ref<ws::UiAnimation> anim;
    /// The banner holder, hidden while the panel shows (may be empty).
    ws::Ref<ws::GameObject> Banner;
    /// The panel's role, tested in this order: MM or LvlSelection, Exit, Fail or Success, Pause.
    bool MM = false;
    bool LvlSelection = false;
    bool Exit = false;
    bool Pause = false;
    bool Fail = false;
    bool Success = false;

    /// Game seconds the bar takes to fill.
    static constexpr float kFillSeconds = 7.f;

    void onEnable() override;
    void update() override;
    void onDisable() override;

    /// The bar value (the slider's, or the panel's own when no slider is linked).
    float value() const;

  private:
    void requestAdvertisement() const;
    float value_ = 0.f;
};
