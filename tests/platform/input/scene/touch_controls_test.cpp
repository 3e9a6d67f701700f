// Fingers on a headless screen: on-screen sticks and buttons declared by scene content,
// UI buttons pressed by touch and mouse, and several fingers at once.

#include <gtest/gtest.h>

#include <functional>

#include "platform/input/scene/Input.h"
#include "platform/input/scene/InputSystem.h"
#include "platform/input/scene/TouchButton.h"
#include "platform/input/scene/TouchInput.h"
#include "platform/input/scene/TouchJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/HeadlessWorld.h"

namespace ws {
namespace {

/// The receiver of a UI button's operation.
class Counter : public Component {
    WS_COMPONENT(Counter)
    WS_OPERATIONS
  public:
    int taps = 0;
    void Tap() { ++taps; }
};
// The name registered here is the one the tests pass to bind, so the two must match.
WS_DEFINE_OPERATIONS(Counter, t.add("Tap", &Counter::Tap);)

/// A headless world with input and a HUD: a move stick bottom-left (canvas rectangle
/// 50..350 x 370..670 on a 1280 x 720 screen) and a fire button bottom-right
/// (1050..1210 x 490..650).
struct TouchWorld : HeadlessWorld {
    InputSystem& input;
    GameObject& hud;
    TouchJoystick* stick = nullptr;
    TouchButton* fire = nullptr;

    TouchWorld()
        : input(world.addSystem(std::make_unique<InputSystem>(InputSystem::Events::Injected))),
          hud(scene->createObject("HUD")) {
        // The screen size belongs to Canvas as a whole and not to this world, so it is set before
        // the widgets are placed and put back in the destructor.
        Canvas::setScreenSize(1280, 720);
        hud.addComponent<Canvas>();
        stick = &scene->createObject("MoveJoystick", &hud).addComponent<TouchJoystick>();
        // Anchored to the bottom-left corner: (0, 720) plus (200, -200) puts the centre at (200,
        // 520). The 300 square is where a finger may land; the radius of 70 is how far it travels
        // for full deflection.
        stick->place({0.f, 1.f}, {200.f, -200.f}, {300.f, 300.f});
        stick->radius = 70.f;
        fire = &scene->createObject("FireBtn", &hud).addComponent<TouchButton>();
        fire->buttonName = "Fire1";
        // The same from the bottom-right corner: (1280, 720) less 150 each way is (1130, 570), the
        // point the tests press.
        fire->place({1.f, 1.f}, {-150.f, -150.f}, {160.f, 160.f});
        frames(1);
    }
    // A test that pushes a resize changes the shared size, which would otherwise outlive the world
    // and reach tests that set none of their own.
    ~TouchWorld() { Canvas::setScreenSize(1280, 720); }

