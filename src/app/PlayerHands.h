#pragma once
#include <string>

#include "platform/core/Math.h"

class FrameDriver;

/// A player's hands for the QA tools. Every press, drag and key goes in through the input
/// system's event queue, exactly where a real mouse, finger or keyboard puts it, and the
/// frames in between are run, so what reacts is the game's own input path.
class PlayerHands {
  public:
    PlayerHands(FrameDriver& driver, double frameSeconds) : driver_(driver), frame_(frameSeconds) {}

    /// Mouse to `pixels`, left button down for a frame, up, and one frame more.
    void click(const ws::Vec2& pixels);
    /// Left button down at `from`, moved to `to` over `steps` frames, released there.
    void drag(const ws::Vec2& from, const ws::Vec2& to, int steps = 8);
    /// A key pressed for one frame and let go.
    void key(const std::string& name);
    /// A finger (touch id 0) down at `pixels`, moved to `pixels`, lifted there: each runs a frame.
    void fingerDown(const ws::Vec2& pixels);
    void fingerMove(const ws::Vec2& pixels);
    void fingerUp(const ws::Vec2& pixels);
    /// A key pressed, or let go; no frame runs.
    void keyDown(const std::string& name);
    void keyUp(const std::string& name);
    /// Runs one frame of the driver's length.
    void frame();

  private:
    FrameDriver& driver_;
    double frame_;
};
