#include "content/ModeSelectionScene.h"
#include "content/ModeSelectionSceneBack.h"
#include "content/UiKit.h"
#include "platform/ui/UiAnimation.h"

namespace mode_screen {

namespace {

constexpr int kColumns = 5;
constexpr float kTile = 128.f, kTileGap = 22.f, kGridX = 160.f, kFirstRowY = 236.f;
// The level operations of each list, by mode ("SelectLevel1" is the hunting list's, which
// stays empty: hunting picks its levels on the next screen).
const char* const kSelectOps[kModes] = {"SelectLevel", "SelectLevel1", "SelectLevel2"};

using uikit::image;

ws::Vec4 shade(const ws::Vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

/// One level's button. Its children keep the order the level list's rules address:
/// 0 the lock cover, 1 the selection mark, 2 the shine, 3 the number; its face is the
/// button object's own image, raised on a darker rim behind it.
ws::GameObject& levelTile(ws::Scene& scene, ws::GameObject& grid, int level, const ws::Vec4& color,
                          ws::GameObject& list, const char* op) {
    const int row = level / kColumns, column = level % kColumns;
    const ws::Vec2 at{(float(column) - 2.f) * (kTile + kTileGap), float(row) * (kTile + kTileGap + 10.f)};
    const std::string name = "Level " + std::to_string(level + 1);
    ws::Image& rim = image(scene, grid, name + " Rim", shade(color, 0.45f), 20.f);
    rim.place({0.5f, 0.f}, at + ws::Vec2(0.f, kTile * 0.5f), {kTile, kTile});

    ws::Image& face = image(scene, grid, name, color, 20.f);
    face.place({0.5f, 0.f}, at + ws::Vec2(0.f, (kTile - uikit::kButtonDepth) * 0.5f),
               {kTile, kTile - uikit::kButtonDepth});
    ws::GameObject& tile = face.gameObject();
    auto& button = tile.addComponent<ws::Button>();
    button.place({0.5f, 0.f}, at + ws::Vec2(0.f, (kTile - uikit::kButtonDepth) * 0.5f),
                 {kTile, kTile - uikit::kButtonDepth});
    button.interactable = false;  // the list opens the levels the player has reached
    button.bind(list, op, level);
    auto& beat = tile.addComponent<ws::UiAnimation>();
    beat.keys = ws::UiAnimation::pulse(1.f, 1.05f);
    beat.playOnEnable = false;

    ws::Image& cover = image(scene, tile, "Lock", {0.02f, 0.03f, 0.04f, 0.6f}, 20.f);  // child 0
    cover.stretch();
    ws::Image& padlock = image(scene, cover.gameObject(), "Padlock", uikit::kWhite);
    padlock.sprite = "padlock";
    padlock.place({1.f, 1.f}, {-26.f, -26.f}, {38.f, 38.f});

    ws::Image& mark = image(scene, tile, "Selected", uikit::kWhite);  // child 1
    mark.sprite = "glow_rim";
    mark.stretch(-8.f);
    mark.gameObject().setActive(false);

    ws::Image& shine = image(scene, tile, "Shine", {1.f, 0.95f, 0.8f, 0.55f});  // child 2
    shine.sprite = "glow";
    shine.stretch(6.f);
    auto& glint = shine.gameObject().addComponent<ws::UiAnimation>();
    glint.keys = ws::UiAnimation::shine(1.6f);
    shine.gameObject().setActive(false);

    auto& number =
        *uikit::text(scene, tile, "Number", std::to_string(level + 1), {0.5f, 0.5f}, {0.f, 0.f}, {kTile, kTile}, 58.f)
             .getComponent<ws::Text>();  // child 3
    number.stretch();
    number.bold = true;
    return tile;
}

/// One mode's list: its title, the mode's picture on the left and the level grid.
ws::GameObject& modeList(ws::Scene& scene, ws::GameObject& panel, int mode, std::vector<ws::GameObject*>& levels) {
    const ModeLook& l = look(mode);
    auto& container = scene.createObject(std::string(l.id) + " List", &panel).addComponent<ws::Widget>();
    container.stretch();
    ws::GameObject& list = container.gameObject();
    if (l.listTitle[0] == '\0') return list;  // hunting chooses its levels on the next screen

    auto& title = uikit::text(scene, list, "Title", l.listTitle, {0.5f, 0.f}, {0.f, 58.f}, {700.f, 70.f}, 54.f);
    title.getComponent<ws::Text>()->color = uikit::kAccent;
    title.getComponent<ws::Text>()->bold = true;

    ws::GameObject& card = uikit::card(scene, list, "Mode Card", {0.5f, 0.f}, {-400.f, 316.f}, {330.f, 330.f});
    ws::Image& picture = image(scene, card, "Picture", uikit::kWhite);
    picture.sprite = l.picture;
    picture.place({0.5f, 0.f}, {0.f, 113.5f}, {310.f, 207.f});
    auto& name = uikit::text(scene, card, "Name", l.name, {0.5f, 0.f}, {0.f, 248.f}, {310.f, 48.f}, 38.f);
    name.getComponent<ws::Text>()->bold = true;
    auto& hint =
        uikit::text(scene, card, "Hint", "Each win opens the next", {0.5f, 0.f}, {0.f, 294.f}, {310.f, 32.f}, 21.f);
    hint.getComponent<ws::Text>()->color = uikit::kMuted;

    auto& grid = scene.createObject("Grid", &list).addComponent<ws::Widget>();
    grid.place({0.5f, 0.f}, {kGridX, kFirstRowY + 70.f}, {5.f * kTile + 4.f * kTileGap, 2.f * kTile + kTileGap + 10.f});
    const ws::Vec4 color = mode == 0 ? ws::Vec4{0.72f, 0.2f, 0.14f, 1.f} : ws::Vec4{0.84f, 0.5f, 0.12f, 1.f};
    for (int i = 0; i < kListLevels; ++i)
        levels.push_back(&levelTile(scene, grid.gameObject(), i, color, panel, kSelectOps[mode]));
    return list;
}

}  // namespace

LevelList buildLevelList(ws::Scene& scene, ws::GameObject& ui, ws::GameObject& cards) {
    LevelList out;
    ws::GameObject& panel = uikit::panel(scene, ui, "Level List", {0.f, 0.f, 0.f, 0.f});
    out.panel = &panel;
    for (int mode = 0; mode < kModes; ++mode)
        out.lists[size_t(mode)] = &modeList(scene, panel, mode, out.levels[size_t(mode)]);

    auto& back = panel.addComponent<LevelListBack>();
    back.modes = &cards;
    back.levels = &panel;
    ws::GameObject& backButton = uikit::button(scene, panel, "Back", "\u2190 BACK", {0.f, 0.f}, {115.f, 58.f},
                                               {190.f, 66.f}, panel, "OnBackToModes");
    backButton.getComponent<ws::Button>()->isBack = true;  // Escape returns to the mode cards
    out.back = &backButton;

    ws::GameObject& launch = uikit::button(scene, panel, "Launch", "PLAY \u25B6", {0.5f, 1.f}, {390.f, -86.f},
                                           {270.f, 96.f}, panel, "SelectScene", uikit::kPrimary);
    // The way on breathes gently to draw the eye once it is there.
    auto& beat = launch.addComponent<ws::UiAnimation>();
    beat.keys = ws::UiAnimation::pulse(1.2f, 1.04f);
    out.launch = &launch;
    panel.setActive(false);
    return out;
}

}  // namespace mode_screen
