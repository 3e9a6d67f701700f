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
/// position x,y, scale x,y, z rotation) and the widget's opacity relative to the rest
/// values it captured when it started, so content may also place objects by transform.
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
    bool isPlaying() const { return playing_; }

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
    bool playing_ = false;
};

}  // namespace ws
