#pragma once

#include <cstdint>
#include <map>

#include "platform/input/InputState.h"

namespace ws {

/// Turns SDL2 events (keyboard, mouse, finger touch, window) into
/// InputState events. SDL's own mouse-from-touch and touch-from-mouse
/// emulation is switched off: InputState does the mouse-as-finger itself,
/// and a finger must not also click.
class SdlInputSource {
  public:
    SdlInputSource() = default;
    ~SdlInputSource();
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    /// Starts SDL's event system. False (logged) when SDL cannot start it.
    bool init();
    /// Drains SDL's event queue into `state` (call once per frame, before
    /// `state.update()`). Window-close requests set quitRequested().
    void pump(InputState& state);
    /// Translates one event for a platform service that polls SDL itself.
    /// `sdlEvent` points to an SDL_Event. Returns true when the event was
    /// input (or quit) and has been taken care of.
    bool translate(const void* sdlEvent, InputState& state);
    /// The player closed the window (or the system asked the game to quit).
    bool quitRequested() const { return quit_; }
    /// Desktop aiming: hides the pointer and reports motion without limits.
    void setRelativeMouse(bool on);
    /// True once SDL's video system runs, i.e. the game has a window to read input from.
    static bool windowSystemUp();

  private:
    int fingerId(std::int64_t sdlFinger);
    void freeFinger(std::int64_t sdlFinger);

    bool started_ = false;
    bool quit_ = false;
    std::map<std::int64_t, int> fingers_;  ///< SDL finger id -> our small touch id
};

}  // namespace ws
