// "EnvironmentSelection" as a player goes through it, every press pushed through the input
// system at the widget's place on the screen: a hunting ground, one of its open levels,
// the gun shop (buying, stepping, PLAY behind the 7 s bar) and the ways back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/EnvironmentSelectionFlow.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "platform/core/Log.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"
#include "state/EnvironmentFlags.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"
#include "weapon/rifle/Guns_Selection.h"

namespace {

// play() turns seconds into frames with this and rounds to the nearest: 0.4 s gives int(24.5) = 24
// steps of 1/60 s.
constexpr int kFps = 60;

/// The selection screen opened the way the mode choice opens it, in game mode `mode`.
struct Selection : GameFixture {
    // The input driver advances the game through this callback. It captures `this`, so a Selection
    // has to stay where it was constructed.
    PlayerInput hands{[this](int n) { frames(n); }};

    // The chosen ground and the rifle number are static and survive from one game to the next, so
    // they are reset first. Mode and coins go into the store before the scene opens, so that it
    // starts with them.
    explicit Selection(int mode, int coins = 0) {
        EnvironmentFlags::clear();
        Guns_Selection::g_no = 0;
        game->settings().set(keys::Mode, mode);
        game->settings().set(keys::Coins, coins);
        // EXPECT is needed here because the ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(game->openFirst("EnvironmentSelection"));
        frames(2);
    }
    // Resets the same statics again, so that tests without this fixture do not inherit a ground or
    // a rifle.
    ~Selection() {
        EnvironmentFlags::clear();
        Guns_Selection::g_no = 0;
    }
    int store(const char* key) { return game->settings().get(key); }
    // A missing object and a hidden one both give false, so a mistyped path would satisfy
    // EXPECT_FALSE; check spelling against a place where the same path is expected to be shown.
    bool shown(const std::string& path) {
        ws::GameObject* o = scene().find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    /// Presses the shown button named or labelled `what`; fails the test when it cannot.
    void press(const std::string& what) { ASSERT_TRUE(hands.press(what)) << what << " cannot be pressed"; }
    /// Chooses a level and looks for the way on, which pops in.
    void chooseLevel(int level) {
        // Levels are numbered from 1 on the buttons, while the stored index starts at 0. If the
        // press fails, the ASSERT leaves only press(), and the test itself runs on.
        press("Level " + std::to_string(level));
        play(0.4);
    }
    // False both when no such button is on the screen and when it is there but refuses presses.
    bool pressable(const std::string& what) {
        const auto b = PlayerInput::button(what);
        return b && PlayerInput::pressable(*b);
    }
    /// Runs `seconds` of play at 60 frames a second.
    void play(double seconds) { game->run(int(seconds * kFps + 0.5), 1.0 / kFps); }
    Guns_Selection& shop() { return *scene().find("Canvas/GunSelectionPanel")->getComponent<Guns_Selection>(); }
};

const char* kPanel = "Canvas/EnvirponmentPanel";
const char* kShop = "Canvas/GunSelectionPanel";

TEST(EnvironmentSelectionScene, ChoosingAGroundStoresItAndSetsOnlyItsFlag) {
    Selection s(ModeHunting);
    EXPECT_TRUE(s.shown(kPanel));
    EXPECT_FALSE(s.shown(kShop));
    s.press("SNOW Card");
    // The store keeps the ground as a number: 2 for the Snow card here and 3 for the Desert card
    // below.
    EXPECT_EQ(s.store(keys::ModeSelection), 2);
    EXPECT_TRUE(EnvironmentFlags::Snow);
    EXPECT_FALSE(EnvironmentFlags::Forest);
    EXPECT_FALSE(EnvironmentFlags::Desert);
    EXPECT_TRUE(s.shown(std::string(kPanel) + "/SNOW Levels")) << "the Snow level group opens";
    EXPECT_FALSE(s.shown(std::string(kPanel) + "/Back")) << "the way to the modes hides in a group";

    s.press("Back To Grounds");
    EXPECT_FALSE(s.shown(std::string(kPanel) + "/SNOW Levels"));
    EXPECT_TRUE(s.shown(std::string(kPanel) + "/Title"));
    // A second choice in the same visit has to clear the first flag as well as set its own.
    s.press("DESERT Card");
    EXPECT_EQ(s.store(keys::ModeSelection), 3);
    EXPECT_FALSE(EnvironmentFlags::Snow);
    EXPECT_TRUE(EnvironmentFlags::Desert);
}

TEST(EnvironmentSelectionScene, OnlyTheLevelsTheStoreOpensCanBePressed) {
    struct Case {
        int stored;       // "Unlocked2" before the screen opens; -1 absent
        int pressable;    // Snow levels that take a press
        int storedAfter;  // the key once the list is shown
    };
    // The key holds the highest open level counted from 0, so 1 opens two levels. An absent key
    // becomes 0 and opens one. A value of 50 is cut to 44, which opens all 45.
    for (const Case c : {Case{-1, 1, 0}, Case{1, 2, 1}, Case{50, 45, 44}}) {
        SCOPED_TRACE("Unlocked2 " + std::to_string(c.stored));
        Selection s(ModeHunting);
        // Set while the screen is already open, so the case passes only if the value is read when
        // the list is shown. For -1 the key is left untouched.
        if (c.stored >= 0) s.game->settings().set(keys::Unlocked2, c.stored);
        s.press("SNOW Card");
        s.frames(1);
        for (int level = 1; level <= 45; ++level) {
            const std::string name = "Level " + std::to_string(level);
            // Locked levels must be listed too, so a missing button is a failure in its own right
            // and not merely an unpressable one.
            ASSERT_TRUE(PlayerInput::button(name)) << name << " is not on the screen";
            EXPECT_EQ(s.pressable(name), level <= c.pressable) << name;
            EXPECT_EQ(s.shown(std::string(kPanel) + "/SNOW Levels/SNOW List/" + name + "/Lock"), level > c.pressable)
                << name << ": the lock badge shows exactly while the level is locked";
        }
        EXPECT_EQ(s.store(keys::Unlocked2), c.storedAfter);
        // A locked level ignores the press.
        if (c.pressable < 45) {
            // Clicks at the place directly, because press() would fail the test on a button that
            // cannot be pressed. With all 45 open there is no next level to try, hence the
            // condition.
            s.hands.clickAt(PlayerInput::button("Level " + std::to_string(c.pressable + 1))->rect.center());
            EXPECT_FALSE(s.shown(std::string(kPanel) + "/SNOW Levels/Choose Rifle"));
        }
    }
    // The store says 1 after the first Snow win: the card counts two open levels and the
    // second level can be chosen.
    Selection s(ModeHunting);
    // Changing the store on an open screen must reach the card's label within one frame.
    s.game->settings().set(keys::Unlocked2, 1);
    s.frames(1);
    EXPECT_EQ(s.scene().find(std::string(kPanel) + "/SNOW Card/Body/Open Levels")->getComponent<ws::Text>()->text,
              "2 / 45 levels open");
    s.press("SNOW Card");
    s.chooseLevel(2);
    // Level 2 on the button is index 1 in the game.
    EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting1, 1);
    EXPECT_TRUE(s.shown(std::string(kPanel) + "/SNOW Levels/SNOW List/Level 2/Chosen"));
}

TEST(EnvironmentSelectionScene, LevelRifleAndPlayLoadTheHuntOnlyAfterTheBarFills) {
    Selection s(ModeHunting);
    s.press("SNOW Card");
    // The button must be absent altogether here, not just greyed out.
    EXPECT_FALSE(PlayerInput::button("Choose Rifle")) << "no rifle choice before a level is chosen";
    s.chooseLevel(1);
    EXPECT_EQ(GlobalScripts::CurrLevelIndexHunting1, 0);
    s.press("Choose Rifle");
    EXPECT_TRUE(s.shown(kShop));
    EXPECT_FALSE(s.shown(kPanel));
    // The shop has a camera of its own, and the menu's must be off while the shop shows.
    EXPECT_TRUE(s.shown("Shop Camera"));
    EXPECT_TRUE(s.shown("GunsModels/Stand/Turntable/Gun Model 0"));
    EXPECT_FALSE(s.shown("Menu Camera"));

    s.press("Selectbtn");
    EXPECT_TRUE(s.shown("Canvas/Loading Panel"));
    // 6.8 s stops just short of the 7 s bar; the 0.5 s further down carries it to 7.3 s and past
    // the end.
    s.play(6.8);
    EXPECT_EQ(s.scene().name(), "EnvironmentSelection") << "the bar takes 7 s to fill";
    const std::string percent =
        s.scene().find("Canvas/Loading Panel/Loading Card/Loading Percent")->getComponent<ws::Text>()->text;
    // rfind with position 0 is a test for how the string starts. Filling evenly, 6.8 of 7 s is
    // about 97 percent, so the number should begin with a 9 after the size tag.
    EXPECT_EQ(percent.rfind("<size=35>9", 0), 0u) << percent;
    s.play(0.5);
    // Stops the test if the hunt did not load, since everything below looks up objects of the new
    // scene.
    ASSERT_EQ(s.scene().name(), "GamePlay_Hunting");
    s.frames(2);
    EXPECT_NE(s.scene().find("Snowfalling"), nullptr) << "the Snow dressing";
    ASSERT_NE(s.scene().find("GameController"), nullptr);
    const auto& display = *s.scene().find("GameController")->getComponent<GamePlay_UI_Handler>();
    EXPECT_EQ(display.levelIndex(), 0);
    const std::string goal = display.ObjectiveText.get()->text;
    // Only the kill count of the first level is searched for, so the rest of the sentence may be
    // reworded freely.
    EXPECT_NE(goal.find(std::to_string(display.kills[0])), std::string::npos) << goal;
    EXPECT_EQ(Guns_Selection::g_no, 0);
}

TEST(EnvironmentSelectionScene, RifleOneIsBoughtWithTwoThousandCoins) {
    // The exact price and one coin less: the first purchase leaves 0 coins, the second must leave
    // all 1999 and the rifle locked.
    for (const int coins : {2000, 1999}) {
        SCOPED_TRACE(coins);
        Selection s(ModeSurvival, coins);
        // In survival the shop is open from the start with rifle 0 on show, so one step reaches
        // rifle 1.
        s.press("Next");
        s.frames(2);
        EXPECT_EQ(Guns_Selection::g_no, 1);
        EXPECT_TRUE(s.shown(std::string(kShop) + "/LockImage"));
        EXPECT_FALSE(PlayerInput::button("Selectbtn")) << "no PLAY with a locked rifle";
        s.press("GunsBuy");
        const bool bought = coins >= 2000;
        EXPECT_EQ(s.store(keys::Coins), bought ? 0 : coins);
        // The store reads 1 for an owned rifle and 0 for one not bought.
        EXPECT_EQ(s.store("Gun1"), bought ? 1 : 0);
        EXPECT_EQ(s.shown(std::string(kShop) + "/PurchasedText"), bought);
        EXPECT_EQ(s.shown(std::string(kShop) + "/LowCashText"), !bought);
        EXPECT_EQ(s.pressable("Selectbtn"), bought);
        EXPECT_EQ(s.shown(std::string(kShop) + "/LockImage"), !bought);
        // Either message must be gone by 3.2 s after the press.
        s.play(3.2);
        EXPECT_FALSE(s.shown(std::string(kShop) + "/PurchasedText"));
        EXPECT_FALSE(s.shown(std::string(kShop) + "/LowCashText"));
    }
}

TEST(EnvironmentSelectionScene, TheArrowsStepThroughTheSixRiflesAndWrap) {
    Selection s(ModeSurvival);
    // Gives the index of the model on show only if exactly one is. None and several both give -1,
    // so a model left visible after a step fails the comparison.
    auto shownModel = [&] {
        int shownAt = -1, count = 0;
        for (int i = 0; i < 6; ++i)
            if (s.shown("GunsModels/Stand/Turntable/Gun Model " + std::to_string(i))) shownAt = i, ++count;
        return count == 1 ? shownAt : -1;
    };
    EXPECT_EQ(shownModel(), 0);
    // Six steps visit 1, 2, 3, 4, 5 and then 0, because 6 % 6 is 0, which covers the wrap at the
    // end.
    for (int step = 1; step <= 6; ++step) {
        s.press("Next");
        s.frames(2);
        EXPECT_EQ(Guns_Selection::g_no, step % 6);
        EXPECT_EQ(shownModel(), step % 6);
        EXPECT_TRUE(s.shown(std::string(kShop) + "/Rifle Card/Details " + std::to_string(step % 6)));
    }
    s.press("Previous");
    s.frames(2);
    EXPECT_EQ(Guns_Selection::g_no, 5) << "back from the first rifle wraps to the last";
    EXPECT_EQ(shownModel(), 5);
    s.press("Previous");
    s.frames(2);
    EXPECT_EQ(shownModel(), 4);
    // The label counts from 1, so index 4 reads as rifle 5.
    EXPECT_EQ(s.scene().find(std::string(kShop) + "/GunsPrefebs/Counter/Counter Label")->getComponent<ws::Text>()->text,
              "RIFLE 5 OF 6");
}

TEST(EnvironmentSelectionScene, SurvivalGoesStraightToTheRifleAndIntoSurvival) {
    Selection s(ModeSurvival);
    EXPECT_TRUE(s.shown(kShop));
    EXPECT_FALSE(s.shown(kPanel));
    EXPECT_TRUE(s.shown("Shop Camera"));
    // This strip belongs to the shop's opening and is separate from the loading panel that follows
    // the play button.
    EXPECT_TRUE(s.shown(std::string(kShop) + "/LoadingGuns")) << "the shop's strip fills as it opens";
    EXPECT_FALSE(ws::screen_widgets::buttons(s.scene()).empty());
    s.play(6.5);
    EXPECT_FALSE(s.shown(std::string(kShop) + "/LoadingGuns")) << "and goes when full";
    s.press("Selectbtn");
    // Past the 7 s of the loading bar, with 0.3 s to spare for the change of scene.
    s.play(7.3);
    EXPECT_EQ(s.scene().name(), "GamePlay_Survival");
}

TEST(EnvironmentSelectionScene, EscapeBacksOutOneStepAtATime) {
    {
        // From the gun shop: to the level group (the level still chosen), the grounds, the modes.
        Selection s(ModeHunting);
        s.press("FOREST Card");
        s.chooseLevel(1);
        s.press("Choose Rifle");
        ASSERT_TRUE(s.shown(kShop));
        s.hands.key("escape");
        EXPECT_FALSE(s.shown(kShop));
        EXPECT_FALSE(s.shown("Shop Camera"));
        EXPECT_TRUE(s.shown(std::string(kPanel) + "/FOREST Levels"));
        EXPECT_TRUE(s.shown(std::string(kPanel) + "/FOREST Levels/FOREST List/Level 1/Chosen"));
        // The button pops in again when the group reopens, so it is given time before it is
        // expected to take a press.
        s.frames(20);
        EXPECT_TRUE(s.pressable("Choose Rifle"));
        s.hands.key("escape");
        EXPECT_FALSE(s.shown(std::string(kPanel) + "/FOREST Levels"));
        EXPECT_TRUE(s.shown(std::string(kPanel) + "/Back"));
        EXPECT_EQ(s.scene().name(), "EnvironmentSelection");
        // The third escape leaves the scene altogether, and the change is looked for one frame
        // later.
        s.hands.key("escape");
        s.frames(1);
        EXPECT_EQ(s.scene().name(), "ModeSelection");
    }
    {
        Selection s(ModeSurvival);
        // With no level list behind the shop, a single escape leads straight to the modes.
        EXPECT_FALSE(PlayerInput::button("Back To Levels")) << "survival came for the rifle only";
        s.hands.key("escape");
        s.frames(1);
        EXPECT_EQ(s.scene().name(), "ModeSelection");
    }
}

TEST(EnvironmentSelectionScene, HuntingWithoutAGroundSendsThePlayerToChooseOne) {
    // The rifle panel shown in hunting with no ground chosen on this visit (a survival
    // player who switched the mode): PLAY goes to the grounds instead of a level without one.
    Selection s(ModeSurvival);
    // A ground chosen on an earlier visit does not count.
    EnvironmentFlags::choose(2);
    // The ground is chosen after the constructor, whose clear() would have wiped it. Opening the
    // scene a second time means the reset checked below has to come from the screen itself.
    ASSERT_TRUE(s.game->open("EnvironmentSelection"));
    s.frames(2);
    EXPECT_FALSE(EnvironmentFlags::anyChosen());
    // The mode changes with the shop already open, so the panel on show still belongs to survival
    // while the store says hunting.
    s.game->settings().set(keys::Mode, ModeHunting);
    s.press("Selectbtn");
    // Longer than the 7 s bar, so a hunt that was going to load would have done so by now.
    s.play(8.0);
    EXPECT_EQ(s.scene().name(), "EnvironmentSelection");
    EXPECT_TRUE(s.shown(kPanel));
    EXPECT_FALSE(s.shown(kShop));
    EXPECT_FALSE(s.shown("Canvas/Loading Panel"));
    EXPECT_FALSE(s.shown("Shop Camera"));
    EXPECT_TRUE(s.pressable("FOREST Card"));
}

/// The views a player meets, reached by presses; `check` runs on each.
void everyView(int width, int height, const std::function<void(Selection&, const std::string&)>& check) {
    // The size is static, so it is set before the scene is built and put back only after the inner
    // block has destroyed that scene.
    ws::Canvas::setScreenSize(width, height);
    {
        // The coins pay for the rifle bought below.
        Selection s(ModeHunting, 5000);
        check(s, "grounds");
        s.press("SNOW Card");
        s.chooseLevel(1);
        check(s, "Snow levels");
        s.press("Choose Rifle");
        check(s, "gun shop, owned rifle");
        s.press("Next");
        s.frames(2);
        check(s, "gun shop, locked rifle");
        // Two steps from rifle 0 reach rifle 2, which is the one bought; rifle 1 is looked at
        // while locked and left so.
        s.press("Next");
        s.frames(2);
        s.press("GunsBuy");
        check(s, "gun shop, bought");
        s.press("Selectbtn");
        // Only two frames into the bar, so the loading panel is still up when it is checked.
        s.frames(2);
        check(s, "loading");
    }
    ws::Canvas::setScreenSize(1280, 720);
}

// Both axes must overlap by more than half a unit. Spans 0..10 and 9.8..20 pass as touching, since
// 9.8 + 0.5 is not below 10, while 0..10 and 9..20 do not.
bool overlap(const ws::Rect& a, const ws::Rect& b) {
    constexpr float kTouch = 0.5f;  // rectangles that only touch do not overlap
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

// Walks up through the parents to the root. An object counts as within itself, and a null ancestor
// gives false.
bool within(const ws::GameObject& o, const ws::GameObject* ancestor) {
    for (const ws::Transform* t = &o.transform(); t != nullptr; t = t->parent())
        if (&t->gameObject() == ancestor) return true;
    return false;
}

// The parameter is the screen's width and height in pixels.
class EnvironmentSelectionLayout : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(EnvironmentSelectionLayout, NothingOverlapsAndEverythingIsOnTheScreen) {
    const auto [width, height] = GetParam();
    everyView(width, height, [](Selection& s, const std::string& view) {
        SCOPED_TRACE(view);
        // Widget rectangles are compared in canvas units, so the limit is the canvas size and not
        // the pixel size passed in.
        const ws::Vec2 canvas = ws::Canvas::canvasSize();
        const auto buttons = ws::screen_widgets::buttons(s.scene());
        const auto texts = ws::screen_widgets::texts(s.scene());
        std::vector<ws::ScreenButton> open;
        // Buttons that refuse presses, such as those behind a panel, are left out, because they
        // may well lie under others.
        for (const auto& b : buttons)
            if (PlayerInput::pressable(b)) open.push_back(b);
        for (size_t i = 0; i < open.size(); ++i) {
            const ws::Rect r = open[i].rect;
            EXPECT_TRUE(r.min.x >= 0.f && r.min.y >= 0.f && r.max.x <= canvas.x && r.max.y <= canvas.y)
                << open[i].name << " leaves the screen";
            // Starting at i + 1 compares each pair once and never a button with itself.
            for (size_t j = i + 1; j < open.size(); ++j)
                EXPECT_FALSE(overlap(r, open[j].rect)) << open[i].name << " overlaps " << open[j].name;
        }
        // Texts in sight: not under a panel that takes the presses over them (a level group
        // over the ground cards, the loading panel over the shop).
        std::vector<ws::ScreenText> seen;
        for (const auto& t : texts) {
            // The hit is taken at the text's centre. No hit means nothing covers it; otherwise the
            // text counts as visible only if it sits in the object that was hit, so a label under
            // a panel is skipped.
            const ws::GameObject* top = ws::UiEvents::hit(s.scene(), t.rect.center());
            if (top == nullptr || within(*t.object, top)) seen.push_back(t);
        }
        // Without this, a view with no visible text would pass the loops below without checking
        // anything.
        EXPECT_FALSE(seen.empty());
        // Looks through all buttons, pressable or not, so the label of a locked button is still
        // recognised as a label.
        auto inButton = [&](const ws::GameObject& o) {
            for (const auto& b : buttons)
                if (within(o, b.object.get())) return true;
            return false;
        };
        for (size_t i = 0; i < seen.size(); ++i) {
            const ws::GameObject& t = *seen[i].object;
            for (const auto& b : open)
                if (!within(t, b.object.get())) {
                    // A label naturally lies over its own button, so only buttons that do not
                    // contain the text are compared.
                    EXPECT_FALSE(overlap(seen[i].rect, b.rect)) << "\"" << seen[i].text << "\" overlaps " << b.name;
                }
            // Button labels take no part in the comparison of texts with each other; the button
            // rectangles already stand for them.
            if (inButton(t)) continue;
            for (size_t j = i + 1; j < seen.size(); ++j)
                if (!inButton(*seen[j].object)) {
                    EXPECT_FALSE(overlap(seen[i].rect, seen[j].rect))
                        << "\"" << seen[i].text << "\" overlaps \"" << seen[j].text << "\"";
                }
        }
    });
}

/// Where the rifle on the shop's stand shows on the screen (canvas units): the box round
/// every corner of its parts, as the shop's camera sees them.
ws::Rect onScreen(ws::GameObject& rifle, const ws::Camera& eye) {
    // Starts inside out, so the first corner sets both ends. A rifle without any mesh would leave
    // it that way, with a negative width.
    ws::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    const ws::Vec2 screen = ws::Canvas::screenSize();
    std::vector<ws::GameObject*> parts{&rifle};
    // The list grows while it is being walked, which brings in every descendant. It must be walked
    // by index, because push_back may move the storage and would invalidate iterators.
    for (size_t i = 0; i < parts.size(); ++i) {
        for (ws::Transform* c : parts[i]->transform().children()) parts.push_back(&c->gameObject());
        const ws::MeshRenderer* mesh = parts[i]->getComponent<ws::MeshRenderer>();
        if (mesh == nullptr) continue;
        const ws::Bounds b = mesh->localBounds();
        const ws::Mat4 toWorld = parts[i]->transform().localToWorld();
        for (int k = 0; k < 8; ++k) {
            // Each bit of k picks the low or high end of one axis: k = 5 is binary 101 and gives
            // max x, min y, max z. All eight are needed because a turned box can reach furthest at
            // any corner.
            const ws::Vec3 corner{k & 1 ? b.max.x : b.min.x, k & 2 ? b.max.y : b.min.y, k & 4 ? b.max.z : b.min.z};
            const ws::Vec3 vp = eye.worldToViewportPoint(ws::Vec3(toWorld * ws::Vec4(corner, 1.f)));
            // Viewport y grows upwards and screen y downwards, hence 1 - y: (0.5, 0.25) on 1280 by
            // 720 becomes pixel (640, 540) before conversion to canvas units.
            const ws::Vec2 at = ws::Canvas::screenToCanvas({vp.x * screen.x, (1.f - vp.y) * screen.y});
            r.min = glm::min(r.min, at);
            r.max = glm::max(r.max, at);
        }
    }
    return r;
}

// The rifle turns to and fro on its stand; at neither end of the swing may its muzzle or
// butt slip under the arrows, the card or any other button, whatever its length.
TEST_P(EnvironmentSelectionLayout, EveryRifleStaysClearOfTheButtonsThroughItsWholeSwing) {
    const auto [width, height] = GetParam();
    ws::Canvas::setScreenSize(width, height);
    {
        Selection s(ModeHunting, 5000);
        s.press("FOREST Card");
        s.chooseLevel(1);
        s.press("Choose Rifle");
        ws::GameObject* table = s.scene().find("GunsModels/Stand/Turntable");
        ws::GameObject* eye = s.scene().find("Shop Camera");
        ASSERT_TRUE(table != nullptr && eye != nullptr);
        // The swing is read from the component, so a change to its angles is followed here without
        // editing the test.
        const TurnTable& turn = *table->getComponent<TurnTable>();
        // Collected once before the table is turned, since the buttons do not move with it.
        std::vector<ws::Rect> keepClear;
        for (const auto& b : ws::screen_widgets::buttons(s.scene()))
            if (PlayerInput::pressable(b)) keepClear.push_back(b.rect);
        ASSERT_GE(keepClear.size(), 4u) << "the arrows, the way back and the play button";
        const ws::GameObject* card = s.scene().find(std::string(kShop) + "/Rifle Card");
        ASSERT_NE(card, nullptr);
        // The card is not among the pressable buttons collected above, so its rectangle is added
        // by hand.
        keepClear.push_back(card->getComponent<ws::Image>()->shownRect());
        int rifles = 0;
        for (ws::Transform* holder : table->transform().children()) {
            // Other children of the turntable are passed over. All the rifles are measured
            // although the shop shows one at a time, because onScreen works from transforms and
            // bounds and does not ask whether an object is active.
            if (holder->gameObject().name().rfind("Gun Model", 0) != 0) continue;
            ++rifles;
            // The two ends of the swing and the middle: a rest of 90 with a swing of 20 would give
            // 70, 90 and 110.
            for (const float yaw : {turn.restYaw - turn.swing, turn.restYaw, turn.restYaw + turn.swing}) {
                // No frame runs between this and the measurement, so the turntable's own motion
                // cannot change the angle.
                table->transform().setLocalEulerAngles({0.f, yaw, 0.f});
                // With a little air round it: a muzzle touching an arrow looks as wrong as one under it.
                ws::Rect rifle = onScreen(holder->gameObject(), *eye->getComponent<ws::Camera>());
                rifle.min -= ws::Vec2(12.f);
                rifle.max += ws::Vec2(12.f);
                SCOPED_TRACE(holder->gameObject().name() + " at " + std::to_string(int(yaw)) + " degrees");
                // The width includes the 12 units added on each side, so the bare rifle has to
                // span more than 226.
                EXPECT_GT(rifle.max.x - rifle.min.x, 250.f) << "the rifle shows large";
                for (const ws::Rect& clear : keepClear)
                    EXPECT_FALSE(overlap(rifle, clear))
                        << "the rifle spans x " << rifle.min.x << ".." << rifle.max.x << ", y " << rifle.min.y << ".."
                        << rifle.max.y << "; the button x " << clear.min.x << ".." << clear.max.x << ", y "
                        << clear.min.y << ".." << clear.max.y;
            }
        }
        // Guards against renamed models, which the name test above would skip without a failure.
        EXPECT_EQ(rifles, 6);
    }
    ws::Canvas::setScreenSize(1280, 720);
}

// Runs both layout tests at a 16:9 size and at a much wider one.
INSTANTIATE_TEST_SUITE_P(Sizes, EnvironmentSelectionLayout,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}), [](const auto& info) {
                             // Names each case after its size, as in 1280x720, where the default
                             // would be a bare index.
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
