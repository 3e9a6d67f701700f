#include "app/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "app/FrameDriver.h"
#include "app/FrameLoad.h"
#include "app/FrameTimes.h"
#include "app/GameRenderer.h"
#include "app/GameSetup.h"
#include "app/HuntingTimedemo.h"
#include "app/Options.h"
#include "app/RampageSequence.h"
#include "app/SaveFolder.h"
#include "app/TimedemoViews.h"
#include "app/ToolScenes.h"
#include "app/WindowFrames.h"
#include "content/BuildSettings.h"
#include "platform/core/Log.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scenes/DesktopUrlOpener.h"
#include "platform/ui/Canvas.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFixedFrame = 1.0 / 60.0;  // screenshots and the timedemo repeat exactly
constexpr int kScreenshotFrames = 30;
constexpr int kTimedemoFrames = 600;

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
}

/// With no display server SDL still gives OpenGL (software) through its offscreen video
/// driver; a driver the user chose stands.
void chooseVideoDriver() {
    if (std::getenv("SDL_VIDEODRIVER") == nullptr && !hasDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
}

std::unique_ptr<ws::gfx::Renderer> openWindow(bool hidden, int width, int height) {
    chooseVideoDriver();
    ws::gfx::RendererConfig cfg;
    if (width > 0) {
        cfg.width = width;
        cfg.height = height;
    }
    cfg.offscreen = hidden;
    cfg.vsync = !hidden;
    std::unique_ptr<ws::gfx::Renderer> r = ws::gfx::Renderer::create(cfg);
    if (!r) {
        std::fprintf(stderr,
                     "wildshot: could not open a window with an OpenGL 3.3 context (see the reason above); "
                     "--headless runs without one\n");
        return nullptr;
    }
    ws::log("render: ", r->driverInfo());
    return r;
}

/// The canvas follows the window (window units, where mouse and touches arrive).
void syncScreenSize(ws::gfx::Renderer& r) {
    const glm::vec2 frame(r.frameSize()), perUnit = r.pixelsPerWindowUnit();
    ws::Canvas::setScreenSize(int(frame.x / perUnit.x + 0.5f), int(frame.y / perUnit.y + 0.5f));
}

int play(const Options& o, ws::gfx::Renderer& renderer, const WindowedHooks* hooks = nullptr) {
    GameSession game(o.saveDir, o.seed, /*windowed*/ true);
    // Only a player's own window opens pages in the browser; the other modes record them.
    game.scenes().setUrlOpener(
        [open = ws::DesktopUrlOpener({build_settings::kPrivacyPolicyUrl})](const std::string& url) { open(url); });
    addGameRenderer(game.world(), renderer);
    syncScreenSize(renderer);
    if (!(hooks ? hooks->start(game) : game.openFirst(o.scene))) return 2;
    ws::World& world = game.world();
    Clock::time_point last = Clock::now();
    bool synced = true;  // the window opened with vsync
    for (int frame = 0; !world.quitRequested() && (o.frames < 0 || frame < o.frames); ++frame) {
        const Clock::time_point start = Clock::now();
        // A stall (a dragged window, a debugger) must not become one giant step.
        const double dt =
            frame == 0 ? kFixedFrame : std::min(std::chrono::duration<double>(start - last).count(), 0.25);
        last = start;
        if (hooks) hooks->beforeFrame(game, dt);
        runWindowFrame(world, renderer, dt);
        if (hooks && hooks->afterFrame(game, dt)) break;
        if (ws::InputSystem* input = ws::InputSystem::get(); input && input->state().wasKeyPressed("f11"))
            renderer.setFullscreen(!renderer.fullscreen());
        syncScreenSize(renderer);
        if (world.clock().vsync != synced) renderer.setVsync(synced = world.clock().vsync);
        // A synced window shows no more frames than its display refreshes. Where vsync is
        // not honoured (Xvfb, some drivers) nothing else holds the loop back, and play asks
        // for 1000 frames a second: pace to the display whatever the game's own target.
        // Unsynced, only the game's own target holds it back.
        const int asked = world.clock().targetFrameRate, display = renderer.refreshRate();
        const int fps = asked > 0 ? (synced ? std::min(asked, display) : asked) : (synced ? display : 0);
        if (fps > 0) std::this_thread::sleep_until(start + std::chrono::duration<double>(1.0 / fps));
    }
    if (!hooks) std::printf("%s\n", game.sceneName().c_str());
    return 0;
}

int screenshot(const Options& o, ws::gfx::Renderer& renderer) {
    GameSession game(o.saveDir, o.seed);
    addGameRenderer(game.world(), renderer);
    syncScreenSize(renderer);
    if (!game.openFirst(o.scene)) return 2;
    runWindowFrames(game.world(), renderer, o.frames < 0 ? kScreenshotFrames : std::max(o.frames, 1), kFixedFrame);
    if (!renderer.screenshot(o.screenshot)) {
        std::fprintf(stderr, "wildshot: could not write the screenshot \"%s\"\n", o.screenshot.c_str());
        return 1;
    }
    std::printf("%s\n", game.sceneName().c_str());
    return 0;
}

int timedemo(const Options& o, ws::gfx::Renderer& renderer) {
    const std::string scene = o.scene.empty() ? tool_scenes::kTimedemoScene : o.scene;
    // The hunting ground is played by the built-in hunter, as the headless timedemo plays it;
    // its coins go to a folder of the run's own unless one is given.
    const bool hunting = HuntingSequence::plays(scene);
    // The city is wrecked by the built-in brawler the same way; its score goes to the run's
    // own folder too.
    const bool rampage = RampageSequence::plays(scene);
    if (rampage) ws::Log::setEcho(false);  // every blow logs a line; the timedemo's line says what matters
    const SaveFolder saves(o.saveDir, "timedemo");
    GameSession game(hunting || rampage ? saves.path : o.saveDir, o.seed);
    addGameRenderer(game.world(), renderer);
    syncScreenSize(renderer);
    HuntingSequence sequence(o.seed);
    RampageSequence wrecking(o.seed);
    if (hunting && game.canOpen(scene)) sequence.setUp(game.world());
    if (rampage && game.canOpen(scene)) wrecking.setUp(game.world());
    if (!game.openFirst(scene)) return 2;
    const int played = hunting ? HuntingSequence::kFrames : rampage ? RampageSequence::kFrames : kTimedemoFrames;
    const int frames = o.frames < 0 ? played : std::max(o.frames, 1);
    const int warmUp = std::min(30, frames / 10);  // first frames build meshes and terrain
    FrameTimes times;
    FrameLoad load;
    TimedemoViews views;
    for (int i = 0; i < warmUp + frames && !game.world().quitRequested(); ++i) {
        if (hunting) sequence.beforeFrame(kFixedFrame);
        if (rampage) wrecking.beforeFrame(kFixedFrame);
        const Clock::time_point start = Clock::now();
        runWindowFrame(game.world(), renderer, kFixedFrame);  // waits until the frame is done: honest timing
        const double took = std::chrono::duration<double>(Clock::now() - start).count();
        if (i >= warmUp) {
            // The hidden window draws every frame, so the renderer's figures are this frame's.
            const ws::gfx::FrameStats& drawn = renderer.stats();
            times.add(took);
            load.add(drawn.drawCalls, drawn.triangles);
            if (hunting) views.add(HuntingSequence::seenThrough(game.world()), took, drawn.drawCalls, drawn.triangles);
        }
        if (hunting) sequence.afterFrame(game.world(), took);
        if (rampage) wrecking.afterFrame(game.world(), took);
    }
    const glm::ivec2 size = renderer.frameSize();
    const std::string what = hunting   ? " (" + sequence.describe() + ")"
                             : rampage ? " (" + wrecking.describe() + ")"
                                       : "";
    std::printf("timedemo %s at %dx%d (%s)%s: %s; per frame %s\n", scene.c_str(), size.x, size.y,
                renderer.driverInfo().c_str(), what.c_str(), times.summary().c_str(), load.summary().c_str());
    if (hunting) std::printf("timedemo %s views: %s\n", scene.c_str(), views.summary(true).c_str());
    return 0;
}

class HiddenWindowDriver final : public FrameDriver {
  public:
    HiddenWindowDriver(std::unique_ptr<ws::gfx::Renderer> renderer, std::string saveDir, uint64_t seed)
        : renderer_(std::move(renderer)), saveDir_(std::move(saveDir)), seed_(seed) {
        restart();
    }
    ~HiddenWindowDriver() override { game_.reset(); }  // the scene's drawing goes before the window
    void frame(double realSeconds) override { runWindowFrame(game_->world(), *renderer_, realSeconds); }
    bool screenshot(const std::string& path, std::string& error) override {
        if (renderer_->screenshot(path)) return true;
        error = "could not write the screenshot \"" + path + "\"";
        return false;
    }
    void restart() override {
        game_.reset();
        game_ = std::make_unique<GameSession>(saveDir_, seed_);
        addGameRenderer(game_->world(), *renderer_);
        syncScreenSize(*renderer_);
    }

  private:
    std::unique_ptr<ws::gfx::Renderer> renderer_;
    std::string saveDir_;
    uint64_t seed_;
};

}  // namespace

