#pragma once
#include <string>
#include <vector>

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Component.h"

/// A short-lived hit sound: plays one of its clips once, pitched down with slow motion
/// (the time scale, never below 0.5).
class AS_SoundOnHit : public ws::Component {
    WS_COMPONENT(AS_SoundOnHit)
  public:
    ws::Ref<ws::AudioSource> audiosource;
    /// Clip names; one is chosen at random.
    std::vector<std::string> Sounds;

    void start() override;
    void update() override;

  private:
    void followTimeScale();
};
