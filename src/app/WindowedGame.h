#pragma once

#include <memory>

struct Options;
class FrameDriver;

/// The game with a window (everything but --headless): play in a resizable window paced
/// to the game's frame rate (F11 toggles fullscreen, closing the window quits),
/// --screenshot (a hidden window; works with no X server through SDL's offscreen video)
/// and --timedemo. Returns the process exit code: 0 done, 1 no window or OpenGL context
/// (or a screenshot that could not be written), 2 an unknown scene.
int runWindowed(const Options& options);

/// The QA tools' frame driver in the hidden window (works with no X server); null, with
/// the reason on stderr, when no OpenGL context can be made.
std::unique_ptr<FrameDriver> hiddenWindowDriver(const Options& options);
