#pragma once
#include <string>
#include <vector>

#include "platform/anim/ClipPlayer.h"
#include "platform/anim/scene/PoseBinder.h"
#include "platform/core/Component.h"
#include "platform/graphics/MeshRenderer.h"

namespace ws {

/// The clip player of a model (rifles, animals): plays named clips on the object's child
/// parts. Advances in the animation phase of each frame, in game time. Unless
/// `animateOffscreen` is set, an unseen model's clips hold still (unseen animals are cheap).
class Animation : public Component {
    WS_COMPONENT(Animation)
  public:
    /// Clips the content gives the model; the first is the default clip.
    std::vector<ClipPtr> clips;
    bool playAutomatically = true;
    bool animateOffscreen = false;

    void addClip(ClipPtr clip);
    bool has(const std::string& name) const;
    bool play(const std::string& name);
    bool play();
    void crossFade(const std::string& name, float fadeLength = ClipPlayer::kDefaultFade);
    void playQueued(const std::string& name);
    void crossFadeQueued(const std::string& name, float fadeLength = ClipPlayer::kDefaultFade);
    void stop();
    void stop(const std::string& name);
    bool isPlaying() const;
    bool isPlaying(const std::string& name) const;
    float speed(const std::string& name) const;
    void setSpeed(const std::string& name, float speed);
    float normalizedTime(const std::string& name) const;
    void setNormalizedTime(const std::string& name, float t);
    float time(const std::string& name) const;
    float length(const std::string& name) const;
    /// Name of the clip play() plays (the last one asked for).
    const std::string& currentClip() const;
    /// The strongest clip playing now ("" when none).
    std::string dominantClip() const;

    ClipPlayer& player() { return ensure(); }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
    /// Advances the clips by `dt` and poses the parts (called by the animation system).
    void advance(float dt);

  private:
    ClipPlayer& ensure();
    const ClipPlayer& ensure() const { return const_cast<Animation*>(this)->ensure(); }
    bool visible();
    ClipPlayer player_;
    size_t loaded_ = 0;  // clips handed to the player so far
    PoseBinder binder_;
    Ref<MeshRenderer> renderer_;
    bool rendererLooked_ = false;
};

}  // namespace ws
