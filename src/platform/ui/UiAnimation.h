#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace ws {

/// What an animation does when it reaches its last key.
enum class UiAnimationWrap { Once, Loop, PingPong };

/// One pose of a widget relative to where the layout puts it.
struct UiKey {
    float time = 0.f;      // seconds from the start
    Vec2 offset{0.f};      // canvas units, added to the widget's rectangle
    Vec2 scale{1.f};       // about the widget's centre
    float rotation = 0.f;  // degrees, clockwise on screen
    float alpha = 1.f;     // multiplies the subtree's opacity
};

/// Plays a list of poses on its object's widget by writing the object's transform (local
/// position x,y, scale x,y, z rotation) and its first widget's alpha relative to the rest
/// values it captured when it started from rest, so content may also place objects by
/// transform. The pose follows the time since the start, not the number of frames: a long
/// frame lands where the clock says, and a frame past the end of a Once animation ends it
/// exactly on its last key (where it stays until stopped). Loop starts over from the first
/// key; PingPong runs back to it and forth again. Disabling the component or hiding its
/// object stops it and puts the widget back at rest. One added and enabled before its keys are
/// set (addComponent, then keys = ...) plays on enable from its first frame.
class UiAnimation : public Component {
    WS_COMPONENT(UiAnimation)
  public:
    std::vector<UiKey> keys;  // sorted by time; linear between keys
    UiAnimationWrap wrap = UiAnimationWrap::Loop;
    bool realTime = false;     // true: runs on while the time scale is 0
    bool playOnEnable = true;  // enabling the component (or showing its object) plays from the start

    /// Plays from the start.
    void play();
    /// Stops and puts the widget back at rest.
    void stop();
    /// Runs on (a finished Once animation is no longer playing).
    bool isPlaying() const { return playing_; }
    /// Seconds of the chosen clock since the last play().
    double elapsed() const { return elapsed_; }
    /// The pose at `seconds` after the start, wrapped the way `wrap` says.
    UiKey poseAt(double seconds) const;

    // Ready-made moves for content.
    static std::vector<UiKey> pulse(float period, float scale);   // breathe bigger and back
    static std::vector<UiKey> shine(float period);                // a glint: fade/scale flash
    static std::vector<UiKey> popIn(float seconds);               // from small+transparent to rest (wrap Once)
    static std::vector<UiKey> slideIn(Vec2 from, float seconds);  // from an offset to rest (wrap Once)
    static std::vector<UiKey> spin(float period);                 // full turns

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    /// What the object looked like before the animation moved it.
    struct Rest {
        Vec3 position{0.f};
        Vec3 scale{1.f};
        Quat rotation{1.f, 0.f, 0.f, 0.f};
        float alpha = 1.f;
    };
    double now() const;
    void apply(const UiKey& pose);

    Rest rest_;
    bool playing_ = false;
    bool moved_ = false;          // the object is off its rest pose (rest_ is what to go back to)
    bool playWhenKeyed_ = false;  // enabled before it had keys: plays on its first frame with them
    double elapsed_ = 0;
    double last_ = 0;
};

}  // namespace ws
