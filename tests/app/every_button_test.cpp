// Every button a player can see, pressed the way a player presses it: a mouse click and,
// separately, a tap, pushed into the input system at the button's centre on the screen.
// Each press must run the button's bound operations exactly once; a button that opens
// another screen must get there, and buttons a press reveals (a dialog) are pressed too.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "app/ToolScenes.h"
#include "content/BuildList.h"
#include "platform/ui/Binding.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiEvents.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

namespace {

using Hand = PlayerInput::Hand;

/// The game's scenes to press through: the build list and the tool scenes.
std::vector<std::string> allScenes() {
    ws::World world;
    ws::SceneManager list(world);
    registerBuildList(list);
    std::vector<std::string> names;
    for (int i = 0; i < list.buildCount(); ++i) names.push_back(list.nameAt(i));
    for (const std::string& tool : tool_scenes::names()) names.push_back(tool);
    return names;
}

/// The presses that leave the screen they are made on (from a fresh screen, by button path),
/// and the scene they open, or "quit". Every other press keeps its screen.
struct Move {
    std::string scene;
    std::vector<std::string> presses;
    std::string to;
};
const std::vector<Move> kMoves = {
    {"MainMenu", {"Canvas/Play"}, "ModeSelection"},
    {"MainMenu", {"Canvas/Exit", "Canvas/Exit Dialog/Exit Box/Yes"}, "quit"},
    {"ModeSelection", {"Canvas/Modes/Back"}, "MainMenu"},
    {"ModeSelection", {"Canvas/Modes/Hunting Slot/Hunting", "Canvas/Modes/Launch"}, "EnvironmentSelection"},
    {"AnimalSelection", {"Canvas/PlayerSelectionPanel/Back"}, "ModeSelection"},
    {"EnvironmentSelection", {"Canvas/EnvirponmentPanel/Back"}, "ModeSelection"},
    {"GamePlay_Rampage", {"HUD/PauseButton", "HUD/PausePanel/Card/HOME"}, "ModeSelection"},
    {"GamePlay_Hunting", {"HUD/ObjectivePanel/Card/OK", "HUD/PauseButton", "HUD/PausedPanel/Card/HOME"}, "MainMenu"},
    {"GamePlay_Survival", {"Canvas/Back"}, "ModeSelection"},
};

/// Where `presses` on `scene` should lead.
std::string expectedAfter(const std::string& scene, const std::vector<std::string>& presses) {
    for (const Move& m : kMoves)
        if (m.scene == scene && m.presses == presses) return m.to;
    return scene;
}

const char* handName(Hand h) {
    return h == Hand::Mouse ? "mouse" : "finger";
}

/// The game, headless, with one scene opened fresh the way the executable opens it.
struct Screen : GameFixture {
    PlayerInput hands{[this](int n) { frames(n); }};

