#include "content/BuildList.h"
#include "content/PlaceholderScreen.h"
#include "content/UiKit.h"

namespace scenes {

void buildPlaceholder(ws::Scene& scene, const char* title, int backOffset) {
    ws::GameObject& screen = scene.createObject("Screen");
    screen.addComponent<PlaceholderScreen>().backOffset = backOffset;
    ws::GameObject& ui = uikit::canvas(scene);
    uikit::backdrop(scene, ui);
    uikit::card(scene, ui, "Panel", {0.5f, 0.5f}, {0.f, -20.f}, {900.f, 300.f});
    auto& t = uikit::text(scene, ui, "Title", title, {0.5f, 0.5f}, {0.f, -70.f}, {860.f, 100.f}, 64.f);
    t.getComponent<ws::Text>()->color = uikit::kAccent;
    t.getComponent<ws::Text>()->bold = true;
    auto& note =
        uikit::text(scene, ui, "Note", "Coming in the next update", {0.5f, 0.5f}, {0.f, 30.f}, {800.f, 50.f}, 30.f);
    note.getComponent<ws::Text>()->color = uikit::kMuted;
    // The target is the "Screen" object, not the canvas, because that is where the component with
    // the operation sits.
    uikit::button(scene, ui, "Back", "\u2190 BACK", {0.f, 1.f}, {140.f, -70.f}, {220.f, 76.f}, screen, "Back");
}

}  // namespace scenes
