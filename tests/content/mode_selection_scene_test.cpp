// The mode screen as the build list opens it, played only through the input system: the
// three mode cards and their locks, the typed stories, the launch into hunting or into the
// level lists of rampage and survival, the open levels, the way back, and a layout in which
// nothing a player sees runs into anything else on a 16:9 and on a 19.5:9 phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/ModeSelectionScene.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenWidgets.h"
#include "platform/ui/Text.h"
#include "state/GlobalScripts.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

namespace {

using Saved = std::map<std::string, int>;

/// The screen a player reaches with `saved` progress, opened the way the game opens it.
struct ModeScreen : GameFixture {
    // The callback holds `this`, so input steps the frames of this very object; build a ModeScreen
    // in place, since a copied or moved one would go on stepping the first.
    PlayerInput hands{[this](int n) { frames(n); }};

    // Progress is written before the scene opens, so whatever the scene reads while it comes up
    // already sees it. Without an argument no key is set, which is how the tests get a new player.
    // The check on opening is an EXPECT because googletest's fatal ASSERT cannot be used in a
    // constructor.
    explicit ModeScreen(const Saved& saved = {}) {
        for (const auto& [key, value] : saved) game->settings().set(key, value);
        EXPECT_TRUE(game->openFirst("ModeSelection"));
        frames(3);
    }
    int saved(const char* key) { return game->settings().get(key); }
    /// The object at "Canvas/..." whether it is shown or not.
    ws::GameObject& object(const std::string& path) {
        // Paths are cut by length: "Canvas/" has seven characters, so "Canvas/Modes" leaves
        // "Modes" to look up below the canvas, while "Canvas" alone leaves nothing and gives the
        // canvas itself. The prefix is not compared, so a path that starts otherwise loses its
        // first seven characters all the same.
        ws::GameObject* canvas = scene().find("Canvas");
        const std::string rest = path.size() > 7 ? path.substr(7) : "";
        ws::Transform* t = canvas == nullptr ? nullptr
                           : rest.empty()    ? &canvas->transform()
                                             : canvas->transform().find(rest);
        // The function returns a reference and has no null to give back. The exception ends the
        // running test as a failure that names the path.
        if (t == nullptr) throw std::runtime_error("no object " + path);
        return t->gameObject();
    }
    // False means hidden, by itself or through a parent. A path that does not exist throws
    // instead, so a renamed object cannot pass for a hidden one.
    bool shown(const std::string& path) { return object(path).activeInHierarchy(); }
    // A name with no button on the screen and a button that cannot be pressed both give false.
    // Where the difference matters, ask `shown` as well.
    bool canPress(const std::string& name) {
        const std::optional<ws::ScreenButton> b = PlayerInput::button(name);
        return b && PlayerInput::pressable(*b);
    }
    /// A press where the player sees `name`, pressable or not (a lock takes it, say).
    void pressWhereShown(const std::string& name) {
        const std::optional<ws::ScreenButton> b = PlayerInput::button(name);
        // ASSERT leaves this helper and not the test that called it, so the caller runs on after
        // the failure. The same holds for `choose` and `launch`.
        ASSERT_TRUE(b) << name << " is not on the screen";
        hands.clickAt(b->rect.center());
    }
    std::string story() { return object("Canvas/Modes/Story/Story Text").getComponent<ws::Text>()->text; }
    /// The mode cards' highlights that are lit, by object name of the card.
    std::vector<std::string> litHighlights() {
        // The cards are asked in this fixed order, so a result with several names would come out
        // as Hunting, Survival, Rampage whatever order they were pressed in.
        std::vector<std::string> lit;
        for (const char* card : {"Hunting", "Survival", "Rampage"})
            if (shown(std::string("Canvas/Modes/") + card + " Slot/Selector")) lit.push_back(card);
        return lit;
    }
    /// Chooses a mode and waits for the launch button to come in.
    void choose(const char* card) {
        ASSERT_TRUE(hands.press(card));
        // Fifteen frames are 0.3 s at the 50 frames a second the typing test counts with.
        frames(15);
    }
    /// Chooses a mode and launches it.
    void launch(const char* card) {
        choose(card);
        ASSERT_TRUE(hands.press("Launch"));
        // The same wait again, this time for the level list to take the place of the cards or for
        // the next scene to load.
        frames(15);
    }
    // Compares whole texts, so "Win 12" would not find "Win 12 Forest hunts".
    bool textShown(const std::string& text) {
        for (const ws::ScreenText& t : ws::screen_widgets::texts(scene()))
            if (t.text == text) return true;
        return false;
    }
    // Levels count from 1: ("Rampage", 3) gives "Canvas/Level List/Rampage List/Grid/Level 3". The
    // button itself is called "Level 3" in either list, which is why presses use the short name
    // and looks at its marks use this path.
    std::string levelPath(const std::string& list, int level) {
        return "Canvas/Level List/" + list + " List/Grid/Level " + std::to_string(level);
    }
};

// Twelve is the lowest count at which both locks are open; the lock test below pins it from both
// sides with 11 and 12.
const Saved kAllOpen{{keys::Unlocked, 12}};

// `name` serves twice: as the name of the button to press and, with " Slot" after it, as the
// object that carries the highlight and the lock. `mode` is the value expected under keys::Mode
// after the press.
struct Card {
    const char* name;
    int mode;
};
// The order counts: the lock test takes entries 1 and 2 as the cards that can be locked, so
// Hunting has to stay first.
const Card kCards[] = {{"Hunting", ModeHunting}, {"Survival", ModeSurvival}, {"Rampage", ModeRampage}};

TEST(ModeScreen, EachCardStoresItsModeLightsOnlyItsHighlightAndTypesItsStory) {
    for (const Card& card : kCards) {
        SCOPED_TRACE(card.name);
        // A new screen for each card, because the checks before the press need one on which
        // nothing has been chosen yet.
        ModeScreen s(kAllOpen);
        EXPECT_FALSE(s.canPress("Launch")) << "nothing to launch before a choice";
        EXPECT_TRUE(s.litHighlights().empty());
        ASSERT_TRUE(s.hands.press(card.name));
        EXPECT_EQ(s.saved(keys::Mode), card.mode);
        EXPECT_EQ(s.litHighlights(), std::vector<std::string>{card.name});

        const std::string whole = mode_screen::look(card.mode).story;
        // Read straight after the press, with no frames of the test's own in between. At 80
        // characters a second and 50 frames a second about 1.6 characters appear per frame, so the
        // few frames of a press show a beginning and far less than half.
        const std::string begun = s.story();
        EXPECT_FALSE(begun.empty());
        EXPECT_LT(begun.size(), whole.size() / 2) << "the story is typed, not shown at once";
        // Searching backwards from position 0 can match at position 0 and nowhere else, so this is
        // a "starts with" check.
        EXPECT_EQ(whole.rfind(begun, 0), 0u) << "typed from its first character: " << begun;
        s.frames(150);  // 3 s: more than any story takes at 80 characters a second
        // In 3 s up to 240 characters can be typed, well above the 160 a story may have by the
        // last check here. A longer limit or slower typing needs a longer wait.
        EXPECT_EQ(s.story(), whole);
        EXPECT_TRUE(s.canPress("Launch"));
        EXPECT_LE(whole.size(), 160u) << "a story fits its panel";
    }
}

TEST(ModeScreen, ChoosingAgainMovesTheHighlightAndRetypesFromTheStart) {
    ModeScreen s(kAllOpen);
    ASSERT_TRUE(s.hands.press("Rampage"));
    // Survival is pressed while Rampage's story is still being typed, and then gets the time to
    // finish. The second press of Rampage therefore has a complete foreign story to clear away and
    // its own earlier start to forget.
    ASSERT_TRUE(s.hands.press("Survival"));
    s.frames(150);
    ASSERT_TRUE(s.hands.press("Rampage"));
    EXPECT_EQ(s.saved(keys::Mode), ModeRampage);
    EXPECT_EQ(s.litHighlights(), std::vector<std::string>{"Rampage"});
    const std::string rampage = mode_screen::look(ModeRampage).story;
    EXPECT_EQ(rampage.rfind(s.story(), 0), 0u) << s.story();
    // Fewer than ten characters is about six frames of typing. Text left over from Survival would
    // fail the check above, and typing resumed from the first press would show up here as too much
    // text.
    EXPECT_LT(s.story().size(), 10u);
}

TEST(ModeScreen, LocksFollowTheForestLevelsWon) {
    struct Case {
        std::optional<int> unlocked;
        bool survivalOpen, rampageOpen;
    };
    // Each limit is tested on both sides: 5 and 6 for survival, 11 and 12 for rampage. The absent
    // key is the player who has not won anything yet and must find the same locks as one with 5.
    const Case cases[] = {
        {std::nullopt, false, false}, {5, false, false}, {6, true, false}, {11, true, false}, {12, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Unlocked = " + (c.unlocked ? std::to_string(*c.unlocked) : std::string("absent")));
        // The mode is stored beforehand so that a press without effect can be told: the value must
        // still be ModeHunting afterwards.
        Saved saved{{keys::Mode, ModeHunting}};
        if (c.unlocked) saved[keys::Unlocked] = *c.unlocked;
        ModeScreen s(saved);
        EXPECT_TRUE(s.canPress("Hunting"));
        EXPECT_EQ(s.shown("Canvas/Modes/Survival Slot/Lock"), !c.survivalOpen);
        EXPECT_EQ(s.shown("Canvas/Modes/Rampage Slot/Lock"), !c.rampageOpen);
        EXPECT_EQ(s.canPress("Survival"), c.survivalOpen);
        EXPECT_EQ(s.canPress("Rampage"), c.rampageOpen);
        // A press on a locked card lands on its lock: nothing is chosen.
        for (const Card& card : {kCards[1], kCards[2]}) {
            s.pressWhereShown(card.name);
            const bool open = card.mode == ModeSurvival ? c.survivalOpen : c.rampageOpen;
            EXPECT_EQ(s.saved(keys::Mode), open ? card.mode : ModeHunting) << card.name;
            if (open) {
                // Puts the stored mode back for the next card. With 11 wins, Survival opens and
                // stores its own mode; without this press the locked Rampage would then be
                // compared with ModeHunting and fail for the wrong reason.
                ASSERT_TRUE(s.hands.press("Hunting"));
            }
        }
        EXPECT_TRUE(s.shown("Canvas/Modes/Story"));
    }
}

// Walks the focus with six tabs on a new player's screen and notes who has it after each one, so a
// locked card that is focused just in passing is caught too.
TEST(ModeScreen, TheKeysNeverReachALockedCard) {
    ModeScreen s;
    std::vector<std::string> focused;
    for (int i = 0; i < 6; ++i) {
        s.hands.key("tab");
        for (const ws::ScreenButton& b : ws::screen_widgets::buttons(s.scene()))
            if (b.object->getComponent<ws::Button>()->focused()) focused.push_back(b.name);
    }
    // This one must be found: if tab moved no focus at all, the list would be empty and the two
    // checks below would pass without having tested anything.
    EXPECT_NE(std::find(focused.begin(), focused.end(), "Hunting"), focused.end());
    EXPECT_EQ(std::find(focused.begin(), focused.end(), "Survival"), focused.end());
    EXPECT_EQ(std::find(focused.begin(), focused.end(), "Rampage"), focused.end());
}

TEST(ModeScreen, ALockSaysHowManyOfItsWinsThePlayerHas) {
    // Reads the text through `object`, which also finds hidden objects. That is needed for
    // Survival at 8 wins, where the lock is already gone from view.
    auto progress = [](ModeScreen& s, const char* slot) {
        return s.object(std::string("Canvas/Modes/") + slot + " Slot/Lock/Progress").getComponent<ws::Text>()->text;
    };
    {
        // The block ends this game before the second one is built, so the two do not run side by
        // side.
        ModeScreen fresh;
        EXPECT_EQ(progress(fresh, "Survival"), "0 / 6 won");
    }
    ModeScreen s({{keys::Unlocked, 8}});
    EXPECT_EQ(progress(s, "Rampage"), "8 / 12 won");
    // Eight wins are counted up to the six this lock asks for, so the text reads 6 and not "8 /
    // 6".
    EXPECT_EQ(progress(s, "Survival"), "6 / 6 won") << "never more than it needs (and hidden by then)";
    EXPECT_TRUE(s.textShown("Win 12 Forest hunts"));
}

TEST(ModeScreen, TheMenuMusicPlaysOnTheScreen) {
    ModeScreen s;
    const ws::GameObject* music = s.scene().find("Music");
    ASSERT_NE(music, nullptr);
    const ws::AudioSource* source = music->getComponent<ws::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, "menu_music");
    // Only the three frames of opening have run by now and no key or button was touched, so the
    // music must have started by itself.
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(source->loop);
}

TEST(ModeScreen, LaunchInHuntingGoesToTheHuntingGrounds) {
    // No progress is stored: hunting has to be playable from the very first start.
    ModeScreen s;
    s.launch("Hunting");
    EXPECT_EQ(s.scene().name(), "EnvironmentSelection");
}

// What differs between the two modes that have levels: `card` is the button to press, `list` the
// word before " List" in the object's name, and `title` the heading the player reads, compared in
// full.
struct ListCase {
    const char* card;
    int mode;
    const char* list;
    const char* title;
};
const ListCase kLists[] = {{"Rampage", ModeRampage, "Rampage", "RAMPAGE MISSIONS"},
                           {"Survival", ModeSurvival, "Survival", "SURVIVAL LEVELS"}};

TEST(ModeScreen, LaunchInRampageOrSurvivalOpensItsLevelListOnTheSameScreen) {
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.card);
        ModeScreen s(kAllOpen);
        s.launch(c.card);
        EXPECT_EQ(s.scene().name(), "ModeSelection");
        EXPECT_FALSE(s.shown("Canvas/Modes"));
        EXPECT_TRUE(s.shown("Canvas/Level List"));
        // All three lists are asked by name, Hunting's too, although no launch here opens it.
        // Exactly one may show; a missing list object would throw and not count as hidden.
        for (const char* list : {"Rampage", "Hunting", "Survival"})
            EXPECT_EQ(s.shown(std::string("Canvas/Level List/") + list + " List"), std::string(list) == c.list) << list;
        EXPECT_TRUE(s.textShown(c.title));
        EXPECT_FALSE(s.canPress("Launch")) << "a level comes first";
        EXPECT_FALSE(s.canPress("Hunting")) << "the cards are gone";
    }
}

