#pragma once
// A renderer shared by the rendering tests (opening a context costs ~100 ms), and small
// helpers to read the pictures it draws.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/render/MeshBuilder.h"
#include "platform/render/Renderer.h"

namespace ws::gfx::test {

inline std::unique_ptr<Renderer>& sharedRendererSlot() {
    static std::unique_ptr<Renderer> r;
    return r;
}

/// The shared offscreen renderer (320 x 180), opened on first use; null without OpenGL.
inline Renderer* sharedRenderer() {
    static bool failed = false;
    auto& slot = sharedRendererSlot();
    if (!slot && !failed) {
        RendererConfig cfg;
        cfg.offscreen = true;
        cfg.width = 320;
        cfg.height = 180;
        cfg.vsync = false;
        slot = Renderer::create(cfg);
        failed = !slot;
    }
    return slot.get();
}

/// Closes the shared renderer (a test that needs a renderer of its own).
inline void releaseSharedRenderer() {
    sharedRendererSlot().reset();
}

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        r = sharedRenderer();
        if (!r) GTEST_SKIP() << "no OpenGL context (SDL video or OpenGL unavailable): rendering not tested";
    }
    Renderer* r = nullptr;
};

inline glm::ivec4 pixel(const ImageData& img, int x, int y) {
    return glm::ivec4(img.at(x, y));
}

inline size_t distinctColors(const ImageData& img) {
    std::set<uint32_t> colors;
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        colors.insert(img.pixels[i] | (img.pixels[i + 1] << 8) | (img.pixels[i + 2] << 16));
    return colors.size();
}

/// Pixels inside `area` (x, y, w, h in pixels) for which `pred(rgba)` holds.
template <class Pred>
int countPixels(const ImageData& img, glm::ivec4 area, Pred pred) {
    int n = 0;
    for (int y = area.y; y < area.y + area.w; ++y)
        for (int x = area.x; x < area.x + area.z; ++x)
            if (pred(pixel(img, x, y))) ++n;
    return n;
}

inline MeshData cube(float size = 1.0f) {
    MeshBuilder b;
    b.box({0, 0, 0}, glm::vec3(size));
    return b.take();
}

/// A camera at `position` looking along +Z (or turned by `yawDegrees`).
inline CameraView lookingForward(glm::vec3 position, float yawDegrees = 0.0f) {
    CameraView c;
    c.position = position;
    c.rotation = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
    return c;
}

inline glm::mat4 at(glm::vec3 p, float scale = 1.0f) {
    return MeshBuilder::pose(p, glm::vec3(0), glm::vec3(scale));
}

}  // namespace ws::gfx::test
