#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"

/// Shows a loading panel and, after a wait in real seconds (it runs on at a time scale of
/// 0), switches on the UiAnimation of its own object. Each showing waits afresh.
class PanelAnimationAfterWait : public ws::Component {
  public:
    /// Shown at once (may be empty).
    ws::Ref<ws::GameObject> LoadingPanel;

    void onEnable() override;
    /// Real seconds before the animation starts.
    double waitSeconds() const { return wait_; }

  protected:
    explicit PanelAnimationAfterWait(double waitSeconds) : wait_(waitSeconds) {}

  private:
    ws::Task animateAfterWait();
    void enableAnimation();
    double wait_;
};
