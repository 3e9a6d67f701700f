#pragma once

#include "platform/core/Component.h"

namespace ws {

/// The ears of the scene, usually on the main camera: each frame the AudioSystem hears
/// spatial sources from this object's world position and facing. When several are on,
/// the one switched on last is used; with none, the last pose heard is kept.
class AudioListener : public Component {
    WS_COMPONENT(AudioListener)
  public:
    void onEnable() override;
    void onDisable() override;

    /// The master volume of the world's AudioSystem, 0..1 (what the game's "audio
    /// volume" means). Does nothing without a system; reads 1 then.
    static void setVolume(float volume);
    static float volume();
};

}  // namespace ws