    InputState& in() { return input.state(); }
    /// Centre of a widget's child image, in canvas units.
    static Vec2 centreOf(Widget& w, const char* child) {
        // The child must exist and carry an Image; neither lookup is checked.
        return w.transform().find(child)->gameObject().getComponent<Image>()->rect().center();
    }
};

TEST(TouchControls, DraggingInsideAStickMovesItsAxes) {
    TouchWorld w;
    // This is the stick's very centre, so the finger is taken while the axis still reads 0.
    w.in().pushTouchDown(0, {200.f, 520.f});
    w.frames(1);
    EXPECT_TRUE(w.stick->active());
    EXPECT_FLOAT_EQ(TouchInput::axis("Horizontal"), 0.f);
    EXPECT_TRUE(w.input.freeTouches().empty()) << "the stick's finger is not a free-look drag";

    w.in().pushTouchMove(0, {270.f, 520.f});  // one radius to the right
    w.frames(1);
    EXPECT_NEAR(TouchInput::axis("Horizontal"), 1.f, 1e-5);
    EXPECT_NEAR(TouchInput::axis("Vertical"), 0.f, 1e-5);
    EXPECT_NEAR(w.stick->value().x, 1.f, 1e-5);

    // 35 of 70 units is a deflection of 0.5. The first 0.1 is dead and the rest is stretched to
    // fill 0..1, so the axis reads 0.4 / 0.9, about 0.444, and rises from 0 without a jump.
    w.in().pushTouchMove(0, {200.f, 485.f});  // half a radius up
    w.frames(1);
    EXPECT_NEAR(TouchInput::axis("Vertical"), (0.5f - 0.1f) / 0.9f, 1e-4) << "up is positive, past the dead zone";
    EXPECT_NEAR(TouchInput::axis("Horizontal"), 0.f, 1e-5);
    const Vec2 knob = TouchWorld::centreOf(*w.stick, "Knob");
    EXPECT_NEAR(knob.x, 200.f, 1e-3);
    EXPECT_NEAR(knob.y, 485.f, 1e-3) << "the knob image follows the finger";
    EXPECT_EQ(TouchWorld::centreOf(*w.stick, "Base"), Vec2(200.f, 520.f));

    // From the centre this is 700 right and 420 up, about 816 long. Cut to length 1, its x part is
    // about 0.857, hence the bound of 0.8.
    w.in().pushTouchMove(0, {900.f, 100.f});  // far outside: still this stick's finger
    w.frames(1);
    EXPECT_GT(TouchInput::axis("Horizontal"), 0.8f);

    w.in().pushTouchUp(0, {900.f, 100.f});
    w.frames(1);
    EXPECT_FLOAT_EQ(TouchInput::axis("Horizontal"), 0.f);
    EXPECT_FALSE(w.stick->active());

    w.in().pushTouchDown(1, {640.f, 200.f});  // outside every control
    w.frames(1);
    ASSERT_EQ(w.input.freeTouches().size(), 1u);
    EXPECT_EQ(Input::freeTouches()[0].id, 1);
    EXPECT_FLOAT_EQ(TouchInput::axis("Horizontal"), 0.f);
}

TEST(TouchControls, KeysAndSticksAddUp) {
    TouchWorld w;
    w.in().pushKeyDown("a");
    // Thirty frames give the key's axis time to ease all the way to -1, so that the stick's +1
    // cancels it.
    w.frames(30);
    EXPECT_FLOAT_EQ(TouchInput::axis("Horizontal"), -1.f);
    w.in().pushTouchDown(0, {200.f, 520.f});
    w.in().pushTouchMove(0, {270.f, 520.f});
    w.frames(1);
    EXPECT_NEAR(TouchInput::axis("Horizontal"), 0.f, 1e-5);
    w.in().pushKeyDown("space");
    w.frames(1);
    EXPECT_TRUE(TouchInput::button("Jump") && TouchInput::buttonDown("Jump")) << "a key stands in for a button";
}

TEST(TouchControls, TwoFingersStickAndFireButtonAtOnce) {
    TouchWorld w;
    w.in().pushTouchDown(0, {200.f, 520.f});
    w.in().pushTouchDown(1, {1130.f, 570.f});
    w.frames(1);
    EXPECT_TRUE(TouchInput::buttonDown("Fire1"));
    EXPECT_TRUE(TouchInput::button("Fire1"));
    EXPECT_TRUE(w.fire->held());
    // The pointer is kept for the whole test, so the face must be recoloured in place and not
    // rebuilt when a press starts or ends.
    const Image* face = w.fire->gameObject().transform().find("Face")->gameObject().getComponent<Image>();
    EXPECT_EQ(face->color, w.fire->pressedColor) << "a held button looks pressed";

    w.in().pushTouchMove(0, {270.f, 520.f});
    w.in().pushTouchMove(1, {1140.f, 575.f});
    w.frames(1);
    EXPECT_NEAR(TouchInput::axis("Horizontal"), 1.f, 1e-5);
    EXPECT_TRUE(TouchInput::button("Fire1"));
    EXPECT_FALSE(TouchInput::buttonDown("Fire1")) << "pressed only in the frame it went down";

    w.in().pushTouchUp(1, {1140.f, 575.f});
    w.frames(1);
    EXPECT_TRUE(TouchInput::buttonUp("Fire1"));
    EXPECT_FALSE(TouchInput::button("Fire1"));
    EXPECT_EQ(face->color, w.fire->color);
    EXPECT_NEAR(TouchInput::axis("Horizontal"), 1.f, 1e-5) << "the other finger still holds the stick";

    w.in().pushTouchUp(0, {270.f, 520.f});
    w.frames(1);
    EXPECT_FLOAT_EQ(TouchInput::axis("Horizontal"), 0.f);
    EXPECT_FALSE(TouchInput::buttonUp("Fire1"));
}

struct Screen {
    int width, height;
};

TEST(TouchControls, ControlsKeepTheirCornersOnAnyScreen) {
    const Screen screens[] = {{1280, 720}, {1920, 1080}, {2400, 1080}, {1024, 768}, {2960, 1440}};
    for (const Screen& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.width << " x " << screen.height);
        TouchWorld w;
        w.in().pushResize({float(screen.width), float(screen.height)});  // what the window reports
        w.frames(1);
        // The pixel points below hold only once the canvas has taken the new size, so the test
        // stops here if it has not.
        ASSERT_EQ(Canvas::screenSize(), Vec2(float(screen.width), float(screen.height)));
        // The canvas scales by height alone: at 1920 x 1080 s is 1.5, so the fire button's centre
        // is 225 pixels from the right and bottom, at (1695, 855), and the stick's is at (300,
        // 780).
        const float s = float(screen.height) / 720.f;
        const Vec2 firePx{screen.width - 150.f * s, screen.height - 150.f * s};
        const Vec2 stickPx{200.f * s, screen.height - 200.f * s};
        w.in().pushTouchDown(0, stickPx);
        w.in().pushTouchDown(1, firePx);
        w.frames(1);
        EXPECT_TRUE(TouchInput::buttonDown("Fire1"));
        // One radius to the left in pixels, 105 when s is 1.5. In canvas units that is still 70,
        // so the knob stands at 200 - 70 = 130 on each screen.
        w.in().pushTouchMove(0, stickPx + Vec2(-70.f * s, 0.f));  // the travel grows with the screen
        w.frames(1);
        EXPECT_NEAR(TouchInput::axis("Horizontal"), -1.f, 1e-4);
        EXPECT_NEAR(TouchWorld::centreOf(*w.stick, "Knob").x, 130.f, 1e-2) << "drawn where the finger is";
    }
}

TEST(TouchControls, HiddenControlsLetGoAndPassFingersThrough) {
    TouchWorld w;
    w.in().pushTouchDown(0, {200.f, 520.f});
    w.in().pushTouchMove(0, {270.f, 520.f});
    w.frames(1);
    ASSERT_NEAR(TouchInput::axis("Horizontal"), 1.f, 1e-5);

    // Finger 0 is still down, so the axis falls to 0 because the hidden stick lets go, not because
    // of a release.
    w.stick->gameObject().setActive(false);  // what a HUD does during a cut-scene
    w.frames(1);
    EXPECT_FLOAT_EQ(TouchInput::axis("Horizontal"), 0.f);
    // The point is inside the stick's rectangle, yet the finger goes through. The count of 2
    // includes finger 0, which became free when the stick was hidden.
    w.in().pushTouchDown(1, {100.f, 600.f});
    w.frames(1);
    EXPECT_EQ(w.input.freeTouches().size(), 2u) << "a hidden stick takes no finger";

    w.stick->gameObject().setActive(true);
    w.in().pushTouchDown(2, {300.f, 400.f});
    w.frames(1);
    EXPECT_TRUE(w.stick->active());

    w.fire->setEnabled(false);  // the component off, its object still shown
    w.frames(1);
    EXPECT_FALSE(w.fire->gameObject().transform().find("Face")->gameObject().activeSelf()) << "its picture goes too";
    w.in().pushTouchDown(3, {1130.f, 570.f});
    w.frames(1);
    EXPECT_FALSE(TouchInput::button("Fire1"));

    // This switch covers the controls as a whole: finger 2 is still down on an active stick, which
    // has to let go all the same.
    TouchInput::setEnabled(false);  // a pause menu
    w.frames(1);
    EXPECT_FALSE(w.stick->active());
}

TEST(TouchControls, TemplateCopiesOfAControlWorkOnTheirOwn) {
    TouchWorld w;
    // The template is set up in full before it is copied, and the copy is what hangs under the
    // HUD's canvas, centred at (640, 100).
    GameObject& tpl = w.scene->createTemplate("JumpBtn");
    TouchButton& b = tpl.addComponent<TouchButton>();
    b.buttonName = "Jump";
    b.label = "JUMP";
    b.place({0.5f, 0.f}, {0.f, 100.f}, {120.f, 120.f});
    GameObject& copy = w.scene->instantiate(tpl, &w.hud);
    w.frames(1);
    // More than two children would mean that the copy had built a face and label beside ones it
    // already had.
    EXPECT_EQ(copy.transform().childCount(), 2u) << "one face and one label";
    w.in().pushTouchDown(0, {640.f, 100.f});
    w.frames(1);
    EXPECT_TRUE(TouchInput::buttonDown("Jump"));
}

/// A small menu: a UI button over the middle of the screen bound to Counter.Tap, and
/// an on-screen fire button underneath it.
struct MenuWorld : TouchWorld {
    Counter& counter;
    Button& button;
    // The base is built first, so hud and fire are ready here. The button covers 540..740 x
    // 310..410 and the fire control 440..840 x 210..510 around it, so a press on the button is
    // also inside the control.
    MenuWorld()
        : counter(scene->createObject("Menu").addComponent<Counter>()),
          button(scene->createObject("PlayButton", &hud).addComponent<Button>()) {
        button.place({0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f});
        button.bind(counter.gameObject(), "Tap");
        fire->place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 300.f});
        frames(1);
    }
};

