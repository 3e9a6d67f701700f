/*
 * Keeps running totals and maxima of per-frame draw calls and triangles, so memory stays constant
 * however long the run is.
 */
#include "app/FrameLoad.h"

#include <algorithm>
#include <cstdio>

void FrameLoad::add(int drawCalls, int64_t triangles) {
    ++frames_;
    drawCalls_ += drawCalls;
    triangles_ += triangles;
    maxDrawCalls_ = std::max(maxDrawCalls_, drawCalls);
    maxTriangles_ = std::max(maxTriangles_, triangles);
}

double FrameLoad::meanDrawCalls() const {
    return frames_ > 0 ? double(drawCalls_) / double(frames_) : 0.0;
}

double FrameLoad::meanTriangles() const {
    return frames_ > 0 ? double(triangles_) / double(frames_) : 0.0;
}

std::string FrameLoad::summary() const {
    char line[160];
    // The cast matches %lld on platforms where int64_t is a plain long. Frames of 100 and 150 draw
    // calls print mean 125 max 150.
    std::snprintf(line, sizeof line, "triangles mean %.0f max %lld, draw calls mean %.0f max %d", meanTriangles(),
                  static_cast<long long>(maxTriangles_), meanDrawCalls(), maxDrawCalls_);
    return line;
}
