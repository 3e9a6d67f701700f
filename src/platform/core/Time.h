#pragma once
#include <cstdint>

namespace ws {

/// The clocks of the frame loop. Game time is scaled by the time scale, real time is not.
struct Clock {
    double time = 0;                  ///< game seconds since start
    double realTime = 0;              ///< real seconds since start
    double fixedTime = 0;             ///< game time of the last physics step
    float deltaTime = 0;              ///< game seconds of this frame (fixed step inside physics hooks)
    float frameDeltaTime = 0;         ///< game seconds of this frame, even inside physics hooks
    float unscaledDeltaTime = 0;      ///< real seconds of this frame
    float fixedDeltaTime = 0.02f;     ///< game seconds of one physics step
    float timeScale = 1.f;            ///< 0 pauses game time
    float maximumDeltaTime = 0.333f;  ///< most game time of physics steps in one frame (and
                                      ///< at most World::kMaxPhysicsStepsPerFrame steps)
    int64_t frameCount = 0;           ///< frames completed since start (0 in the first frame)
    int targetFrameRate = 60;         ///< frames per second the game asks for; <= 0 unlimited
    bool vsync = true;                ///< a window's frames wait for the display's refresh
    bool inPhysicsStep = false;
};

/// Reads and sets the clocks of the current world (static access for game code).
class Time {
  public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup() { return unscaledTime(); }
    static int64_t frameCount();
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    static float timeScale();
    static void setTimeScale(float scale);
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    /// Off: a window's frames are no longer tied to the display's refresh (only to the
    /// target frame rate). Stays as set for the rest of the run.
    static bool vsync();
    static void setVsync(bool on);
};

}  // namespace ws