    explicit Screen(const std::string& name) {
        EXPECT_TRUE(game->openFirst(name)) << name;
        frames(2);
    }
    std::string name() { return game->world().quitRequested() ? "quit" : scene().name(); }
    std::vector<ws::ScreenButton> shown() { return ws::screen_widgets::buttons(scene()); }
};

std::string pathOf(const ws::ScreenButton& b) {
    return ws::objectPath(*b.object);
}

/// What a covered button has over its centre must be a click target on purpose: another
/// button, or a panel that blocks the whole button (a modal dialog's backing) — never a
/// caption, a rim or a picture that happens to overlap it.
void expectCoveredByAClickTarget(ws::Scene& scene, const ws::ScreenButton& b, const std::string& where) {
    ws::GameObject* top = ws::UiEvents::hit(scene, b.rect.center());
    ASSERT_NE(top, nullptr) << where << ": " << pathOf(b) << " is reported covered, but nothing is on top";
    if (top->getComponent<ws::Button>() != nullptr) return;
    const ws::Image* panel = top->getComponent<ws::Image>();
    ASSERT_TRUE(panel != nullptr && panel->raycastTarget)
        << where << ": " << pathOf(b) << " is covered by " << ws::objectPath(*top) << ", which is no click target";
    const ws::Rect r = panel->rect();
    EXPECT_TRUE(r.contains(b.rect.min) && r.contains(b.rect.max))
        << where << ": " << ws::objectPath(*top) << " blocks only part of " << pathOf(b);
}

/// Presses `b` with `hand` and checks its operations ran exactly once and nothing else fired.
/// Returns the screen it leads to.
std::string pressOnce(Screen& s, const ws::ScreenButton& b, Hand hand, const std::string& where) {
    const std::string path = pathOf(b);
    std::vector<std::string> ops;
    for (const ws::OpBinding& op : b.object->getComponent<ws::Button>()->onClick) ops.push_back(op.op);
    ws::FiredBindings fired;
    s.hands.clickAt(b.rect.center(), hand);
    std::vector<std::string> ran;
    for (const ws::FiredBinding& f : fired.list()) {
        EXPECT_EQ(f.source, path) << where << ": a press on " << path << " fired " << f.op << " of " << f.source;
        EXPECT_TRUE(f.ran) << where << ": " << f.op << " of " << path << " reached no receiver on \"" << f.target
                           << "\"";
        ran.push_back(f.op);
    }
    EXPECT_EQ(ran, ops) << where << ": " << path << " (\"" << b.label << "\") by " << handName(hand);
    return s.name();
}

/// The shown button at `path`, if any.
std::optional<ws::ScreenButton> shownAt(Screen& s, const std::string& path) {
    for (ws::ScreenButton& b : s.shown())
        if (pathOf(b) == path) return std::move(b);
    return std::nullopt;
}

std::string describe(const std::string& scene, const std::vector<std::string>& presses) {
    std::string out = scene + " >";
    for (size_t i = 0; i < presses.size(); ++i) out += (i ? ", " : " ") + presses[i];
    return out;
}

/// Opens `scene` fresh and presses the buttons at `presses` in order, each checked.
std::unique_ptr<Screen> openAndPress(const std::string& scene, const std::vector<std::string>& presses, Hand hand) {
    auto s = std::make_unique<Screen>(scene);
    for (const std::string& path : presses) {
        const std::optional<ws::ScreenButton> b = shownAt(*s, path);
        EXPECT_TRUE(b) << describe(scene, presses) << ": " << path << " is not shown";
        if (b) pressOnce(*s, *b, hand, describe(scene, presses));
    }
    return s;
}

/// Presses every pressable button the screen shows when it opens, each on a fresh screen,
/// and then, on fresh screens again, every button such a press reveals.
void pressEverything(const std::string& scene, Hand hand) {
    constexpr size_t kMostPresses = 2;
    struct Visit {
        std::vector<std::string> presses;
        std::set<std::string> shownBefore;  ///< buttons already there before the last press
    };
    std::vector<Visit> todo{{}};
    while (!todo.empty()) {
        const Visit visit = todo.back();
        todo.pop_back();
        auto s = openAndPress(scene, visit.presses, hand);
        const std::string where = describe(scene, visit.presses);
        const std::vector<ws::ScreenButton> shown = s->shown();
        if (visit.presses.empty() && s->game->scenes().indexOf(scene) >= 0 && !shown.empty()) {
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), PlayerInput::pressable))
                << scene << " shows buttons but none can be pressed";
        }
        std::set<std::string> paths;
        for (const ws::ScreenButton& b : shown) {
            paths.insert(pathOf(b));
            if (b.interactable && b.covered) expectCoveredByAClickTarget(s->scene(), b, where);
        }
        for (const ws::ScreenButton& b : shown) {
            if (!PlayerInput::pressable(b) || visit.shownBefore.count(pathOf(b)) != 0) continue;
            std::vector<std::string> presses = visit.presses;
            presses.push_back(pathOf(b));
            auto fresh = openAndPress(scene, visit.presses, hand);
            const std::optional<ws::ScreenButton> again = shownAt(*fresh, pathOf(b));
            ASSERT_TRUE(again) << where << ": " << pathOf(b) << " is not shown on a fresh screen";
            const std::string landed = pressOnce(*fresh, *again, hand, describe(scene, presses));
            EXPECT_EQ(landed, expectedAfter(scene, presses)) << describe(scene, presses) << " by " << handName(hand);
            if (landed == scene && presses.size() < kMostPresses) todo.push_back({presses, paths});
        }
    }
}

class EveryButton : public ::testing::TestWithParam<std::tuple<std::string, Hand>> {};

TEST_P(EveryButton, APressAtItsCentreRunsItsOperationsOnce) {
    const auto& [scene, hand] = GetParam();
    pressEverything(scene, hand);
}

INSTANTIATE_TEST_SUITE_P(Scenes, EveryButton,
                         ::testing::Combine(::testing::ValuesIn(allScenes()),
                                            ::testing::Values(Hand::Mouse, Hand::Finger)),
                         [](const auto& info) {
                             return std::get<0>(info.param) + "_" + handName(std::get<1>(info.param));
                         });

TEST(EveryButton, EachMoveOfTheTableIsMade) {
    // Also guards the table: a path that names no shown button would leave its move untested.
    for (const Move& m : kMoves) {
        auto s = openAndPress(m.scene, m.presses, Hand::Mouse);
        EXPECT_EQ(s->name(), m.to) << describe(m.scene, m.presses);
    }
}

}  // namespace