TEST(ModeScreen, OnlyOpenLevelsCanBePressedAndTheNewestShines) {
    struct Case {
        ListCase list;
        const char* key;
        std::optional<int> stored;
        // The number of levels expected to be open, which is also what the key must hold once the
        // list is up: absent gives 1, 4 stays 4, and 25 is cut to 10.
        int open;
    };
    const Case cases[] = {
        {kLists[0], keys::Tank1, std::nullopt, 1}, {kLists[1], keys::Tank3, 4, 4}, {kLists[1], keys::Tank3, 25, 10}};
    for (const Case& c : cases) {
        // A trace with -1 means that the key was absent.
        SCOPED_TRACE(std::string(c.list.card) + " with " + std::to_string(c.stored.value_or(-1)));
        Saved saved = kAllOpen;
        if (c.stored) saved[c.key] = *c.stored;
        ModeScreen s(saved);
        s.launch(c.list.card);
        // Read back from the settings after the list has opened, so the correction must reach the
        // stored value and not just the picture.
        EXPECT_EQ(s.saved(c.key), c.open) << "the key is kept within the list";
        for (int level = 1; level <= mode_screen::kListLevels; ++level) {
            const std::string path = s.levelPath(c.list.list, level);
            const bool open = level <= c.open;
            EXPECT_EQ(s.canPress("Level " + std::to_string(level)), open) << level;
            EXPECT_EQ(s.shown(path + "/Lock"), !open) << level;
            // Open levels below the newest do not shine: with 4 open, level 4 does, while 1 to 3
            // are plain and 5 onwards carry a lock.
            EXPECT_EQ(s.shown(path + "/Shine"), level == c.open) << level;
        }
        // A press on a locked level chooses nothing.
        if (c.open < mode_screen::kListLevels) {
            s.pressWhereShown("Level " + std::to_string(c.open + 1));
            EXPECT_FALSE(s.canPress("Launch"));
        }
    }
}

