// Menus by keyboard: the focus over the buttons a press could reach, moved by Tab and the
// arrows, pressed by Enter and Space, Escape for the way back, all through the input state.

#include <gtest/gtest.h>

#include "platform/input/scene/InputSystem.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/HeadlessWorld.h"

namespace ws {
namespace {

/// A 3 x 2 grid of buttons on a 1280 x 720 canvas:
///   A B C    (y 200)
///   D   F    (y 450; F a little lower, still the same row)
struct MenuWorld : HeadlessWorld {
    InputSystem& input;
    GameObject& ui;
    FiredBindings fired;

    MenuWorld()
        : input(world.addSystem(std::make_unique<InputSystem>(InputSystem::Events::Injected))),
          ui(scene->createObject("Canvas")) {
        ui.addComponent<Canvas>();
        button(ui, "A", {340.f, 200.f});
        button(ui, "B", {640.f, 200.f});
        button(ui, "C", {940.f, 200.f});
        button(ui, "D", {340.f, 450.f});
        button(ui, "F", {940.f, 470.f});
        frames(1);
    }
    // Centres a 200 x 80 button on the given point, so A covers 240..440 x 160..240. Presses are
    // counted in fired by the pressed button's path, not by any effect of the bound operation.
    Button& button(GameObject& parent, const std::string& name, const Vec2& at) {
        GameObject& o = scene->createObject(name, &parent);
        Button& b = o.addComponent<Button>();
        b.place({0.f, 0.f}, at, {200.f, 80.f});
        b.bind(parent, "Nothing");
        return b;
    }
    // One frame sees the key go down and the next sees it go up, so each call is a complete stroke
    // and the following call is a new press. A test that needs a key held, or two keys in one
    // frame, pushes the events itself.
    void key(const std::string& name) {
        input.state().pushKeyDown(name);
        frames(1);
        input.state().pushKeyUp(name);
        frames(1);
    }
    std::string focus() const {
        const GameObject* o = input.menuNavigator().focused();
        return o ? o->name() : "";
    }
    int presses(const std::string& path) const { return fired.countFrom(path); }
    int presses() const { return int(fired.list().size()); }
};

TEST(MenuNavigator, NothingIsFocusedUntilAMenuKeyAndThatKeyOnlyShowsTheFocus) {
    MenuWorld w;
    EXPECT_EQ(w.focus(), "");
    for (const auto& c : w.ui.transform().children()) EXPECT_FALSE(c->gameObject().getComponent<Button>()->focused());
    w.key("return");
    EXPECT_EQ(w.focus(), "A") << "the first key lands on the first button in reading order";
    EXPECT_TRUE(w.scene->find("Canvas/A")->getComponent<Button>()->focused());
    EXPECT_EQ(w.presses(), 0) << "the key that showed the focus pressed nothing";
}

TEST(MenuNavigator, TabStepsInReadingOrderAndShiftTabBackWrappingRound) {
    MenuWorld w;
    w.key("tab");
    std::string seen = w.focus();
    // The first Tab only showed the focus on A; five more steps give B, C, D, F and then A again.
    for (int i = 0; i < 5; ++i) {
        w.key("tab");
        seen += w.focus();
    }
    EXPECT_EQ(seen, "ABCDFA");
    // Shift stays down across both strokes, as key() releases only the key it was given. From A
    // the way back wraps to F, then goes to D.
    w.input.state().pushKeyDown("left shift");
    w.key("tab");
    EXPECT_EQ(w.focus(), "F");
    w.key("tab");
    EXPECT_EQ(w.focus(), "D");
    w.input.state().pushKeyUp("left shift");
    EXPECT_EQ(w.presses(), 0);
}

TEST(MenuNavigator, ArrowsGoToTheNearestButtonThatWayAndStayAtTheEdge) {
    struct Case {
        const char* from;
        const char* key;
        const char* to;
    };
    // B down is the close call: D and F both lie 300 to the side, but D is 250 below and F 270, so
    // D is nearer. Left from F reaches D although D sits 20 higher.
    const Case cases[] = {
        {"A", "right", "B"}, {"B", "right", "C"}, {"C", "right", "C"}, {"A", "down", "D"},
        {"B", "down", "D"},  {"C", "down", "F"},  {"F", "left", "D"},  {"D", "up", "A"},
        {"F", "up", "C"},    {"A", "left", "A"},  {"D", "down", "D"},
    };
    for (const Case& c : cases) {
        MenuWorld w;
        // The first Tab shows A and the loop walks on from there. It ends only when the start
        // button gets the focus, so a starting name that is not in the grid would spin for ever.
        w.key("tab");
        while (w.focus() != c.from) w.key("tab");
        w.key(c.key);
        EXPECT_EQ(w.focus(), c.to) << c.key << " from " << c.from;
    }
}

TEST(MenuNavigator, EnterKeypadEnterAndSpaceEachPressTheFocusedButtonOnce) {
    for (const char* press : {"return", "keypad enter", "space"}) {
        MenuWorld w;
        w.key("tab");
        w.key("tab");  // B
        w.input.state().pushKeyDown(press);
        w.frames(5);  // held: still one press
        w.input.state().pushKeyUp(press);
        w.frames(1);
        // The count by path shows that B was pressed, the total that nothing else was.
        EXPECT_EQ(w.presses("Canvas/B"), 1) << press;
        EXPECT_EQ(w.presses(), 1) << press;
    }
    MenuWorld w;
    w.key("tab");
    w.input.state().pushKeyDown("return");
    w.input.state().pushKeyDown("space");
    w.frames(1);
    EXPECT_EQ(w.presses("Canvas/A"), 1) << "two press keys in one frame press once";
}

TEST(MenuNavigator, AModalDialogKeepsTheFocusInside) {
    MenuWorld w;
    w.key("tab");
    w.key("tab");  // B, soon under the dialog
    // The dialog is made after the buttons under the same canvas, so it is drawn over them, and
    // its stretched raycast-target backing covers them all.
    GameObject& dialog = w.scene->createObject("Dialog", &w.ui);
    Image& backing = dialog.addComponent<Image>();
    backing.stretch();
    backing.raycastTarget = true;
    w.button(dialog, "Yes", {540.f, 400.f});
    w.button(dialog, "No", {740.f, 400.f}).isBack = true;
    w.frames(1);
    EXPECT_EQ(w.focus(), "Yes") << "the covered button lost the focus to the dialog";
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        w.key("tab");
        seen += w.focus() + " ";
    }
    EXPECT_EQ(seen, "No Yes No ");
    for (const char* k : {"up", "down", "left"}) {
        w.key(k);
        EXPECT_TRUE(w.focus() == "Yes" || w.focus() == "No") << k;
    }
    // No carries isBack, so Escape presses it wherever the focus is. Nothing here closes the
    // dialog on that press, so Return still finds a focused button inside it and brings the total
    // to 2.
    w.key("escape");
    EXPECT_EQ(w.presses("Canvas/Dialog/No"), 1);
    w.key("return");
    EXPECT_EQ(w.presses(), 2);
    EXPECT_EQ(w.presses("Canvas/B"), 0) << "nothing behind the dialog was pressed";
}

TEST(MenuNavigator, EscapePressesOnlyAShownWayBack) {
    MenuWorld w;
    w.key("escape");
    EXPECT_EQ(w.presses(), 0) << "no button is marked as the way back";
    Button& c = *w.scene->find("Canvas/C")->getComponent<Button>();
    // Being the way back is not enough: C must also be interactable at the moment of the key. The
    // last Escape is the one that finds both true.
    c.isBack = true;
    c.interactable = false;
    w.key("escape");
    EXPECT_EQ(w.presses(), 0) << "a way back that cannot be pressed now";
    c.interactable = true;
    w.key("escape");
    EXPECT_EQ(w.presses("Canvas/C"), 1);
    EXPECT_EQ(w.focus(), "") << "Escape shows no focus";
}

TEST(MenuNavigator, KeysDoNothingWithoutButtonsOrOnACanvasThatOptsOut) {
    MenuWorld w;
    // Opting out must stop even the first key from showing a focus. Further down the canvas opts
    // in again but is inactive, which leaves no button to reach.
    w.ui.getComponent<Canvas>()->keyNavigation = false;
    for (const char* k : {"tab", "right", "return", "space"}) w.key(k);
    EXPECT_EQ(w.focus(), "");
    EXPECT_EQ(w.presses(), 0);
    w.ui.getComponent<Canvas>()->keyNavigation = true;
    w.ui.setActive(false);
    for (const char* k : {"tab", "return"}) w.key(k);
    EXPECT_EQ(w.focus(), "");
    EXPECT_EQ(w.presses(), 0);
}

TEST(MenuNavigator, APointerPressHidesTheFocusRing) {
    MenuWorld w;
    w.key("tab");
    ASSERT_EQ(w.focus(), "A");
    // (50, 50) lies off every button, so the click hides the focus without pressing anything and
    // the total at the end can stay 0.
    w.input.state().pushMouseMove({50.f, 50.f});
    w.input.state().pushMouseButtonDown(0);
    w.frames(1);
    w.input.state().pushMouseButtonUp(0);
    w.frames(1);
    EXPECT_EQ(w.focus(), "");
    EXPECT_FALSE(w.scene->find("Canvas/A")->getComponent<Button>()->focused());
    w.key("space");
    EXPECT_EQ(w.focus(), "A") << "the next key shows it again where it was";
    EXPECT_EQ(w.presses(), 0);
}

}  // namespace
}  // namespace ws
