#include "content/BuildList.h"
#include "content/UiKit.h"
#include "frontend/SplashScreen.h"

namespace scenes {

void buildStartScreen(ws::Scene& scene) {
    ws::GameObject& ui = uikit::canvas(scene);
    uikit::panel(scene, ui, "Company Picture", {0.04f, 0.05f, 0.04f, 1.f});
    uikit::text(scene, ui, "Company", "WILDSHOT STUDIOS", {0.5f, 0.5f}, {0.f, -30.f}, {900.f, 90.f}, 64.f);
    uikit::text(scene, ui, "Consent",
                "This game is free and shows advertisements. By playing you accept the privacy policy.",
                {0.5f, 1.f}, {0.f, -80.f}, {1000.f, 60.f}, 22.f);
    scene.createObject("Start Screen").addComponent<SplashScreen>();
}

}  // namespace scenes
