#pragma once
#include "platform/core/Component.h"
#include "platform/graphics/RenderSettings.h"

/// A scene's own sky, fog and light, in force while the scene is open; the look the scene
/// found is put back when it goes. Put it before anything that changes the look further
/// (the hunting ground's environment switcher), so it acts first.
class SceneLook : public ws::Component {
    WS_COMPONENT(SceneLook)
  public:
    ws::RenderSettings look;

    void awake() override;
    void onDestroy() override;

  private:
    ws::RenderSettings before_;
    bool applied_ = false;
};
