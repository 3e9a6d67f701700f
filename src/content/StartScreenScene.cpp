/*
 * Lays out the opening screen on one canvas: a backing panel with a glow, the ring and crosshair
 * mark, the title and the consent line. The SplashScreen component is added last, on an object of
 * its own outside that canvas.
 */
#include "content/BuildList.h"
#include "content/UiKit.h"
#include "frontend/SplashScreen.h"

namespace scenes {

void buildStartScreen(ws::Scene& scene) {
    ws::GameObject& ui = uikit::canvas(scene);
    ws::GameObject& backing = uikit::panel(scene, ui, "Company Picture", {0.04f, 0.05f, 0.04f, 1.f});
    auto& glow = scene.createObject("Company Glow", &backing).addComponent<ws::Image>();
    glow.place({0.5f, 0.5f}, {0.f, -60.f}, {900.f, 700.f});
    glow.sprite = "glow";
    // Half transparent, so the panel's dark green still shows through.
    glow.color = {0.25f, 0.32f, 0.2f, 0.5f};

    // The studio's mark: a scope ring around a crosshair.
    auto& ring = scene.createObject("Logo Ring", &ui).addComponent<ws::Image>();
    ring.place({0.5f, 0.5f}, {0.f, -130.f}, {170.f, 170.f});
    ring.sprite = "ring";
    ring.color = uikit::kAccent;
    auto& cross = scene.createObject("Logo Cross", &ui).addComponent<ws::Image>();
    // Uses the ring's anchor and offset, so the two must be moved together; 120 inside 170 leaves
    // 25 units on each side.
    cross.place({0.5f, 0.5f}, {0.f, -130.f}, {120.f, 120.f});
    cross.sprite = "crosshair_dot";
    cross.color = uikit::kAccent;

    auto& company =
        uikit::text(scene, ui, "Company", "WILDSHOT STUDIOS", {0.5f, 0.5f}, {0.f, 30.f}, {900.f, 90.f}, 64.f);
    company.getComponent<ws::Text>()->bold = true;
    auto& consent = uikit::text(scene, ui, "Consent",
                                "This game is free and shows advertisements. By playing you accept the privacy policy.",
                                {0.5f, 1.f}, {0.f, -70.f}, {1000.f, 60.f}, 22.f);
    consent.getComponent<ws::Text>()->color = uikit::kMuted;
    scene.createObject("Start Screen").addComponent<SplashScreen>();
}

}  // namespace scenes
