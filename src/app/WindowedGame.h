#pragma once

#include <functional>
#include <memory>

struct Options;
class FrameDriver;
class GameSession;

/// The game with a window (everything but --headless): play in a resizable window paced
/// to the game's frame rate (F11 toggles fullscreen, closing the window quits),
/// --screenshot (a hidden window; works with no X server through SDL's offscreen video)
/// and --timedemo. Returns the process exit code: 0 done, 1 no window or OpenGL context
/// (or a screenshot that could not be written), 2 an unknown scene.
int runWindowed(const Options& options);

/// The QA tools' frame driver in the hidden window (works with no X server); null, with
/// the reason on stderr, when no OpenGL context can be made.
std::unique_ptr<FrameDriver> hiddenWindowDriver(const Options& options);

/// What a built-in player does around the frames of a shown window (the attract mode).
struct WindowedHooks {
    /// Sets the run up and opens its first scene; false (the reason on stderr) ends it with 2.
    std::function<bool(GameSession&)> start;
    /// Before each frame of `realSeconds`: queues the player's input.
    std::function<void(GameSession&, double realSeconds)> beforeFrame;
    /// After each frame (drawn and shown): true ends the run.
    std::function<bool(GameSession&, double realSeconds)> afterFrame;
};

/// The game in a shown window, paced like play, driven by `hooks` until afterFrame ends the
/// run or the window is closed. Returns 0, 1 without a window, 2 when start failed.
int runWindowedWith(const Options& options, const WindowedHooks& hooks);