TEST(ModeScreen, ChoosingALevelMarksItAndPlayLoadsTheSceneOfTheMode) {
    struct Case {
        ListCase list;
        Saved saved;
        int level;
        const char* scene;
    };
    // Rampage goes on to the animal shop (build position 3), survival to the hunting grounds'
    // screen (position 4), where it picks its rifle.
    const Case cases[] = {{kLists[0], {{keys::Unlocked, 12}, {keys::Tank1, 5}}, 3, "AnimalSelection"},
                          {kLists[1], {{keys::Unlocked, 12}, {keys::Tank3, 5}}, 5, "EnvironmentSelection"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.card);
        ModeScreen s(c.saved);
        s.launch(c.list.card);
        // Another level is chosen first, so the mark has to move. If it stayed on Level 2, the
        // loop below would find two marked.
        ASSERT_TRUE(s.hands.press("Level 2"));
        ASSERT_TRUE(s.hands.press("Level " + std::to_string(c.level)));
        for (int level = 1; level <= mode_screen::kListLevels; ++level)
            EXPECT_EQ(s.shown(s.levelPath(c.list.list, level) + "/Selected"), level == c.level) << level;
        const int chosen =
            c.list.mode == ModeRampage ? GlobalScripts::CurrLevelIndex : GlobalScripts::CurrentLevelsIndexSurvival;
        // The index counts from 0 while the buttons count from 1: Level 3 is stored as 2. Each
        // mode keeps its choice in a variable of its own.
        EXPECT_EQ(chosen, c.level - 1);
        s.frames(15);
        ASSERT_TRUE(s.hands.press("Launch"));
        s.frames(2);
        EXPECT_EQ(s.scene().name(), c.scene);
        // Checks the position in the build list besides the name, so reordering the scenes is
        // noticed here.
        EXPECT_EQ(s.game->scenes().indexOf(c.scene), c.list.mode == ModeRampage ? 3 : 4);
    }
}

