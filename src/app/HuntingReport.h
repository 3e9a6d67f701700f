#pragma once
#include <string>

#include "app/FrameTimes.h"

namespace ws {
class Scene;
class World;
}  // namespace ws

/// A hunting level chosen the way the menus choose it.
struct HuntingChoice {
    int environment = 1;  ///< 1 Forest, 2 Snow, 3 Desert ("ModeSelection")
    int level = 0;        ///< level index 0 … 44 (the level button labelled level + 1)
    int rifle = 0;        ///< rifle number 0 … 5

    /// "forest", "snow", "desert"; "" for any other number.
    static const char* environmentName(int environment);
    /// 1, 2 or 3 for those names; 0 for any other text.
    static int environmentNumber(const std::string& name);

    /// Sets the run up as the mode choice, the environment and level choice and the gun shop
    /// do: "Mode" 1 (hunting), "ModeSelection" and the environment flag, the environment's
    /// level index and the chosen rifle. A locked level is played all the same: "Unlocked"
    /// and the other keys are left as they are.
    void apply() const;
};

/// What a run of a hunting level reports as one JSON line: the level, its objective, and the
/// figures read before it and when its result panel first shows.
class HuntingReport {
  public:
    /// Reads the chosen level (from the run state) and the saved progress before play.
    void begin(ws::World& world);
    /// After each frame (`frameSeconds` of real time measured): reads the objective while it
    /// shows, and every figure in the frame the result panel first shows. True from then on.
    bool afterFrame(ws::World& world, double frameSeconds);
    bool finished() const { return !result_.empty(); }
    bool won() const { return result_ == "success"; }
    long frames() const { return frames_; }
    double gameSeconds() const { return gameSeconds_; }
    const FrameTimes& frameTimes() const { return times_; }
    /// One line: result, env, level, rifle, objective, kill_target, time_limit, kills,
    /// head_shots, body_shots, coins_before, coins_after, unlocked_before, unlocked_after,
    /// frames, game_seconds, frame_ms_median, frame_ms_p99.
    std::string json() const;

  private:
    void readLevel(ws::Scene& scene);

    std::string result_;
    int environment_ = 0, level_ = -1, rifle_ = 0;
    std::string objective_;
    int killTarget_ = -1;
    float timeLimit_ = 0.f;
    int kills_ = 0, headShots_ = 0, bodyShots_ = 0;
    int coinsBefore_ = 0, coinsAfter_ = 0, unlockedBefore_ = 0, unlockedAfter_ = 0;
    long frames_ = 0;
    double startTime_ = 0.0, gameSeconds_ = 0.0;
    FrameTimes times_;
};
