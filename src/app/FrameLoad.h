#pragma once
#include <cstdint>
#include <string>

/// What the renderer was given per frame over a run, draw calls and triangles: the first
/// thing to look at when frame times on software rendering change.
class FrameLoad {
  public:
    void add(int drawCalls, int64_t triangles);
    int count() const { return frames_; }
    /// 0 when no frame was added.
    double meanDrawCalls() const;
    double meanTriangles() const;
    int maxDrawCalls() const { return maxDrawCalls_; }
    int64_t maxTriangles() const { return maxTriangles_; }
    /// "triangles mean 152340 max 201234, draw calls mean 143 max 170".
    std::string summary() const;

  private:
    int frames_ = 0;
    int64_t drawCalls_ = 0, triangles_ = 0;
    int maxDrawCalls_ = 0;
    int64_t maxTriangles_ = 0;
};
