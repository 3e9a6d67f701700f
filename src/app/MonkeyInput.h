#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

class FrameDriver;

/// The monkey's random hands: every frame it may start a gesture (a tap on a shown
/// button or anywhere, a finger drag as on the on-screen sticks, a held key, mouse
/// motion, the wheel, or a value no device would send) and moves the gestures under way
/// on. Everything goes in through the input system's queue. Its own generator, so a seed
/// replays the same input whatever the game draws from its random source.
class MonkeyInput {
  public:
    explicit MonkeyInput(uint64_t seed) : state_(seed ^ 0x9e3779b97f4a7c15ull) {}

    /// Queues this frame's input; returns the real seconds the frame should last (mostly
    /// 1/60 s, sometimes 0, sometimes up to 5 s).
    double next(FrameDriver& driver);
    /// The hands rest this frame (an idle spell: no new gestures).
    bool idle() const { return idle_ > 0; }
    /// Lets go of everything held (a new game starts or a new scene is opened).
    void forget() {
        gestures_.clear();
        idle_ = 0;
    }

  private:
    struct Gesture {
        enum class Kind { Mouse, Finger, Key } kind = Kind::Mouse;
        int finger = 0;
        ws::Vec2 from{0.f}, to{0.f};
        int frames = 1;  ///< frames the gesture takes
        int done = 0;
        const char* key = nullptr;
    };
    uint64_t bits();
    float uniform(float lo, float hi);
    int below(int n) { return int(bits() % uint64_t(n)); }
    bool chance(float p) { return uniform(0.f, 1.f) < p; }

    void start(FrameDriver& driver);
    void hostile(FrameDriver& driver);
    void step(FrameDriver& driver);

    uint64_t state_;
    std::vector<Gesture> gestures_;
    int idle_ = 0;
    int nextFinger_ = 0;
};
