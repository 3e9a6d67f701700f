// A shown window draws a frame only when something on it changed: a still screen keeps
// its picture, while any moved widget, new text, moved camera or 3D item, changed light,
// resize or exposure is drawn the very frame it happens. Hidden windows draw every frame.
// Each test opens a renderer of its own (one per process at a time), so this program does
// not share the hidden renderer of the other scene tests.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessWorld.h"

namespace {

class Repaint : public ::testing::Test {
  protected:
    void TearDown() override {
        w.reset();
        renderer.reset();
        ws::RenderSettings::current() = ws::RenderSettings{};
        ws::Canvas::setScreenSize(1280, 720);
    }

    /// A 320 x 180 window (shown unless `hidden`) with a camera, a box and a menu panel
    /// with a caption. False without OpenGL.
    bool open(bool hidden = false, float idleRepaintSeconds = 3600.f) {
        ws::gfx::RendererConfig cfg;
        cfg.offscreen = hidden;
        cfg.width = 320;
        cfg.height = 180;
        cfg.vsync = false;
        cfg.idleRepaintSeconds = idleRepaintSeconds;
        renderer = ws::gfx::Renderer::create(cfg);
        if (!renderer) return false;
        ws::Canvas::setScreenSize(320, 180);
        w = std::make_unique<HeadlessWorld>();
        w->world.addSystem(std::make_unique<ws::RenderSystem>(*renderer));

        ws::GameObject& eye = w->scene->createObject("Camera");
        camera = &eye.addComponent<ws::Camera>();
        box = &w->scene->createObject("Box");
        box->transform().setPosition({0.f, 0.f, 5.f});
        auto& mesh = box->addComponent<ws::MeshRenderer>();
        mesh.setShapes({ws::box(ws::Vec3(1.f), {0, 0, 0}, {1, 0, 0, 1})});

        ws::GameObject& ui = w->scene->createObject("Canvas");
        ui.addComponent<ws::Canvas>();
        ws::GameObject& p = w->scene->createObject("Panel", &ui);
        panel = &p.addComponent<ws::Image>();
        panel->place({0.f, 0.f}, {200.f, 150.f}, {300.f, 200.f});
        panel->color = {0.f, 0.f, 1.f, 1.f};
        caption = &w->scene->createObject("Caption", &p).addComponent<ws::Text>();
        caption->stretch();
        caption->text = "PLAY";
        return true;
    }

    /// Runs one frame, shows it and tells whether it was drawn.
    bool frameDrawn() {
        w->world.runFrame(1.0 / 60.0);
        renderer->present();
        return renderer->stats().repainted;
    }

    std::unique_ptr<ws::gfx::Renderer> renderer;
    std::unique_ptr<HeadlessWorld> w;
    ws::Camera* camera = nullptr;
    ws::GameObject* box = nullptr;
    ws::Image* panel = nullptr;
    ws::Text* caption = nullptr;
};

#define OPEN_OR_SKIP(...) \
    if (!open(__VA_ARGS__)) GTEST_SKIP() << "no OpenGL context (SDL video or OpenGL unavailable)"

TEST_F(Repaint, AStillScreenIsDrawnOnceAndEveryChangeTheFrameItHappens) {
    OPEN_OR_SKIP();
    EXPECT_TRUE(frameDrawn()) << "the first frame";
    EXPECT_FALSE(frameDrawn()) << "nothing changed";
    EXPECT_FALSE(frameDrawn());
    EXPECT_EQ(renderer->stats().drawCalls, 0);

    const struct {
        const char* change;
        std::function<void()> make;
    } changes[] = {
        {"a widget moves",
         [&] {
             panel->place({0.f, 0.f}, {210.f, 150.f}, {300.f, 200.f});
         }},
        {"a widget changes colour",
         [&] {
             panel->color = {0.f, 1.f, 0.f, 1.f};
         }},
        {"a text changes", [&] { caption->text = "QUIT"; }},
        {"the camera moves",
         [&] {
             camera->transform().setPosition({0.f, 0.1f, 0.f});
         }},
        {"the camera turns",
         [&] {
             camera->transform().setEulerAngles({0.f, 2.f, 0.f});
         }},
        {"a 3D item moves",
         [&] {
             box->transform().setPosition({0.2f, 0.f, 5.f});
         }},
        {"a 3D item goes", [&] { box->setActive(false); }},
        {"the light changes",
         [&] {
             ws::RenderSettings::current().sunColor = {1.f, 0.5f, 0.5f, 1.f};
         }},
        {"the fog comes", [&] { ws::RenderSettings::current().fog = true; }},
        {"the window is resized", [&] { renderer->resize(400, 200); }},
        {"a repaint is asked for", [&] { renderer->requestRepaint(); }},
    };
    for (const auto& c : changes) {
        c.make();
        EXPECT_TRUE(frameDrawn()) << c.change;
        EXPECT_FALSE(frameDrawn()) << "after " << c.change << ", nothing changed";
    }
}

TEST_F(Repaint, AKeptFrameStillReadsBackAsItsPicture) {
    OPEN_OR_SKIP();
    camera->setEnabled(false);  // only the panel on black
    ASSERT_TRUE(frameDrawn()) << "a blue panel on screen";
    panel->color = {1.f, 0.f, 0.f, 1.f};
    w->world.runFrame(1.0 / 60.0);
    renderer->readPixels();  // a red panel drawn and read, never shown
    panel->color = {0.f, 0.f, 1.f, 1.f};
    w->world.runFrame(1.0 / 60.0);
    ASSERT_FALSE(renderer->stats().repainted) << "the same as the picture on screen";
    const ws::gfx::ImageData img = renderer->readPixels();
    const auto inside = img.at(50, 37), outside = img.at(300, 170);
    EXPECT_GT(inside.b, 200) << "the picture read is the frame's, not the last one drawn";
    EXPECT_LT(inside.r + inside.g, 40);
    EXPECT_LT(outside.r + outside.g + outside.b, 30);
}

TEST_F(Repaint, TheWindowBeingExposedOrFocusedRepaintsIt) {
    OPEN_OR_SKIP();
    for (Uint8 event : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}) {
        frameDrawn();  // the picture on screen is the current one
        ASSERT_FALSE(frameDrawn());
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        e.window.windowID = renderer->windowId();
        SDL_PushEvent(&e);  // as the window system posts it; our watch sees it on arrival
        EXPECT_TRUE(frameDrawn()) << "window event " << int(event);
        e.window.windowID = renderer->windowId() + 1;  // another window's
        SDL_PushEvent(&e);
        EXPECT_FALSE(frameDrawn()) << "another window's event " << int(event);
    }
}

TEST_F(Repaint, AnUnchangedPictureIsStillRedrawnNowAndThen) {
    OPEN_OR_SKIP(/*hidden*/ false, /*idleRepaintSeconds*/ 0.05f);
    ASSERT_TRUE(frameDrawn());
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(frameDrawn()) << "older than the safety-net interval";
}

TEST_F(Repaint, AHiddenWindowDrawsEveryFrame) {
    OPEN_OR_SKIP(/*hidden*/ true);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(frameDrawn()) << "frame " << i << ": screenshots read every frame";
}

}  // namespace
