#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ws {
struct ScreenButton;
}

/// The built-in hunter's hands. Everything they do is queued on the input system's state
/// before a frame, where SDL puts a real player's events: a finger taps the on-screen
/// buttons (a finger, so that pressing a button never drags the mouse across the view),
/// the mouse turns the view by relative motion with the pointer parked, a finger drags
/// across the touch look area where the scene has one, and keys are held.
class HunterHands {
  public:
    /// The finger that taps buttons and the one that drags the look area; numbers no
    /// real first fingers use, so a player's own touches in a window stay apart.
    static constexpr int kTapFinger = 7;
    static constexpr int kLookFinger = 8;

    /// Lifts the finger of last frame's tap. Call once before each frame's actions.
    void beginFrame();
    /// Finger down on the button's centre now, up before the next frame (a click).
    void tap(const ws::ScreenButton& button);
    /// A tap is under way: its finger is down, or was lifted for the frame about to run (a
    /// finger lifted and put down again before one frame would never have let go).
    bool tapping() const { return tapDown_ || tapLifting_; }
    /// Relative mouse motion, in window pixels (x right, y down), the pointer kept where it is.
    void moveMouse(const ws::Vec2& pixels);
    /// Left mouse button down now, up before the next frame, where the pointer is.
    void click();
    /// Drags the look finger inside `area` (x, y, width, height in window pixels) so that the
    /// touch look controller reads a drag of `drag` pixels this frame. That controller
    /// measures each move from a reference point that then moves halfway after the finger;
    /// the hands keep the same reference, so the drag read is exactly the one asked for.
    /// Returns false when no drag goes in this frame: the finger is being put down at the
    /// area's centre, or lifted because the next move would leave the area (a thumb that
    /// reached the edge starts again from the middle).
    bool dragLook(const ws::Vec4& area, const ws::Vec2& drag);
    /// Lifts the look finger if it is down.
    void liftLook();
    /// Holds or lets go of a key (only what changes is sent).
    void holdKey(const std::string& key, bool held);
    /// Lets go of everything held: keys, fingers.
    void releaseAll();

  private:
    bool tapDown_ = false, tapLifting_ = false;
    ws::Vec2 tapAt_{0.f};
    bool clickDown_ = false, clickLifting_ = false;
    bool lookDown_ = false;
    ws::Vec2 lookAt_{0.f}, lookReference_{0.f};
    std::vector<std::string> keysHeld_;
};