TEST(UiTouches, ATapOnAButtonCallsItsOperation) {
    MenuWorld w;
    w.in().pushTouchDown(0, {640.f, 360.f});
    w.frames(1);
    EXPECT_TRUE(w.button.pressed()) << "press feedback while the finger is down";
    EXPECT_EQ(w.counter.taps, 0) << "a click happens on release";
    EXPECT_TRUE(w.input.uiOwnsTouch(0));
    EXPECT_FALSE(TouchInput::button("Fire1")) << "the widget on top takes the finger, not the control below";
    EXPECT_TRUE(w.input.freeTouches().empty());
    w.in().pushTouchUp(0, {645.f, 362.f});
    w.frames(1);
    EXPECT_EQ(w.counter.taps, 1);
    EXPECT_FALSE(w.button.pressed());

    // Neither event gets a frame of its own, so the click has to come from the events in their
    // order and not from the state at the end of the frame.
    w.in().pushTouchDown(1, {640.f, 360.f});  // down and up within one frame
    w.in().pushTouchUp(1, {640.f, 360.f});
    w.frames(1);
    EXPECT_EQ(w.counter.taps, 2);

    w.in().pushTouchDown(2, {640.f, 360.f});  // slides off before lifting: no click
    w.frames(1);
    w.in().pushTouchMove(2, {100.f, 100.f});
    w.in().pushTouchUp(2, {100.f, 100.f});
    w.frames(1);
    EXPECT_EQ(w.counter.taps, 2);

    w.in().pushTouchDown(3, {640.f, 360.f});  // taken away by the system: no click
    w.frames(1);
    // A cancel ends the touch but must drop the press with it: the button looks let go and the
    // count stays.
    w.in().pushTouchCancel(3);
    w.frames(1);
    EXPECT_EQ(w.counter.taps, 2);
    EXPECT_FALSE(w.button.pressed());

    w.button.interactable = false;
    w.in().pushTouchDown(4, {640.f, 360.f});
    w.in().pushTouchUp(4, {640.f, 360.f});
    w.frames(1);
    EXPECT_EQ(w.counter.taps, 2) << "a button that is not interactable ignores taps";
}