TEST(ModeScreen, BackFromTheListShowsTheCardsAndBackFromTheCardsTheMainMenu) {
    ModeScreen s(kAllOpen);
    s.launch("Survival");
    ASSERT_TRUE(s.hands.press("Back"));
    s.frames(15);
    EXPECT_TRUE(s.shown("Canvas/Modes"));
    EXPECT_FALSE(s.shown("Canvas/Level List"));
    // Going back hides the list but does not undo the choice of mode, so the player can launch
    // again without pressing a card.
    EXPECT_EQ(s.litHighlights(), std::vector<std::string>{"Survival"}) << "the choice is kept";
    EXPECT_TRUE(s.canPress("Launch"));

    // Escape walks the same way back: list, cards, main menu.
    ASSERT_TRUE(s.hands.press("Launch"));
    s.frames(15);
    s.hands.key("escape");
    EXPECT_TRUE(s.shown("Canvas/Modes"));
    EXPECT_EQ(s.scene().name(), "ModeSelection");
    s.hands.key("escape");
    s.frames(2);
    EXPECT_EQ(s.scene().name(), "MainMenu");
}

// --- layout ---------------------------------------------------------------------------

std::optional<ws::Rect> restRect(const ws::GameObject& o) {
    // Empty for an object that has no widget or whose widget is switched off or hidden; callers
    // leave such objects out of the comparison.
    if (const ws::Widget* w = o.getComponent<ws::Widget>(); w != nullptr && w->isActiveAndEnabled()) return w->rect();
    return std::nullopt;
}
bool overlap(const ws::Rect& a, const ws::Rect& b) {
    // The 0.01 is slack for rounding, and it lets neighbours touch: with one ending at x = 100 and
    // the next starting there, 100 < 99.99 is false, so they do not overlap.
    return a.min.x < b.max.x - 0.01f && b.min.x < a.max.x - 0.01f && a.min.y < b.max.y - 0.01f &&
           b.min.y < a.max.y - 0.01f;
}
bool holds(const ws::Rect& outer, const ws::Rect& inner) {
    // Here the slack works the other way: the inner rectangle may stick out by up to 0.01 and
    // still counts as inside. Two equal rectangles hold each other.
    return outer.min.x <= inner.min.x + 0.01f && outer.min.y <= inner.min.y + 0.01f &&
           outer.max.x >= inner.max.x - 0.01f && outer.max.y >= inner.max.y - 0.01f;
}

