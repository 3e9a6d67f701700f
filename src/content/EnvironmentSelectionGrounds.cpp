// The hunting ground choice: three illustrated cards, and for each ground its level group
// of 45 buttons in a grid.
#include <string>

#include "content/EnvironmentSelection.h"
#include "content/EnvironmentSelectionFlow.h"
#include "content/HuntingScene.h"
#include "content/UiKit.h"
#include "frontend/LevelSelectionHunting.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAnimation.h"
#include "state/SettingsKeys.h"

namespace env_selection {

// The table is built on the first call and shared after that. Its order is the ground index used
// throughout: the cards, the level groups and the choice between Levels, Levels1 and Levels2 all
// count on FOREST being 0, SNOW 1 and DESERT 2.
const std::array<Ground, kGrounds>& grounds() {
    static const std::array<Ground, kGrounds> all = {{
        {"FOREST", "env_forest", keys::Unlocked, "Deer, boar and bears in the pines", {0.27f, 0.5f, 0.22f, 1.f}},
        {"SNOW", "env_snow", keys::Unlocked2, "Wolves and elk on frozen slopes", {0.22f, 0.42f, 0.6f, 1.f}},
        {"DESERT", "env_desert", keys::Unlocked3, "Big game by the dunes and mesas", {0.66f, 0.42f, 0.18f, 1.f}},
    }};
    return all;
}

namespace {

using ws::Vec2;
using ws::Vec4;

using uikit::image;

using uikit::label;

/// A frame of four thin bars just inside (inset < 0: outside) its parent.
void frame(ws::Scene& s, ws::GameObject& parent, const Vec4& color, float thickness, float inset) {
    // Anchors are fractions of the parent with y running downwards, so each pair collapses onto
    // one edge: Top has y 0 at both ends, Right has x 1 at both ends.
    const struct {
        const char* name;
        Vec2 min, max;
    } sides[] = {{"Top", {0.f, 0.f}, {1.f, 0.f}},
                 {"Bottom", {0.f, 1.f}, {1.f, 1.f}},
                 {"Left", {0.f, 0.f}, {0.f, 1.f}},
                 {"Right", {1.f, 0.f}, {1.f, 1.f}}};
    for (const auto& side : sides) {
        ws::Image& bar = image(s, parent, side.name, color, thickness / 2.f);
        bar.anchorMin = side.min;
        bar.anchorMax = side.max;
        // The top and bottom bars have no height between their anchors; the left and right ones
        // have no width. The collapsed axis gets the thickness and the other one runs the full
        // length plus the overhang.
        const bool across = side.min.y == side.max.y;
        const float out = -inset;
        // With thickness 5 and inset -3, out is 3: the top bar runs from y -3 to 2 and the bottom
        // one from -2 to 3 about their edges, and both reach 3 past the sides so that the corners
        // close.
        bar.offsetMin = across ? Vec2{-out, side.min.y == 0.f ? -out : out - thickness}
                               : Vec2{side.min.x == 0.f ? -out : out - thickness, -out};
        bar.offsetMax = across ? Vec2{out, side.min.y == 0.f ? -out + thickness : out}
                               : Vec2{side.min.x == 0.f ? -out + thickness : out, out};
    }
}

/// A level button: its own image is the face; children 0 selection mark, 1 effect, 2 the
/// number, 3 the lock badge, 4 the hint, then the sheen. Pulses while chosen.
ws::GameObject& levelButton(ws::Scene& s, ws::GameObject& parent, int ground, int level, const Vec2& at,
                            const Vec2& size, LevelSelectionHunting& chooser) {
    const Ground& g = grounds()[size_t(ground)];
    ws::Image& face = image(s, parent, "Level " + std::to_string(level + 1), g.tint, 14.f);
    face.place({0.f, 0.f}, at, size);
    ws::GameObject& b = face.gameObject();
    auto& button = b.addComponent<ws::Button>();
    button.place({0.f, 0.f}, at, size);
    // The argument counts from 0 while the name and the number on the face count from 1: the
    // button reading 12 sends 11.
    button.bind(chooser.gameObject(), "SelectLevel", level);
    button.interactable = false;  // the chooser opens the levels the store allows
    auto& pulse = b.addComponent<ws::UiAnimation>();
    pulse.keys = ws::UiAnimation::pulse(0.9f, 1.08f);
    pulse.playOnEnable = false;

    // 0: the selection mark, a bright frame with a tick badge.
    ws::GameObject& mark = s.createObject("Chosen", &b);
    mark.addComponent<ws::Image>().stretch();
    // The image is fully transparent: it only gives the mark the button's whole rectangle, which
    // the frame's bars and the tick are anchored to.
    mark.getComponent<ws::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    frame(s, mark, uikit::kAccent, 5.f, -3.f);
    ws::Image& tick = image(s, mark, "Tick", uikit::kAccent, 13.f);
    tick.place({1.f, 0.f}, {-4.f, 4.f}, {26.f, 26.f});
    label(s, tick.gameObject(), "Tick Mark", "\u2713", {0.5f, 0.5f}, {0.f, 0.f}, {26.f, 26.f}, 18.f).bold = true;
    mark.setActive(false);
    // 1: a soft glint in the corner.
    ws::Image& glint = image(s, b, "Glint", {1.f, 1.f, 1.f, 0.22f}, 0.f);
    glint.sprite = "glow";
    glint.place({0.f, 0.f}, {18.f, 16.f}, {44.f, 36.f});
    // 2: the number.
    ws::Text& number =
        label(s, b, "Number", std::to_string(level + 1), {0.5f, 0.f}, {0.f, size.y * 0.4f}, {size.x, 40.f}, 34.f);
    number.bold = true;
    // 3: the lock badge.
    ws::Image& lock = image(s, b, "Lock", uikit::kWhite, 0.f);
    lock.sprite = "padlock";
    lock.place({1.f, 0.f}, {-16.f, 16.f}, {26.f, 26.f});
    // 4: the hint, the level's kill target.
    const int kills = hunting_scene::killTargets()[size_t(level)];
    // The target is looked up by level alone, so level 5 shows the same count on every ground. The
    // list needs an entry for each of the 45 levels.
    ws::Text& hint = label(s, b, "Hint", std::to_string(kills) + (kills == 1 ? " KILL" : " KILLS"), {0.5f, 1.f},
                           {0.f, -17.f}, {size.x, 22.f}, 15.f, {1.f, 1.f, 1.f, 0.85f});
    hint.bold = true;
    // The sheen of a pressable key on the upper half.
    ws::Image& sheen = image(s, b, "Sheen", {1.f, 1.f, 1.f, 0.1f}, 10.f);
    sheen.anchorMin = {0.f, 0.f};
    // The lower anchor is 45% of the height: on an 84 high button the sheen runs from 3 to about
    // 38.
    sheen.anchorMax = {1.f, 0.45f};
    sheen.offsetMin = {4.f, 3.f};
    sheen.offsetMax = {-4.f, 0.f};
    return b;
}

/// A ground's card: its picture, name, blurb and open levels; pressing it chooses the
/// ground and opens its level group. Its selector glows round it, and it breathes while chosen.
ws::GameObject& groundCard(ws::Scene& s, ws::GameObject& parent, int ground, const Vec2& at,
                           LevelSelectionHunting& chooser, EnvironmentSelectionFlow& flow) {
    const Ground& g = grounds()[size_t(ground)];
    const Vec2 size{370.f, 460.f};
    ws::Image& rim = image(s, parent, std::string(g.name) + " Card", {1.f, 1.f, 1.f, 0.18f}, 26.f);
    rim.place({0.5f, 0.5f}, at, size);
    ws::GameObject& card = rim.gameObject();
    auto& button = card.addComponent<ws::Button>();
    button.place({0.5f, 0.5f}, at, size);
    // The two calls count differently: Environmen_Sel takes the ground from 1 and SelectMission
    // from 0, so SNOW sends 2 and then 1 in these two lines.
    button.bind(chooser.gameObject(), "Environmen_Sel", ground + 1);
    button.bind(chooser.gameObject(), "SelectMission", ground);
    auto& pulse = card.addComponent<ws::UiAnimation>();
    pulse.keys = ws::UiAnimation::pulse(1.2f, 1.03f);
    pulse.playOnEnable = false;

    // The selector: a warm glow just outside the card.
    ws::GameObject& selector = s.createObject("Selected", &card);
    // A negative margin grows the selector 8 beyond the card on each side. Its bars are 6 thick,
    // which leaves a gap of 2 between them and the rim.
    selector.addComponent<ws::Image>().stretch(-8.f);
    selector.getComponent<ws::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    frame(s, selector, uikit::kAccent, 6.f, 0.f);
    selector.setActive(false);
    // Cards are built in ground order, so a selector's place in this list is its ground's index.
    chooser.MissionSelectors.push_back(&selector);

    ws::Image& body = image(s, card, "Body", {0.05f, 0.07f, 0.06f, 0.92f}, 23.f);
    // The body leaves 3 of the paler image behind it uncovered, and that strip is the card's
    // visible rim.
    body.stretch(3.f);
    ws::Image& picture = image(s, body.gameObject(), "Picture", uikit::kWhite, 18.f);
    picture.sprite = g.picture;
    picture.anchorMin = {0.f, 0.f};
    picture.anchorMax = {1.f, 0.f};
    picture.offsetMin = {10.f, 10.f};
    // Both anchors lie on the top edge, so the picture follows the body's width less 10 a side and
    // keeps a fixed height of 222, ending above the name.
    picture.offsetMax = {-10.f, 232.f};
    ws::Text& name =
        label(s, body.gameObject(), "Name", g.name, {0.5f, 0.f}, {0.f, 272.f}, {340.f, 54.f}, 44.f, uikit::kAccent);
    name.bold = true;
    label(s, body.gameObject(), "Blurb", g.blurb, {0.5f, 0.f}, {0.f, 316.f}, {356.f, 30.f}, 19.f, uikit::kMuted);
    ws::Text& open = label(s, body.gameObject(), "Open Levels", "1 / 45 levels open", {0.5f, 0.f}, {0.f, 352.f},
                           {340.f, 30.f}, 22.f);
    // The text above is a starting value. This list is filled here, while the other per-ground
    // lists of the flow are filled by levelGroup; both must run in ground order for the indices to
    // agree.
    flow.openCounts.push_back(&open);
    // The call to action on the card (the whole card takes the press).
    ws::Image& cta = image(s, body.gameObject(), "Hunt Here", uikit::kPrimary, 14.f);
    cta.place({0.5f, 1.f}, {0.f, -44.f}, {300.f, 58.f});
    label(s, cta.gameObject(), "Hunt Here Label", "HUNT HERE \u25B6", {0.5f, 0.5f}, {0.f, -2.f}, {300.f, 50.f}, 26.f)
        .bold = true;
    return card;
}

/// A ground's level group: the ground's picture behind a dark veil, its name, the grid of
/// its levels, and the ways back and on.
ws::GameObject& levelGroup(ws::Scene& s, ws::GameObject& parent, int ground, LevelSelectionHunting& chooser,
                           EnvironmentSelectionFlow& flow) {
    const Ground& g = grounds()[size_t(ground)];
    ws::Image& group = image(s, parent, std::string(g.name) + " Levels", uikit::kWhite, 0.f);
    group.stretch();
    group.sprite = g.picture;
    group.raycastTarget = true;  // the ground cards behind it take no presses
    ws::Image& veil = image(s, group.gameObject(), "Veil", {0.02f, 0.03f, 0.03f, 0.62f}, 0.f);
    veil.stretch();
    ws::Image& edges = image(s, group.gameObject(), "Vignette", uikit::kWhite, 0.f);
    edges.stretch();
    edges.sprite = "vignette";
    ws::Text& where = label(s, group.gameObject(), "Ground Name", g.name, {0.5f, 0.f}, {0.f, 112.f}, {600.f, 34.f},
                            28.f, uikit::kMuted);
    where.bold = true;

    // 9 columns by 5 rows: all 45 levels in sight at 720 lines, no scrolling needed.
    constexpr int kColumns = 9;
    // The grid comes to 9 * 104 + 8 * 14 = 1048 wide and 5 * 84 + 4 * 14 = 476 high.
    const Vec2 cell{104.f, 84.f}, gap{14.f, 14.f};
    const float width = kColumns * cell.x + (kColumns - 1) * gap.x;
    // Rounds up so that a part-filled last row still counts: 45 levels give 53 / 9 = 5 rows, and
    // 46 would give 6.
    const int rows = (kLevelsPerGround + kColumns - 1) / kColumns;
    const float height = float(rows) * cell.y + float(rows - 1) * gap.y;
    ws::GameObject& list = s.createObject(std::string(g.name) + " List", &group.gameObject());
    auto& scroll = list.addComponent<ws::ScrollView>();
    // The list is placed by its centre, so half its height is added to the top edge at 132. It
    // spans 132 to 620 and the last row ends at 614, just clear of the CHOOSE RIFLE button, whose
    // top is at 616 on a 720 high canvas.
    scroll.place({0.5f, 0.f}, {0.f, 132.f + height / 2.f + 6.f}, {width + 16.f, height + 12.f});
    chooser.Scrolviews.push_back(&list);
    // Any index other than 0 or 1 falls through to Levels2, so a fourth ground would mix its
    // buttons with the desert's.
    auto& levels = ground == 0 ? chooser.Levels : ground == 1 ? chooser.Levels1 : chooser.Levels2;
    for (int i = 0; i < kLevelsPerGround; ++i) {
        const int row = i / kColumns, column = i % kColumns;
        // The 8 and 6 are the margins that the list's extra 16 and 12 allow for. Level index 10 is
        // row 1, column 1, and its centre lands at 178, 146.
        const Vec2 at{8.f + cell.x / 2.f + float(column) * (cell.x + gap.x),
                      6.f + cell.y / 2.f + float(row) * (cell.y + gap.y)};
        // A button's position in the list equals the level number it sends to SelectLevel.
        levels.push_back(&levelButton(s, list, ground, i, at, cell, chooser));
    }

    ws::GameObject& back = uikit::button(s, group.gameObject(), "Back To Grounds", "\u25C0 GROUNDS", {0.f, 1.f},
                                         {150.f, -62.f}, {250.f, 76.f}, chooser.gameObject(), "OnBackToMissions");
    // Going back takes both objects: the chooser handles OnBackToMissions and the flow closes the
    // level groups.
    back.getComponent<ws::Button>()->bind(flow.gameObject(), "CloseGroups");
    back.getComponent<ws::Button>()->isBack = true;
    label(s, group.gameObject(), "Pick Hint", "Pick an open level, then choose your rifle", {0.5f, 1.f}, {0.f, -62.f},
          {560.f, 34.f}, 24.f, uikit::kMuted);
    ws::GameObject& next =
        uikit::button(s, group.gameObject(), "Choose Rifle", "CHOOSE RIFLE \u25B6", {1.f, 1.f}, {-180.f, -62.f},
                      {310.f, 84.f}, chooser.gameObject(), "Select_Env", uikit::kPrimary);
    next.setActive(false);
    auto& pop = next.addComponent<ws::UiAnimation>();
    pop.keys = ws::UiAnimation::popIn(0.25f);
    pop.wrap = ws::UiAnimationWrap::Once;
    // These four lists are parallel: each call adds one entry to every one of them, so index g
    // means the same ground in all.
    flow.groups.push_back(&group.gameObject());
    flow.nextButtons.push_back(&next);
    flow.unlockKeys.push_back(g.unlockKey);
    flow.openTints.push_back(g.tint);
    group.gameObject().setActive(false);
    return group.gameObject();
}

}  // namespace

// Fills the lists of both the chooser and the flow by appending, so it is meant to run once per
// scene; a second call would double the entries and break the match between index and ground.
void addGroundChoice(ws::Scene& s, ws::GameObject& panel, LevelSelectionHunting& chooser,
                     EnvironmentSelectionFlow& flow) {
    uikit::backdrop(s, panel);
    ws::Text& title = label(s, panel, "Title", "CHOOSE YOUR HUNTING GROUND", {0.5f, 0.f}, {0.f, 60.f}, {780.f, 64.f},
                            42.f, uikit::kAccent);
    title.bold = true;
    ws::GameObject& back = uikit::button(s, panel, "Back", "\u25C0 MODES", {0.f, 0.f}, {125.f, 58.f}, {210.f, 66.f},
                                         chooser.gameObject(), "MainMenu");
    back.getComponent<ws::Button>()->isBack = true;
    chooser.BackMain = &back;
    // Card centres fall at -405, 0 and 405; with cards 370 wide that leaves 35 between them.
    for (int g = 0; g < kGrounds; ++g) groundCard(s, panel, g, {float(g - 1) * 405.f, 48.f}, chooser, flow);
    // The groups are created after all the cards, so an open one covers the whole panel, including
    // the title and the MODES button made earlier.
    for (int g = 0; g < kGrounds; ++g) chooser.LevelsContainer.push_back(&levelGroup(s, panel, g, chooser, flow));
    // The level groups' title, over them.
    ws::Text& groupTitle = label(s, panel, "Level Title", "CHOOSE YOUR LEVEL", {0.5f, 0.f}, {0.f, 62.f}, {820.f, 70.f},
                                 50.f, uikit::kAccent);
    groupTitle.bold = true;
    // Starts hidden because the ground cards are what the panel shows first.
    groupTitle.gameObject().setActive(false);
    // The order matters to whoever indexes the list: 0 is the grounds' title, 1 the level groups'
    // title.
    chooser.titleTxt = {&title.gameObject(), &groupTitle.gameObject()};
}

}  // namespace env_selection