TEST(UiTouches, AMouseClickPressesTheButtonWithoutFiring) {
    MenuWorld w;
    w.in().pushMouseMove({640.f, 360.f});
    w.in().pushMouseButtonDown(0);
    w.frames(1);
    EXPECT_TRUE(w.button.pressed());
    // The mouse button itself still reports the press; it is the named Fire1 that is withheld
    // while the UI has the click. Its release is withheld too, so the game sees no up without a
    // down.
    EXPECT_TRUE(Input::mouseButton(0));
    EXPECT_TRUE(Input::mouseOverUi());
    EXPECT_FALSE(Input::buttonDown("Fire1")) << "clicking a menu button does not also shoot";
    EXPECT_FALSE(TouchInput::button("Fire1"));
    w.in().pushMouseButtonUp(0);
    w.frames(1);
    EXPECT_EQ(w.counter.taps, 1);
    EXPECT_FALSE(Input::buttonUp("Fire1"));

    // Off the stick at 50..350 x 370..670 and off the fire control, so Fire1 answers to the mouse
    // again.
    w.in().pushMouseMove({100.f, 100.f});  // away from every widget and control
    w.in().pushMouseButtonDown(0);
    w.frames(1);
    EXPECT_TRUE(Input::buttonDown("Fire1"));
    EXPECT_FALSE(Input::mouseOverUi());
}

