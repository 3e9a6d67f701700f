#pragma once
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Component.h"

/// While its panel shows, the panel's own audio source sounds instead of the screen's.
class Soundschange : public ws::Component {
    WS_COMPONENT(Soundschange)
  public:
    ws::Ref<ws::AudioSource> Gamesound;

    void onEnable() override;
    void onDisable() override;
};
