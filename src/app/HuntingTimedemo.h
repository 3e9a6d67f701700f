#pragma once
#include <cstdint>
#include <string>

#include "app/HuntingHunter.h"
#include "app/HuntingReport.h"
#include "app/TimedemoViews.h"

namespace ws {
class World;
}
struct Options;

/// The timedemos' hunting sequence: Forest level index 40 (three kinds of animal in every
/// group, its full count) set up as the menus would and played by the built-in hunter with
/// a fixed seed, followed shots in slow motion included. The same frames every run, so
/// frame times compare between builds and machines.
class HuntingSequence {
  public:
    /// True for the scene the sequence plays ("GamePlay_Hunting").
    static bool plays(const std::string& scene);
    /// Frames a timedemo of the sequence runs when none are asked for: enough for shots
    /// through the scope and the bullet camera's slow motion after them.
    static constexpr int kFrames = 2400;

    explicit HuntingSequence(uint64_t seed);
    /// Chooses the level, before the scene opens.
    void setUp(ws::World& world);
    /// Before each frame of `realSeconds`: the hunter's input (none once the level is over).
    void beforeFrame(double realSeconds);
    /// After each frame.
    void afterFrame(ws::World& world, double frameSeconds);
    /// What the frame just run showed: the open view, the scope or the bullet camera.
    static SeenThrough seenThrough(ws::World& world);
    /// What was played: "Forest level index 40, 12 animals, 4 shots, 4 followed in slow
    /// motion, still playing".
    std::string describe() const;

  private:
    HuntingHunter hunter_;
    HuntingReport report_;
    int animals_ = -1;
};

/// --headless --timedemo: the simulation alone, timed. --scene GamePlay_Hunting plays the
/// hunting sequence, --scene GamePlay_Rampage the rampage sequence (RampageSequence); any
/// other scene (the test meadow by default) runs its frames untouched.
/// Prints one line in the windowed timedemo's style, and for the hunting sequence a second
/// with the frames of the open view, the scope and the bullet camera apart. Returns 0, or 2 for an unknown scene.
int runHeadlessTimedemo(const Options& options);
