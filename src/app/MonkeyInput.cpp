/*
 * Turns a random stream into player input, one frame per next() call. Each call may begin a
 * gesture or a spell of rest, may slip in an extreme value, then moves the gestures under way on
 * and draws how long the frame lasts. start() queues the press and files the gesture in gestures_;
 * step() queues the moves and the release, then drops it. Every choice draws from the single
 * state_, so adding or removing one draw changes all later input for a given seed.
 */
#include "app/MonkeyInput.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/FrameDriver.h"
#include "platform/core/Scene.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenWidgets.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Keys a player reaches for in menus and in play.
constexpr const char* kKeys[] = {"w",     "a",      "s",      "d",   "up", "down",       "left",      "right",
                                 "space", "escape", "return", "tab", "r",  "q",          "z",         "x",
                                 "c",     "v",      "e",      "f",   "g",  "left shift", "left ctrl", "1"};

ws::InputState& input(FrameDriver& d) {
    return d.game().world().system<ws::InputSystem>()->state();
}

}  // namespace

uint64_t MonkeyInput::bits() {
    // splitmix64: small, fast, and the same on every standard library
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

float MonkeyInput::uniform(float lo, float hi) {
    // The top 24 bits fit a float exactly, so the fraction runs from 0 to 16777215/16777216 and
    // never reaches 1. That makes chance(1) always true and chance(0) always false.
    return lo + (hi - lo) * float(bits() >> 40) / float(1ull << 24);
}

double MonkeyInput::next(FrameDriver& driver) {
    // Rest only stops new gestures: those already held still advance in step(), and hostile() may
    // still fire.
    if (idle_ > 0) {
        --idle_;  // the player put the phone down for a moment
    } else if (chance(0.004f)) {
        // 30 to 329 further frames without a new gesture.
        idle_ = 30 + below(300);
    } else if (gestures_.size() < 3 && chance(0.35f)) {
        start(driver);
    }
    if (chance(0.02f)) hostile(driver);
    step(driver);

    // A single roll picks the duration: 90% regular frames, 5% up to 0.1 s, 2% of zero length, 2%
    // up to 1 s and 1% up to 5 s. A roll of 0.96, for instance, gives 0.
    const float roll = uniform(0.f, 1.f);
    if (roll < 0.90f) return kFrame;
    if (roll < 0.95f) return uniform(0.f, 0.1f);
    if (roll < 0.97f) return 0.0;
    if (roll < 0.99f) return uniform(0.f, 1.f);
    return uniform(0.f, 5.f);
}

void MonkeyInput::start(FrameDriver& driver) {
    const ws::Vec2 screen = ws::screen_widgets::toScreen(ws::Canvas::canvasSize());
    auto anywhere = [&] { return ws::Vec2(uniform(0.f, screen.x), uniform(0.f, screen.y)); };
    Gesture g;
    // 45% taps on buttons, 10% taps anywhere, 15% drags, 15% keys, 11% mouse motion and 4% wheel;
    // the last two are one-off events and never enter gestures_.
    const float roll = uniform(0.f, 1.f);
    if (roll < 0.45f) {
        // A tap on something shown: most of the game is reached through its buttons.
        const std::vector<ws::ScreenButton> buttons = ws::screen_widgets::buttons(*driver.game().world().scene());
        // The empty case must be caught first, because below(0) would divide by zero.
        g.from = g.to = buttons.empty()
                            ? anywhere()
                            : ws::screen_widgets::toScreen(buttons[size_t(below(int(buttons.size())))].rect.center());
        g.kind = chance(0.5f) ? Gesture::Kind::Mouse : Gesture::Kind::Finger;
        g.frames = 1 + below(6);
    } else if (roll < 0.55f) {
        g.from = g.to = anywhere();
        g.kind = chance(0.5f) ? Gesture::Kind::Mouse : Gesture::Kind::Finger;
        g.frames = 1 + below(10);
    } else if (roll < 0.70f) {
        // A thumb on a stick (lower left) or a look drag anywhere.
        g.kind = Gesture::Kind::Finger;
        g.from =
            chance(0.5f) ? ws::Vec2(uniform(0.f, screen.x * 0.35f), uniform(screen.y * 0.5f, screen.y)) : anywhere();
        g.to = g.from + ws::Vec2(uniform(-300.f, 300.f), uniform(-300.f, 300.f));
        g.frames = 5 + below(60);
    } else if (roll < 0.85f) {
        g.kind = Gesture::Kind::Key;
        g.key = kKeys[below(int(std::size(kKeys)))];
        g.frames = 1 + below(40);
    } else if (roll < 0.96f) {
        ws::InputState& in = input(driver);
        in.pushMouseMotion(anywhere(), {uniform(-200.f, 200.f), uniform(-200.f, 200.f)});
        return;
    } else {
        input(driver).pushScroll(float(below(7) - 3));
        return;
    }
    if (g.kind == Gesture::Kind::Finger) g.finger = nextFinger_++ % 5;
    // Key names are compared by address, which works because each one comes from kKeys.
    for (const Gesture& other : gestures_)
        if ((other.kind == g.kind && g.kind != Gesture::Kind::Key &&
             (g.kind == Gesture::Kind::Mouse || other.finger == g.finger)) ||
            (g.kind == Gesture::Kind::Key && other.key == g.key))
            return;  // that hand is busy
    ws::InputState& in = input(driver);
    switch (g.kind) {
        case Gesture::Kind::Mouse:
            in.pushMouseMove(g.from);
            in.pushMouseButtonDown(chance(0.85f) ? 0 : 1 + below(2));
            break;
        case Gesture::Kind::Finger:
            in.pushTouchDown(g.finger, g.from);
            break;
        case Gesture::Kind::Key:
            in.pushKeyDown(g.key);
            break;
    }
    gestures_.push_back(g);
}

void MonkeyInput::step(FrameDriver& driver) {
    ws::InputState& in = input(driver);
    for (Gesture& g : gestures_) {
        ++g.done;
        // frames is at least 1, so this never divides by zero. With frames 5 and done 2 the point
        // lies 40% of the way.
        const ws::Vec2 at = g.from + (g.to - g.from) * std::min(1.f, float(g.done) / float(g.frames));
        const bool last = g.done >= g.frames;
        switch (g.kind) {
            case Gesture::Kind::Mouse:
                if (g.to != g.from) in.pushMouseMove(at);
                // The gesture does not record which button it pressed, so all three are released.
                if (last)
                    for (int b = 0; b < 3; ++b) in.pushMouseButtonUp(b);
                break;
            case Gesture::Kind::Finger:
                if (!last)
                    in.pushTouchMove(g.finger, at);
                else if (chance(0.05f))
                    in.pushTouchCancel(g.finger);
                else
                    in.pushTouchUp(g.finger, at);
                break;
            case Gesture::Kind::Key:
                if (last) in.pushKeyUp(g.key);
                break;
        }
    }
    // Erased after the loop, as removing entries inside it would invalidate the iteration.
    std::erase_if(gestures_, [](const Gesture& g) { return g.done >= g.frames; });
}

void MonkeyInput::hostile(FrameDriver& driver) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float values[] = {nan, inf, -inf, 1e30f, -1e30f, -1.f, -5000.f, 1e7f, 0.f};
    auto any = [&] { return values[below(int(std::size(values)))]; };
    ws::InputState& in = input(driver);
    switch (below(6)) {
        case 0:
            in.pushMouseMotion({any(), any()}, {any(), any()});
            break;
        case 1:
            in.pushMouseMove({any(), any()});
            break;
        case 2:
            in.pushScroll(any());
            break;
        case 3:
            // Finger 7 lies outside the 0 to 4 that gestures use, so this press and release cannot
            // end a held gesture's touch.
            in.pushTouchDown(7, {any(), any()});
            in.pushTouchUp(7, {any(), any()});
            break;
        case 4:
            in.pushResize({any(), any()});
            break;
        case 5:
            // These are the gestures' own finger numbers, so the odd position may reach a touch
            // that is held or a finger that is not down.
            in.pushTouchMove(below(5), {any(), any()});
            break;
    }
}