/// Shown widgets side by side under one parent never run into each other: two siblings
/// either keep apart or one lies wholly over the other (a highlight round a card, a lock
/// on it, a caption on its button). And nothing leaves the screen.
void expectTidy(const ws::GameObject& o, const std::string& where) {
    const ws::Vec2 screen = ws::Canvas::canvasSize();
    std::vector<std::pair<const ws::GameObject*, ws::Rect>> shown;
    for (const ws::Transform* t : o.transform().children()) {
        const ws::GameObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        if (const std::optional<ws::Rect> r = restRect(child)) {
            shown.emplace_back(&child, *r);
            EXPECT_TRUE(holds({{0.f, 0.f}, screen}, *r))
                << where << ": " << ws::objectPath(child) << " leaves the screen";
        }
        // Goes down even through a child without a widget, so a plain grouping object does not
        // hide its contents from the check. Only children of one parent are compared with each
        // other; widgets in different branches are not, which is why the loading strip has its own
        // check.
        expectTidy(child, where);
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ws::Rect &a = shown[i].second, &b = shown[j].second;
            // Both directions are tried because the order of siblings does not say which of the
            // two is the larger.
            EXPECT_TRUE(!overlap(a, b) || holds(a, b) || holds(b, a))
                << where << ": " << ws::objectPath(*shown[i].first) << " runs into " << ws::objectPath(*shown[j].first);
        }
}

