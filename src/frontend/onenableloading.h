#pragma once
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Component.h"

/// Stops the screen's music when its loading panel shows.
class onenableloading : public ws::Component {
    WS_COMPONENT(onenableloading)
  public:
    ws::Ref<ws::AudioSource> GameMusic;

    void onEnable() override;
};
