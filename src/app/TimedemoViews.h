#pragma once
#include <string>

#include "app/FrameLoad.h"
#include "app/FrameTimes.h"

/// What a frame of the hunting timedemo showed: the hunter's open view, the view through the
/// rifle's scope (far ground in near detail), or the bullet camera following a shot.
enum class SeenThrough { OpenView, Scope, BulletCamera };

/// The hunting timedemo's frames split by what they showed, which costs differently.
class TimedemoViews {
  public:
    /// One frame: what it showed and its time (headless: nothing was drawn).
    void add(SeenThrough seen, double seconds);
    /// With a renderer: and what was drawn.
    void add(SeenThrough seen, double seconds, int drawCalls, int64_t triangles);
    const FrameTimes& times(SeenThrough seen) const { return views_[int(seen)].times; }
    /// "open 92 frames, mean 10.20 ms, 98.0 fps; scope 30 frames, ...; bullet camera 478
    /// frames, ...", with each view's triangles and draw calls after its fps when `withLoad`.
    std::string summary(bool withLoad) const;

  private:
    struct View {
        FrameTimes times;
        FrameLoad load;
    };
    View views_[3];
};