/// What `o` shows keeps clear of `strip`: containers it lies on are searched further,
/// anything else it touches is a fault.
void expectClearOf(const ws::Rect& strip, const ws::GameObject& o, const std::string& where) {
    for (const ws::Transform* t : o.transform().children()) {
        const ws::GameObject& child = t->gameObject();
        const std::optional<ws::Rect> r = restRect(child);
        if (!child.activeInHierarchy() || !r || !overlap(strip, *r)) continue;
        // A widget under the whole strip is taken as background, and its children are looked at
        // instead. One that the strip touches but that does not reach all round it is reported.
        if (holds(*r, strip))
            expectClearOf(strip, child, where);
        else
            ADD_FAILURE() << where << ": the loading strip covers " << ws::objectPath(child);
    }
}

/// The loading strip sits over the screen's panels: it keeps clear of what they show.
void expectStripClear(ModeScreen& s, const std::string& where) {
    // With the strip hidden there is nothing to check, and this returns without a failure; the
    // layout test therefore asks for the strip by name once, on the locked screen.
    if (!s.shown("Canvas/Loading Modes")) return;
    const ws::Rect strip = *restRect(s.object("Canvas/Loading Modes"));
    for (const char* panel : {"Canvas/Modes", "Canvas/Level List"})
        if (s.shown(panel)) expectClearOf(strip, s.object(panel), where);
}

class ModeScreenLayout : public ::testing::TestWithParam<std::pair<int, int>> {
  protected:
    // The size belongs to the Canvas class and not to one screen, so it is set before the test
    // body builds its ModeScreen and put back to 1280x720 afterwards for the tests that follow.
    void SetUp() override { ws::Canvas::setScreenSize(GetParam().first, GetParam().second); }
    void TearDown() override { ws::Canvas::setScreenSize(1280, 720); }
};

TEST_P(ModeScreenLayout, NothingRunsIntoAnything) {
    const std::string size = std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    {
        ModeScreen locked;
        // The canvas keeps 720 units of height and grows in width: 1280x720 gives 1280 units,
        // 2340x1080 gives 1560. If the size had not been taken over, the layout checks would
        // measure the wrong screen.
        ASSERT_NEAR(ws::Canvas::canvasSize().x, 720.f * float(GetParam().first) / float(GetParam().second), 1.f);
        expectTidy(locked.object("Canvas"), size + ", locked modes");
        EXPECT_TRUE(locked.shown("Canvas/Loading Modes"));
        expectStripClear(locked, size + ", locked modes");
    }
    for (const ListCase& c : kLists) {
        ModeScreen s({{keys::Unlocked, 12}, {keys::Tank1, 10}, {keys::Tank3, 10}});
        s.choose(c.card);
        // With the fifteen frames in `choose` that makes 60, so the rectangles are measured once
        // the launch button has come in.
        s.frames(45);
        expectTidy(s.object("Canvas"), size + ", " + c.card + " chosen");
        expectStripClear(s, size + ", " + c.card + " chosen");
        ASSERT_TRUE(s.hands.press("Launch"));
        s.frames(15);
        ASSERT_TRUE(s.hands.press("Level 10"));
        s.frames(30);
        expectTidy(s.object("Canvas"), size + ", " + c.card + " list");
        expectStripClear(s, size + ", " + c.card + " list");
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ModeScreenLayout, ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}),
                         [](const auto& info) {
                             // The name becomes part of the test's name, where googletest takes
                             // letters and digits but no spaces or slashes; hence "2340x1080".
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
