// SDL events, pushed into SDL's own queue, come out as our input state.

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/input/detail/SdlInputSource.h"

namespace ws {
namespace {

// Gives each test a fresh source and state, and helpers to push events. SDL's queue belongs to the
// process and not to the fixture, so an event pushed without a following frame() would still be
// waiting when the next pump runs.
class SdlInputSourceTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(source.init()); }
    // Pump hands the queued events to the state, and update then turns them into this frame's
    // presses, releases and movements. The other way round, an event would show one frame late.
    void frame() {
        source.pump(state);
        state.update(1.0f / 60.0f);
    }
    static void pushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
        // SDL copies the event into its queue, so a local will do; zeroing it keeps the unset
        // fields from holding stray values.
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        SDL_PushEvent(&e);
    }
    // As in SDL's own touch events, x and y are fractions of the window from 0 to 1, not pixels.
    static void pushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    SdlInputSource source;
    InputState state;
};

TEST_F(SdlInputSourceTest, KeysArriveByLowerCaseNameAndRepeatsAreIgnored) {
    pushKey(SDL_KEYDOWN, SDLK_w);
    pushKey(SDL_KEYDOWN, SDLK_LSHIFT);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    frame();
    EXPECT_TRUE(state.isKeyHeld("w"));
    EXPECT_TRUE(state.isKeyHeld("left shift"));
    EXPECT_TRUE(state.isButtonHeld("Jump"));
    EXPECT_FLOAT_EQ(state.axisRaw("Vertical"), 1.0f);

    pushKey(SDL_KEYDOWN, SDLK_w, true);
    pushKey(SDL_KEYUP, SDLK_LSHIFT);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    frame();
    EXPECT_FALSE(state.wasKeyPressed("w")) << "auto-repeat is not a new press";
    EXPECT_TRUE(state.wasKeyReleased("left shift"));
    EXPECT_TRUE(state.wasKeyPressed("escape"));
    EXPECT_TRUE(state.isKeyHeld("left"));
}

TEST_F(SdlInputSourceTest, FingersBecomePixelTouchesWithSmallIds) {
    // The window size must arrive before the fingers, since their fractions are scaled by it: 0.25
    // of 1000 and 0.5 of 500 both give 250.
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1000;
    resize.window.data2 = 500;
    SDL_PushEvent(&resize);
    frame();
    ASSERT_EQ(state.screenSize(), glm::vec2(1000, 500));

    pushFinger(SDL_FINGERDOWN, 987654321, 0.25f, 0.5f);
    pushFinger(SDL_FINGERDOWN, 123, 0.75f, 0.1f);
    frame();
    ASSERT_EQ(state.touchCount(), 2);
    // SDL's finger ids can be large numbers, so fingers get small ids in order of arrival:
    // 987654321 becomes 0 and 123 becomes 1.
    EXPECT_EQ(state.touches()[0].id, 0);
    EXPECT_EQ(state.touches()[0].position, glm::vec2(250, 250));
    EXPECT_EQ(state.touches()[1].id, 1);

    pushFinger(SDL_FINGERMOTION, 987654321, 0.3f, 0.5f);
    pushFinger(SDL_FINGERUP, 123, 0.75f, 0.1f);
    frame();
    // The finger went from 0.25 to 0.3 of a width of 1000, which is 50 pixels. The lifted finger
    // can still be found in this frame, with its phase Ended.
    EXPECT_EQ(state.findTouch(0)->delta, glm::vec2(50, 0));
    EXPECT_EQ(state.findTouch(1)->phase, TouchPhase::Ended);

    pushFinger(SDL_FINGERDOWN, 555, 0.5f, 0.5f);
    frame();
    // Id 0 is still held by the first finger, so the new one takes 1.
    EXPECT_NE(state.findTouch(1), nullptr) << "a freed id is used again";
}

TEST_F(SdlInputSourceTest, MouseButtonsWheelAndQuit) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_RIGHT;
    down.button.x = 40;
    down.button.y = 60;
    SDL_PushEvent(&down);
    SDL_Event fake = down;  // SDL's mouse made up from a finger: not ours
    fake.button.button = SDL_BUTTON_LEFT;
    fake.button.which = SDL_TOUCH_MOUSEID;
    SDL_PushEvent(&fake);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.y = 1;
    SDL_PushEvent(&wheel);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    frame();
    // SDL numbers the right button 3, while Fire2 is button 1 in InputState, so the number has to
    // be translated on the way.
    EXPECT_TRUE(state.isButtonHeld("Fire2"));
    EXPECT_FALSE(state.isButtonHeld("Fire1"));
    EXPECT_EQ(state.mousePosition(), glm::vec2(40, 60));
    EXPECT_GT(state.axis("Mouse ScrollWheel"), 0.0f);
    EXPECT_TRUE(source.quitRequested());
}

}  // namespace
}  // namespace ws