/// What lies over or under the menu's button, and whether a tap at its centre still presses
/// it. Pictures, rims and captions are drawn but take no presses; a raycast-target panel
/// drawn on top (a modal dialog's backing) blocks the button and the control beneath.
struct Layering {
    const char* what;
    // Runs on a finished MenuWorld; the test lets one frame pass after it before pressing.
    std::function<void(MenuWorld&)> add;
    bool reachesButton;
};

Image& picture(MenuWorld& w, const char* name, GameObject& parent, bool raycast) {
    Image& img = w.scene->createObject(name, &parent).addComponent<Image>();
    img.stretch();
    img.raycastTarget = raycast;
    return img;
}

// Makes a canvas at the top of the scene, a rival to the HUD's, so that sortOrder decides which of
// the two is on top.
GameObject& canvas(MenuWorld& w, const char* name, int sortOrder) {
    GameObject& o = w.scene->createObject(name);
    o.addComponent<Canvas>().sortOrder = sortOrder;
    return o;
}

const Layering kLayerings[] = {
    {"a rim image first on the button's own object",
     [](MenuWorld& w) {
         // As the menus build theirs: the rim image comes before the button component.
         GameObject& o = w.scene->createObject("Rimmed", &w.hud);
         o.addComponent<Image>().place({0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f});
         o.addComponent<Button>().place({0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f});
         o.getComponent<Button>()->bind(w.counter.gameObject(), "Tap");
         // The new button shares the old one's place and counter; with the old one switched off, a
         // counted tap can only come from the rimmed one.
         w.button.gameObject().setActive(false);
     },
     true},
    {"its caption and face",
     [](MenuWorld& w) {
         // Both are children of the button and so drawn over it; the press still has to find the
         // button behind them.
         picture(w, "Face", w.button.gameObject(), false);
         w.scene->createObject("Label", &w.button.gameObject()).addComponent<Text>().text = "PLAY";
     },
     true},
    {"a picture drawn over it", [](MenuWorld& w) { picture(w, "Vignette", w.hud, false); }, true},
    {"a modal panel drawn over it", [](MenuWorld& w) { picture(w, "Dialog", w.hud, true); }, false},
    {"a modal panel on a canvas sorted above", [](MenuWorld& w) { picture(w, "Dialog", canvas(w, "Popup", 1), true); },
     false},
    {"a modal panel on a canvas made later but sorted below",
     [](MenuWorld& w) { picture(w, "Dialog", canvas(w, "Popup", -1), true); }, true},
    {"a panel on no canvas (never drawn)",
     [](MenuWorld& w) {
         picture(w, "Stray", w.scene->createObject("Loose"), true).place({0.5f, 0.5f}, {}, {900.f, 900.f});
     },
     true},
    {"a panel on a switched-off canvas",
     [](MenuWorld& w) {
         // Order 5 would put this canvas above the HUD, so the tap gets through only because the
         // canvas is disabled.
         GameObject& off = canvas(w, "Off", 5);
         off.getComponent<Canvas>()->setEnabled(false);
         picture(w, "Dialog", off, true);
     },
     true},
};

TEST(UiTouches, APressReachesWhatIsDrawnOnTopAndTakesPresses) {
    for (const Layering& l : kLayerings) {
        for (const bool mouse : {false, true}) {
            // Each case and each pointer gets a fresh world, since add changes the scene and the
            // counter must start at 0.
            MenuWorld w;
            l.add(w);
            w.frames(1);
            if (mouse) {
                w.in().pushMouseMove({640.f, 360.f});
                w.in().pushMouseButtonDown(0);
            } else {
                w.in().pushTouchDown(0, {640.f, 360.f});
            }
            w.frames(1);
            // Checked while the press is still down; after the release Fire1 would read false in
            // any case.
            EXPECT_FALSE(TouchInput::button("Fire1")) << l.what << ": the control beneath never gets the press";
            if (mouse)
                w.in().pushMouseButtonUp(0);
            else
                w.in().pushTouchUp(0, {640.f, 360.f});
            w.frames(1);
            EXPECT_EQ(w.counter.taps, l.reachesButton ? 1 : 0) << l.what << (mouse ? " (mouse)" : " (finger)");
        }
    }
}

}  // namespace
}  // namespace ws
