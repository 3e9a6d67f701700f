#include "content/BuildList.h"
#include "content/BuildSettings.h"
#include "content/UiKit.h"
#include "frontend/MainMenu.h"

namespace scenes {

void buildMainMenu(ws::Scene& scene) {
    ws::GameObject& menuObject = scene.createObject("Main Menu");
    MainMenu& menu = menuObject.addComponent<MainMenu>();
    menu.privacyUrl = build_settings::kPrivacyPolicyUrl;

    ws::GameObject& ui = uikit::canvas(scene);
    uikit::panel(scene, ui, "Background", {0.12f, 0.2f, 0.12f, 1.f});
    auto& title = uikit::text(scene, ui, "Title", "WILDSHOT", {0.5f, 0.f}, {0.f, 120.f}, {900.f, 120.f}, 96.f);
    title.getComponent<ws::Text>()->color = uikit::kAccent;
    title.getComponent<ws::Text>()->bold = true;
    uikit::text(scene, ui, "Subtitle", "Dangerous animals. One bullet.", {0.5f, 0.f}, {0.f, 200.f}, {900.f, 40.f}, 30.f);

    const ws::Vec2 big{360.f, 84.f}, small{260.f, 64.f};
    uikit::button(scene, ui, "Play", "PLAY", {0.5f, 0.5f}, {0.f, 10.f}, big, menuObject, "Play");
    uikit::button(scene, ui, "More Games", "MORE GAMES", {0.5f, 0.5f}, {-290.f, 130.f}, small, menuObject, "MoreGames");
    uikit::button(scene, ui, "Rate Us", "RATE US", {0.5f, 0.5f}, {0.f, 130.f}, small, menuObject, "FeedBack");
    uikit::button(scene, ui, "Privacy", "PRIVACY", {0.5f, 0.5f}, {290.f, 130.f}, small, menuObject, "PrivacyLink");
    uikit::button(scene, ui, "Exit", "EXIT", {1.f, 0.f}, {-110.f, 60.f}, {180.f, 60.f}, menuObject, "Exit");

    ws::GameObject& dialog = uikit::panel(scene, ui, "Exit Dialog", {0.f, 0.f, 0.f, 0.6f});
    ws::GameObject& box = scene.createObject("Exit Box", &dialog);
    auto& boxImage = box.addComponent<ws::Image>();
    boxImage.place({0.5f, 0.5f}, {0.f, 0.f}, {620.f, 300.f});
    boxImage.color = uikit::kPanel;
    boxImage.cornerRadius = 20.f;
    boxImage.raycastTarget = true;  // the dialog is modal: touches stop here
    uikit::text(scene, box, "Question", "Do you really want to quit?", {0.5f, 0.f}, {0.f, 80.f}, {560.f, 60.f}, 34.f);
    uikit::button(scene, box, "Yes", "YES", {0.5f, 1.f}, {-130.f, -80.f}, {200.f, 70.f}, menuObject, "ButtonYes");
    uikit::button(scene, box, "No", "NO", {0.5f, 1.f}, {130.f, -80.f}, {200.f, 70.f}, menuObject, "ButtonNo");
    dialog.setActive(false);
    menu.dialogexit = &dialog;
}

}  // namespace scenes
