/*
 * Lays out the screen where a mode is picked and returns pointers to the objects that other
 * components drive. Two orders meet here: the looks and the selectors are indexed by the stored
 * mode, while kOrder turns a place on screen, left to right, into a mode. Buttons are bound to the
 * panel by operation name only; buildModeSelection adds MissionSelection to that panel after
 * buildCards returns.
 */
#include "content/ModeSelectionScene.h"
#include "content/ModeSelectionSceneLocks.h"
#include "content/UiKit.h"
#include "platform/ui/UiAnimation.h"

namespace mode_screen {

namespace {

// The rows must stay in stored mode order, since both look and buildCards index them by mode; only
// kOrder may change where a card sits.
const ModeLook kLooks[kModes] = {
    {"Rampage", "RAMPAGE", "mode_rampage", "Wreck the city as a beast",
     "They caged you for years. Tonight the bars gave way. Smash the towers, crush the cars and show the city what a "
     "wild thing does when it is free.",
     "RAMPAGE MISSIONS"},
    {"Hunting", "HUNTING", "mode_hunting", "One rifle, one steady breath",
     "Dawn on the high ridge. A stag, a wolf pack, a bear in the pines. Steady your breath and make every shot count "
     "before the light is gone.",
     ""},
    {"Survival", "SURVIVAL", "mode_survival", "Hold out against the pack",
     "The farm fence is down and the big cats are hungry. Hold your ground, keep your rifle loaded and live until the "
     "last one falls.",
     "SURVIVAL LEVELS"},
};

// Where the cards sit, left to right: hunting first, the game's core.
constexpr int kOrder[kModes] = {1, 2, 0};
// Neighbouring cards are 330 + 36 = 366 units apart, so the row spans 3 * 330 + 2 * 36 = 1062.
constexpr float kCardWidth = 330.f, kCardHeight = 350.f, kCardGap = 36.f, kCardsY = 292.f;

using uikit::image;

// Anchored to the parent's top centre, so y counts down from the parent's top edge. The returned
// reference lets lockCover hand one of these texts to LockProgress.
ws::Text& caption(ws::Scene& scene, ws::GameObject& parent, const std::string& name, const std::string& label,
                  ws::Vec2 position, ws::Vec2 size, float fontSize, const ws::Vec4& color, bool bold) {
    auto& t = *uikit::text(scene, parent, name, label, {0.5f, 0.f}, position, size, fontSize).getComponent<ws::Text>();
    t.color = color;
    t.bold = bold;
    return t;
}

/// The cover over a mode that is not open yet: it takes the presses meant for the card
/// and says what opens it.
ws::GameObject& lockCover(ws::Scene& scene, ws::GameObject& slot, int wins) {
    ws::Image& cover = image(scene, slot, "Lock", {0.02f, 0.03f, 0.04f, 0.74f}, 24.f);
    cover.stretch();
    cover.raycastTarget = true;
    ws::Image& lock = image(scene, cover.gameObject(), "Padlock", uikit::kWhite);
    lock.sprite = "padlock";
    lock.place({0.5f, 0.f}, {0.f, 80.f}, {96.f, 96.f});
    caption(scene, cover.gameObject(), "Locked", "LOCKED", {0.f, 148.f}, {300.f, 38.f}, 30.f, uikit::kWhite, true);
    caption(scene, cover.gameObject(), "Need", "Win " + std::to_string(wins) + " Forest hunts", {0.f, 182.f},
            {300.f, 30.f}, 23.f, uikit::kMuted, false);
    // The same count goes into the caption above and into LockProgress, so the two agree. The
    // progress text starts empty.
    auto& progress = cover.gameObject().addComponent<LockProgress>();
    progress.needed = wins;
    progress.text =
        &caption(scene, cover.gameObject(), "Progress", "", {0.f, 210.f}, {300.f, 26.f}, 20.f, uikit::kAccent, true);
    return cover.gameObject();
}

}  // namespace

// The mode must be 0 to kModes - 1, as it indexes the table unchecked. The entry is static, so the
// reference and its strings stay valid.
const ModeLook& look(int mode) {
    return kLooks[mode];
}

Cards buildCards(ws::Scene& scene, ws::GameObject& ui) {
    Cards out;
    // Zero alpha keeps the panel itself invisible, so the backdrop shows between the cards.
    ws::GameObject& panel = uikit::panel(scene, ui, "Modes", {0.f, 0.f, 0.f, 0.f});
    out.panel = &panel;
    auto& title = uikit::text(scene, panel, "Title", "CHOOSE YOUR GAME", {0.5f, 0.f}, {0.f, 58.f}, {700.f, 70.f}, 54.f);
    title.getComponent<ws::Text>()->color = uikit::kAccent;
    title.getComponent<ws::Text>()->bold = true;

    ws::GameObject& back = uikit::button(scene, panel, "Back", "\u2190 BACK", {0.f, 0.f}, {115.f, 58.f}, {190.f, 66.f},
                                         panel, "OnButtonBack");
    back.getComponent<ws::Button>()->isBack = true;  // Escape returns to the main menu
    out.back = &back;

    for (int place = 0; place < kModes; ++place) {
        // Place 0 gives mode 1, so hunting comes first from the left, then survival, then rampage.
        const int mode = kOrder[place];
        const ModeLook& l = kLooks[mode];
        auto& slot = scene.createObject(std::string(l.id) + " Slot", &panel).addComponent<ws::Widget>();
        // Subtracting 1 centres the middle card: places 0, 1 and 2 land at x = -366, 0 and 366.
        slot.place({0.5f, 0.f}, {(float(place) - 1.f) * (kCardWidth + kCardGap), kCardsY}, {kCardWidth, kCardHeight});

        // The highlight glows round the card and breathes while the mode is chosen.
        ws::Image& glow = image(scene, slot.gameObject(), "Selector", uikit::kAccent);
        glow.sprite = "glow_rim";
        // The negative inset pushes the glow 14 units past the slot on each side, so it shows
        // round the card.
        glow.stretch(-14.f);
        auto& pulse = glow.gameObject().addComponent<ws::UiAnimation>();
        pulse.keys = ws::UiAnimation::pulse(1.4f, 1.025f);
        pulse.wrap = ws::UiAnimationWrap::Loop;
        glow.gameObject().setActive(false);
        // Stored by mode, not place: buildModeSelection copies this array in order into
        // MissionSelection's Selector, so hunting's glow must be entry 1 although it is built
        // first.
        out.selectors[size_t(mode)] = &glow.gameObject();

        // The card: a light rim round a dark body, the picture, the name and a line.
        ws::Image& rim = image(scene, slot.gameObject(), l.id, {1.f, 1.f, 1.f, 0.2f}, 24.f);
        rim.stretch();
        auto& press = rim.gameObject().addComponent<ws::Button>();
        press.stretch();
        // The press carries the mode, not the place: the leftmost card sends 1.
        press.bind(panel, "SelectMission", mode);
        ws::Image& body = image(scene, rim.gameObject(), "Body", {0.05f, 0.07f, 0.06f, 0.92f}, 21.f);
        // The 3 unit inset leaves a thin edge of the rim visible round the body.
        body.stretch(3.f);
        ws::Image& picture = image(scene, rim.gameObject(), "Picture", uikit::kWhite);
        picture.sprite = l.picture;
        picture.place({0.5f, 0.f}, {0.f, 113.5f}, {310.f, 207.f});
        caption(scene, rim.gameObject(), "Name", l.name, {0.f, 250.f}, {310.f, 50.f}, 40.f, uikit::kWhite, true);
        caption(scene, rim.gameObject(), "Tagline", l.tagline, {0.f, 300.f}, {310.f, 34.f}, 22.f, uikit::kMuted, false);

        // The covers belong to the slot, not the rim, and are added after it so that they lie over
        // the card. Hunting, mode 1, gets none.
        if (mode == 2) out.survivalLock = &lockCover(scene, slot.gameObject(), 6);
        if (mode == 0) out.rampageLock = &lockCover(scene, slot.gameObject(), 12);
    }

    // The story of the chosen mode is typed here; the launch button waits beside it.
    ws::GameObject& story = uikit::card(scene, panel, "Story", {0.5f, 1.f}, {-150.f, -148.f}, {760.f, 140.f});
    auto& text = uikit::text(scene, story, "Story Text", "Choose a game to read its story.", {0.5f, 0.5f}, {0.f, 0.f},
                             {712.f, 116.f}, 25.f);
    out.storyText = text.getComponent<ws::Text>();
    out.storyText->align = ws::TextAlign::Left;
    out.storyText->color = {0.93f, 0.92f, 0.86f, 1.f};

    // This operation differs from the cards' SelectMission only in the case of its first letter,
    // so the spelling matters.
    ws::GameObject& launch = uikit::button(scene, panel, "Launch", "NEXT \u25B6", {0.5f, 1.f}, {395.f, -148.f},
                                           {270.f, 100.f}, panel, "selectMission", uikit::kPrimary);
    // The way on breathes gently to draw the eye once it is there.
    auto& beat = launch.addComponent<ws::UiAnimation>();
    beat.keys = ws::UiAnimation::pulse(1.2f, 1.04f);
    out.launch = &launch;
    return out;
}

}  // namespace mode_screen
