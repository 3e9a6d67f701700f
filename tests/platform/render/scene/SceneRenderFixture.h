#pragma once
// A headless world drawn by the RenderSystem into a small offscreen frame, and helpers to
// read the picture back. The renderer is opened once per test program (~100 ms) and
// shared; without OpenGL every test skips.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "support/HeadlessWorld.h"
#include "support/OffscreenRenderer.h"

namespace scene_render_test {

/// The shared offscreen renderer (320 x 180), or null without OpenGL.
inline ws::gfx::Renderer* sharedRenderer() {
    return sharedOffscreenRenderer(320, 180);
}

struct RGB {
    int r, g, b;
};
inline RGB rgb(const ws::gfx::ImageData& img, int x, int y) {
    const auto p = img.at(x, y);
    return {p.r, p.g, p.b};
}
inline bool isRed(RGB p) {
    return p.r > 150 && p.g < 80 && p.b < 80;
}
inline bool isGreen(RGB p) {
    return p.g > 150 && p.r < 80 && p.b < 80;
}
inline bool isBlue(RGB p) {
    return p.b > 150 && p.r < 80 && p.g < 80;
}
inline bool isBlack(RGB p) {
    return p.r < 20 && p.g < 20 && p.b < 20;
}
inline int brightness(RGB p) {
    return p.r + p.g + p.b;
}

inline size_t distinctColors(const ws::gfx::ImageData& img) {
    std::set<uint32_t> colors;
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4)
        colors.insert(img.pixels[i] | (img.pixels[i + 1] << 8) | (img.pixels[i + 2] << 16));
    return colors.size();
}

/// A world with a RenderSystem on the shared renderer; skips without OpenGL.
class SceneRenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        renderer = sharedRenderer();
        if (renderer == nullptr)
            GTEST_SKIP() << "no OpenGL context (SDL video or OpenGL unavailable): drawing not tested";
        ws::Canvas::setScreenSize(320, 180);
        w = std::make_unique<HeadlessWorld>();
        system = &w->world.addSystem(std::make_unique<ws::RenderSystem>(*renderer, sprites()));
    }
    void TearDown() override {
        w.reset();
        ws::Canvas::setScreenSize(1280, 720);
    }
    /// The sprites handed to the RenderSystem (none by default).
    virtual ws::SpriteLibrary sprites() const { return {}; }
    ws::Scene& scene() { return *w->scene; }
    /// A camera at `at` looking along +Z that clears to black.
    ws::Camera& camera(const ws::Vec3& at = {0.f, 0.f, 0.f}, const char* name = "Camera") {
        ws::GameObject& o = scene().createObject(name);
        o.transform().setPosition(at);
        ws::Camera& c = o.addComponent<ws::Camera>();
        c.clear = ws::CameraClear::SolidColor;
        c.backgroundColor = {0.f, 0.f, 0.f, 1.f};
        return c;
    }
    /// Runs one frame and reads the picture it drew.
    ws::gfx::ImageData frame() {
        w->frames(1);
        return renderer->readPixels();
    }

    ws::gfx::Renderer* renderer = nullptr;
    std::unique_ptr<HeadlessWorld> w;
    ws::RenderSystem* system = nullptr;
};

}  // namespace scene_render_test
