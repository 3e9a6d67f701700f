#pragma once
#include <map>
#include <string>

#include "app/FrameTimes.h"

namespace ws {
class Scene;
class World;
}  // namespace ws

/// A rampage mission chosen the way the menus choose it.
struct RampageChoice {
    int mission = 0;  ///< mission index 0 … 9 (the mission button labelled mission + 1)
    int animal = 0;   ///< playable animal 0 … 4

    /// Sets the run up as the mode choice, the mission list and the animal choice do: "Mode" 0
    /// (rampage), the mission index and the chosen animal. A locked mission is played all the
    /// same: "Tank1" and the other keys are left as they are.
    void apply() const;
};

/// What a rampage mission's run reports as one JSON line: the mission and its target, and the
/// score, the wrecking tally and the frames when its complete or failure dialog first shows.
class RampageReport {
  public:
    /// The open scene's rampage level as its dialogs show it.
    enum class Outcome {
        NoLevel,  ///< no rampage level is open (no mission manager, no playable brawler)
        Playing,
        Complete,
        Failed,
    };
    static Outcome outcome(ws::Scene& scene);

    /// Reads the chosen mission and animal (from the run state) before play.
    void begin(ws::World& world);
    /// After each frame (`frameSeconds` of real time measured): every figure in the frame a
    /// dialog first shows. True from then on.
    bool afterFrame(ws::World& world, double frameSeconds);
    /// The run ended without a result (the frames ran out): the figures as they stand.
    void giveUp(ws::World& world);
    bool finished() const { return !result_.empty(); }
    bool complete() const { return result_ == "complete"; }
    long frames() const { return frames_; }
    int score() const { return score_; }
    /// One line: result, mission, animal, score, target, objects_hit, destroyed (by kind),
    /// civilians_down, frames, game_seconds, frame_ms_median, frame_ms_p99.
    std::string json() const;

  private:
    void read(ws::World& world);

    std::string result_;
    int mission_ = -1, animal_ = 0, score_ = 0, target_ = 0;
    int objectsHit_ = 0, civiliansDown_ = 0;
    std::map<std::string, int> destroyed_;
    long frames_ = 0;
    double startTime_ = 0.0, gameSeconds_ = 0.0;
    FrameTimes times_;
};
