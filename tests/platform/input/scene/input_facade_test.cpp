// The Input facade as game code sees it: injected keys and mouse read inside the frame
// hooks, for exactly the frames they belong to.

#include <gtest/gtest.h>

#include "platform/input/scene/Input.h"
#include "platform/input/scene/InputSystem.h"
#include "support/HeadlessWorld.h"

namespace ws {
namespace {

/// What one frame's update hook saw.
struct Seen {
    bool held, down, up, fire1, fire1Down, back;
};

/// Reads the facade from its update hook, as a game component would.
class Reader : public Component {
    WS_COMPONENT(Reader)
  public:
    std::vector<Seen> frames;
    void update() override {
        // The values stand in the order of Seen's fields, so a field added or moved there must be
        // matched here. Asking for both "space" and "Space" requires key names to match whatever
        // their case.
        frames.push_back({Input::key("space"), Input::keyDown("Space"), Input::keyUp("space"), Input::button("Fire1"),
                          Input::buttonDown("Fire1"), Input::backPressed()});
    }
};

struct InputWorld : HeadlessWorld {
    InputSystem& input;
    Reader& reader;
    InputWorld()
        : input(world.addSystem(std::make_unique<InputSystem>(InputSystem::Events::Injected))),
          reader(scene->createObject("Player").addComponent<Reader>()) {
        frames(1);  // the reader starts
    }
    // Runs one frame and hands back what the hook saw in it. The reference points into the
    // reader's vector, whose next push_back may reallocate, so a result that must outlive another
    // frame has to be copied.
    const Seen& frame() {
        frames(1);
        return reader.frames.back();
    }
};

TEST(InputFacade, KeysHoldAndReportPressAndReleaseInTheirOwnFrame) {
    InputWorld w;
    w.input.state().pushKeyDown("space");
    Seen s = w.frame();
    EXPECT_TRUE(s.held && s.down && !s.up);
    s = w.frame();
    EXPECT_TRUE(s.held && !s.down && !s.up) << "down is for one frame only";
    w.input.state().pushKeyUp("space");
    s = w.frame();
    EXPECT_TRUE(!s.held && !s.down && s.up);
    s = w.frame();
    EXPECT_TRUE(!s.held && !s.down && !s.up);

    // Both edges arrive before the frame runs: held shows the state after the last event, while
    // down and up each keep their edge, so a quick tap is not lost on code that looks once a
    // frame.
    w.input.state().pushKeyDown("space");  // a tap inside one frame
    w.input.state().pushKeyUp("space");
    s = w.frame();
    EXPECT_TRUE(!s.held && s.down && s.up);

    // Escape is not released here, so the second frame can only read false if back follows the
    // press and not the held key.
    w.input.state().pushKeyDown("escape");
    EXPECT_TRUE(w.frame().back);
    EXPECT_FALSE(w.frame().back) << "the pause key counts once, however long it is held";
}

TEST(InputFacade, MouseButtonsPositionAndAxes) {
    InputWorld w;
    InputState& in = w.input.state();
    // The first move gives the second a known start: from (100, 100) to (130, 80) is 30 right and
    // 20 up. At 0.1 per pixel that makes 3 and 2, with y turned round because screen y grows
    // downwards.
    in.pushMouseMove({100.f, 100.f});
    w.frame();
    in.pushMouseMove({130.f, 80.f});
    in.pushMouseButtonDown(0);
    in.pushScroll(-2.f);
    Seen s = w.frame();
    EXPECT_TRUE(s.fire1 && s.fire1Down);
    EXPECT_TRUE(Input::mouseButton(0) && Input::mouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vec2(130.f, 80.f));
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 3.f);  // 30 pixels right
    EXPECT_FLOAT_EQ(Input::axis("Mouse Y"), 2.f);  // 20 pixels up
    EXPECT_FLOAT_EQ(Input::axis("Mouse ScrollWheel"), -0.2f);
    EXPECT_FALSE(Input::mouseOverUi()) << "nothing of the UI under it";

    s = w.frame();
    EXPECT_TRUE(s.fire1 && !s.fire1Down);
    EXPECT_FLOAT_EQ(Input::axis("Mouse X"), 0.f) << "no motion this frame";
    in.pushMouseButtonUp(0);
    w.frame();
    EXPECT_TRUE(Input::mouseButtonUp(0) && Input::buttonUp("Fire1"));
    EXPECT_FALSE(Input::button("Fire1"));

    in.pushMouseButtonDown(1);
    w.frame();
    EXPECT_TRUE(Input::buttonDown("Fire2"));
}

TEST(InputFacade, AxesKeepWorkingWhileTheGameIsPaused) {
    InputWorld w;
    w.input.state().defineButton("Run", {{"left shift"}, {}});
    // With the time scale at zero, scaled time stands still, so the axis reaches 1 only if its
    // easing runs on real time.
    Time::setTimeScale(0.f);
    w.input.state().pushKeyDown("d");
    w.frames(30);  // 0.6 real seconds: the axis eases all the way
    EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 1.f);
    EXPECT_FLOAT_EQ(Input::axisRaw("Horizontal"), 1.f);
    w.input.state().pushKeyDown("left shift");
    w.frames(1);
    EXPECT_TRUE(Input::key("Left Shift"));
    EXPECT_TRUE(Input::button("Run"));
}

TEST(InputFacade, IdleWithoutAnInputSystem) {
    // No InputSystem is added, so the facade has to answer with idle values by itself.
    HeadlessWorld hw;
    EXPECT_FALSE(Input::key("w"));
    EXPECT_FLOAT_EQ(Input::axis("Horizontal"), 0.f);
    EXPECT_TRUE(Input::touches().empty());
}

}  // namespace
}  // namespace ws