std::unique_ptr<FrameDriver> hiddenWindowDriver(const Options& o) {
    std::unique_ptr<ws::gfx::Renderer> renderer = openWindow(true, o.width, o.height);
    if (!renderer) return nullptr;
    return std::make_unique<HiddenWindowDriver>(std::move(renderer), o.saveDir, o.seed);
}

int runWindowedWith(const Options& o, const WindowedHooks& hooks) {
    if (!hasDisplay() && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        std::fprintf(stderr,
                     "wildshot: no display to open the game's window on (DISPLAY is not set); "
                     "use --headless\n");
        return 1;
    }
    std::unique_ptr<ws::gfx::Renderer> renderer = openWindow(false, o.width, o.height);
    if (!renderer) return 1;
    return play(o, *renderer, &hooks);
}

int runWindowed(const Options& o) {
    const bool hidden = !o.screenshot.empty() || o.timedemo;
    if (!hidden && o.frames < 0 && !hasDisplay() && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        std::fprintf(stderr,
                     "wildshot: no display to open the game's window on (DISPLAY is not set); "
                     "use --headless, --screenshot FILE or --timedemo\n");
        return 1;
    }
    std::unique_ptr<ws::gfx::Renderer> renderer = openWindow(hidden, o.width, o.height);
    if (!renderer) return 1;
    if (!o.screenshot.empty()) return screenshot(o, *renderer);
    if (o.timedemo) return timedemo(o, *renderer);
    return play(o, *renderer);
}
