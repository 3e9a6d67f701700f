#pragma once
#include "platform/core/Math.h"

/// The built-in brawler's two thumbs. Everything they do is queued on the input system's
/// state before a frame, where SDL puts a real player's touches: the left thumb rests on the
/// move stick and slides to steer, the right one taps or holds the on-screen buttons (the
/// touch service's round buttons and the display's own). Positions are canvas units.
class RampageHands {
  public:
    /// Finger numbers no real first fingers use, so a player's own touches stay apart.
    static constexpr int kStickFinger = 5;
    static constexpr int kButtonFinger = 6;
    static constexpr int kViewFinger = 7;

    /// Lifts the button finger when its press is over. Call once before each frame's actions.
    void beginFrame();
    /// The left thumb on the stick whose area is centred at `centre`, pushed `deflection`
    /// (x right, y up, length up to 1) of `radius` canvas units. The first call puts the
    /// thumb down (the stick centres under it), later ones slide it.
    void steer(const ws::Vec2& centre, float radius, const ws::Vec2& deflection);
    /// Lifts the left thumb (the stick springs back).
    void liftStick();
    bool steering() const { return stickDown_; }
    /// The right thumb down at `at` for `frames` frames (1: a tap), then up.
    void press(const ws::Vec2& at, int frames = 1);
    /// The right thumb is down, or was lifted for the frame about to run.
    bool pressing() const { return pressFrames_ > 0 || lifting_; }
    /// A finger on the camera-drag area (`area`: x, y, width, height in canvas units) slid
    /// `pixels` window pixels sideways this frame. The first call puts it down at the area's
    /// middle; at the area's edge it is lifted, to land in the middle again next time.
    void dragView(const ws::Vec4& area, float pixels);
    void liftView();
    /// Lets go of everything.
    void releaseAll();

  private:
    bool stickDown_ = false;
    ws::Vec2 stickAt_{0.f};
    bool viewDown_ = false;
    ws::Vec2 viewAt_{0.f};
    int pressFrames_ = 0;
    bool lifting_ = false;
    ws::Vec2 pressAt_{0.f};
};
