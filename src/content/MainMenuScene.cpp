#include "content/BuildList.h"
#include "content/BuildSettings.h"
#include "content/UiKit.h"
#include "frontend/MainMenu.h"

namespace scenes {

namespace {

/// The modal "really quit?" card over a dimmed menu.
ws::GameObject& exitDialog(ws::Scene& scene, ws::GameObject& ui, ws::GameObject& menuObject) {
    ws::GameObject& dialog = uikit::panel(scene, ui, "Exit Dialog", {0.f, 0.f, 0.f, 0.62f});
    // The dialog is modal: its dimmed backing takes every press outside the card, so the
    // menu behind it cannot be pressed until the player answers.
    dialog.getComponent<ws::Image>()->raycastTarget = true;
    ws::GameObject& box = uikit::card(scene, dialog, "Exit Box", {0.5f, 0.5f}, {0.f, 0.f}, {640.f, 330.f});
    auto& heading = uikit::text(scene, box, "Heading", "QUIT GAME", {0.5f, 0.f}, {0.f, 52.f}, {560.f, 56.f}, 40.f);
    heading.getComponent<ws::Text>()->color = uikit::kAccent;
    heading.getComponent<ws::Text>()->bold = true;
    auto& question = uikit::text(scene, box, "Question", "Do you really want to quit?", {0.5f, 0.f}, {0.f, 130.f},
                                 {560.f, 60.f}, 32.f);
    question.getComponent<ws::Text>()->color = uikit::kMuted;
    uikit::button(scene, box, "Yes", "YES", {0.5f, 1.f}, {-140.f, -72.f}, {230.f, 82.f}, menuObject, "ButtonYes",
                  uikit::kDanger);
    // Escape answers "no": backing out never quits by accident.
    uikit::button(scene, box, "No", "NO", {0.5f, 1.f}, {140.f, -72.f}, {230.f, 82.f}, menuObject, "ButtonNo")
        .getComponent<ws::Button>()
        ->isBack = true;
    dialog.setActive(false);
    return dialog;
}

}  // namespace

void buildMainMenu(ws::Scene& scene) {
    ws::GameObject& menuObject = scene.createObject("Main Menu");
    MainMenu& menu = menuObject.addComponent<MainMenu>();
    menu.privacyUrl = build_settings::kPrivacyPolicyUrl;

    ws::GameObject& ui = uikit::canvas(scene);
    uikit::backdrop(scene, ui);
    auto& title = uikit::text(scene, ui, "Title", "WILDSHOT", {0.5f, 0.f}, {0.f, 135.f}, {1000.f, 140.f}, 120.f);
    title.getComponent<ws::Text>()->color = uikit::kAccent;
    title.getComponent<ws::Text>()->bold = true;
    uikit::text(scene, ui, "Subtitle", "Dangerous animals. One bullet.", {0.5f, 0.f}, {0.f, 222.f}, {900.f, 44.f},
                32.f);

    const ws::Vec2 big{400.f, 104.f}, small{310.f, 76.f};
    uikit::button(scene, ui, "Play", "PLAY", {0.5f, 0.5f}, {0.f, 40.f}, big, menuObject, "Play", uikit::kPrimary);
    uikit::button(scene, ui, "More Games", "\u25B6 MORE GAMES", {0.5f, 0.5f}, {-340.f, 185.f}, small, menuObject,
                  "MoreGames");
    uikit::button(scene, ui, "Rate Us", "\u2605 RATE US", {0.5f, 0.5f}, {0.f, 185.f}, small, menuObject, "FeedBack");
    uikit::button(scene, ui, "Privacy", "PRIVACY", {0.5f, 0.5f}, {340.f, 185.f}, small, menuObject, "PrivacyLink");
    // Escape on the menu asks whether to quit, as a desktop player expects.
    uikit::button(scene, ui, "Exit", "\u2715 EXIT", {1.f, 0.f}, {-115.f, 58.f}, {190.f, 66.f}, menuObject, "Exit",
                  uikit::kDanger)
        .getComponent<ws::Button>()
        ->isBack = true;

    menu.dialogexit = &exitDialog(scene, ui, menuObject);
}

}  // namespace scenes
