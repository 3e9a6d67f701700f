#pragma once
#include <memory>
#include <string>

#include "app/GameSetup.h"

struct Options;

/// Runs the game one frame at a time for the QA tools (the script player and the monkey),
/// headless or in the hidden window, so both drive the game the same way in either.
class FrameDriver {
  public:
    virtual ~FrameDriver() = default;

    GameSession& game() { return *game_; }
    /// Runs one frame of `realSeconds` (and, in a window, draws and finishes it).
    virtual void frame(double realSeconds) = 0;
    /// Writes the last drawn frame to a PNG file; false with `error` filled when it cannot.
    virtual bool screenshot(const std::string& path, std::string& error) = 0;
    /// Starts the game again from nothing, as a player does after quitting (same saved progress).
    virtual void restart() = 0;

    /// The driver the options ask for: headless with --headless, else the hidden window
    /// (null, with the reason on stderr, when no OpenGL context can be made).
    static std::unique_ptr<FrameDriver> create(const Options& options);

  protected:
    std::unique_ptr<GameSession> game_;
};
