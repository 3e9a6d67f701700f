/*
 * Supplies the driver that runs a game session without a window, and picks between it and the
 * hidden window from the options.
 */
#include "app/FrameDriver.h"

#include "app/Options.h"
#include "app/WindowedGame.h"
#include "platform/ui/Canvas.h"

namespace {

class HeadlessDriver final : public FrameDriver {
  public:
    HeadlessDriver(std::string saveDir, uint64_t seed, int width, int height)
        : saveDir_(std::move(saveDir)), seed_(seed) {
        // Without a window the screen is as large as asked (1280 x 720 by default).
        if (width > 0) ws::Canvas::setScreenSize(width, height);
        // The screen size is set before this, so the session is built with it in place.
        restart();
    }
    void frame(double realSeconds) override { game_->world().runFrame(realSeconds); }
    bool screenshot(const std::string&, std::string& error) override {
        error = "--headless draws nothing: run without --headless to take screenshots (no X server needed)";
        return false;
    }
    void restart() override {
        // References taken from game() die here. The new session gets the same save directory and
        // seed, so its random sequence starts over as well.
        game_.reset();  // one settings connection at a time
        game_ = std::make_unique<GameSession>(saveDir_, seed_);
    }

  private:
    std::string saveDir_;
    uint64_t seed_;
};

}  // namespace

std::unique_ptr<FrameDriver> FrameDriver::create(const Options& o) {
    if (o.headless) return std::make_unique<HeadlessDriver>(o.saveDir, o.seed, o.width, o.height);
    return hiddenWindowDriver(o);
}
