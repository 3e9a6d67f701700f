#pragma once
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Component.h"

/// Swaps the screen's music for the loading sound while its panel shows.
class loadinSound : public ws::Component {
    WS_COMPONENT(loadinSound)
  public:
    ws::Ref<ws::AudioSource> GameMusic;
    ws::Ref<ws::AudioSource> LoadingSound;

    void onEnable() override;
    void onDisable() override;
};
