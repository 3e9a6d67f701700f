#pragma once
#include <cstdint>
#include <string>

#include "app/RampagePlayer.h"
#include "app/RampageReport.h"

namespace ws {
class World;
}

/// The timedemos' rampage sequence: the first mission with the first animal, set up as the
/// menus would and played by the built-in brawler with a fixed seed — walking the streets,
/// knocking props over, punching cars and buildings down. The same frames every run, so
/// frame times compare between builds and machines.
class RampageSequence {
  public:
    /// True for the scene the sequence plays ("GamePlay_Rampage").
    static bool plays(const std::string& scene);
    /// Frames a timedemo of the sequence runs when none are asked for (as the hunting one).
    static constexpr int kFrames = 2400;

    explicit RampageSequence(uint64_t seed);
    /// Chooses the mission and the animal, before the scene opens.
    void setUp(ws::World& world);
    /// Before each frame of `realSeconds`: the brawler's input (none once the mission is over).
    void beforeFrame(double realSeconds);
    /// After each frame.
    void afterFrame(ws::World& world, double frameSeconds);
    /// What was played: "mission index 0, animal 0, score 14 of 30, 12 objects hit, still playing".
    std::string describe() const;

  private:
    RampagePlayer player_;
    RampageReport report_;
};
