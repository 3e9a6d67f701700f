#pragma once

#include <memory>

namespace ws {

class InputState;
class SdlInputSource;

/// The player's own keyboard, mouse and fingers, read from the window system into an
/// InputState once a frame. The window system's side lives in detail/; without a window
/// there is nothing to read, and the game runs on injected events alone.
class WindowInput {
  public:
    WindowInput();
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    /// Starts reading the window system's events. False (logged) when it cannot.
    bool init();
    /// Moves the events that came in since the last call into `state` (once per frame,
    /// before `state.update()`). The player closing the window sets quitRequested().
    void pump(InputState& state);
    /// The player closed the window (or the system asked the game to quit).
    bool quitRequested() const;
    /// Desktop aiming: hides the pointer and reports motion without limits.
    void setRelativeMouse(bool on);
    /// True once the window system runs, i.e. the game has a window to read input from.
    static bool windowSystemUp();

  private:
    std::unique_ptr<SdlInputSource> source_;
};

}  // namespace ws
