// Build position 3, the animal choice before a rampage level: the free animal turning on a
// lit stand in a showroom, its name and what it is, PLAY into the street behind the loading
// bar and BACK to the mode choice.
#include "content/BuildList.h"
#include "content/PlayableAnimals.h"
#include "content/RampageScene.h"
#include "content/SceneLook.h"
#include "content/UiKit.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Shape.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiAnimation.h"
#include "rampage/HorseSelection.h"

namespace {
using ws::Vec3;
using ws::Vec4;

/// An evening showroom: deep blue above, a warm horizon, a soft key light from the front left.
ws::RenderSettings showroom() {
    ws::RenderSettings r;
    r.fog = true;
    r.skyTop = {0.07f, 0.09f, 0.18f, 1.f};
    r.skyHorizon = {0.62f, 0.4f, 0.26f, 1.f};
    r.fogColor = r.skyHorizon;
    r.fogDensity = 0.011f;
    r.ambient = {0.46f, 0.44f, 0.48f, 1.f};
    r.sunColor = {1.f, 0.92f, 0.8f, 1.f};
    r.sunDirection = {0.45f, -0.7f, 0.55f};
    return r;
}

/// The stand: a round dark plinth with a brass rim on a wide floor, a glow under it.
ws::GameObject& stand(ws::Scene& s) {
    ws::GameObject& floor = s.createObject("Ground");
    auto& f = floor.addComponent<ws::MeshRenderer>();
    f.castShadows = false;
    f.setShapes({ws::cylinder(60.f, 0.1f, {0.f, -0.05f, 0.f}, {0.26f, 0.2f, 0.18f, 1.f}),
                 ws::cylinder(10.f, 0.02f, {0.f, 0.01f, 0.f}, {0.42f, 0.32f, 0.22f, 1.f})});
    ws::GameObject& plinth = s.createObject("Stand", &floor);
    auto& p = plinth.addComponent<ws::MeshRenderer>();
    p.setShapes({ws::cylinder(6.4f, 0.5f, {0.f, 0.25f, 0.f}, {0.14f, 0.12f, 0.12f, 1.f}),
                 ws::cylinder(6.6f, 0.08f, {0.f, 0.52f, 0.f}, {0.86f, 0.64f, 0.26f, 1.f}),
                 ws::cylinder(6.1f, 0.05f, {0.f, 0.57f, 0.f}, {0.48f, 0.12f, 0.1f, 1.f})});
    return floor;
}

ws::Slider& bar(ws::Scene& s, ws::GameObject& parent) {
    auto& b = s.createObject("Bar", &parent).addComponent<ws::Slider>();
    b.place({0.5f, 0.f}, {-40.f, 122.f}, {440.f, 26.f});
    b.fillColor = uikit::kAccent;
    b.backColor = {0.f, 0.f, 0.f, 0.55f};
    return b;
}
}  // namespace

void ShowroomSpin::update() {
    transform().rotate({0.f, degreesPerSecond * ws::Time::deltaTime(), 0.f}, true);
}

namespace scenes {

void buildAnimalSelection(ws::Scene& s) {
    ws::GameObject& room = s.createObject("Showroom");
    room.addComponent<SceneLook>().look = showroom();
    ws::GameObject& ground = stand(s);

    ws::GameObject& selection = s.createObject("HorseSelection");
    HorseSelection& shop = selection.addComponent<HorseSelection>();
    shop.ground = ws::Ref<ws::GameObject>(&ground);

    // The animal on the stand, turning; only the free one is offered until the shop opens.
    ws::GameObject& turntable = s.createObject("Turntable");
    turntable.transform().setPosition({0.f, 0.57f, 0.f});
    turntable.addComponent<ShowroomSpin>();
    const playable::AnimalRig rig = playable::buildAnimal(s, 0, {0.f, 0.57f, 0.f});
    rig.root->transform().setParent(&turntable.transform(), true);
    // It first shows its face, then turns to show the rest.
    turntable.transform().setEulerAngles({0.f, 200.f, 0.f});
    shop.GOList.emplace_back(rig.root);

    // The camera stands off the stand's front, a little above, and frames the whole beast.
    const float h = rig.height > 0.f ? rig.height : 3.f;
    ws::GameObject& eye = s.createObject("Showroom Camera");
    eye.transform().setPosition({0.f, 0.57f + h * 0.8f, -h * 2.6f});
    eye.transform().lookAt(Vec3{0.f, 0.57f + h * 0.36f, 0.f});
    auto& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = 42.f;
    cam.farClip = 200.f;

    ws::GameObject& ui = uikit::canvas(s);
    ws::GameObject& panel = s.createObject("PlayerSelectionPanel", &ui);
    panel.addComponent<ws::Widget>().stretch();
    shop.PlayerSelectionPanel = ws::Ref<ws::GameObject>(&panel);

    auto& title = uikit::text(s, panel, "Title", "CHOOSE YOUR BEAST", {0.5f, 0.f}, {0.f, 62.f}, {800.f, 70.f}, 52.f);
    title.getComponent<ws::Text>()->color = uikit::kAccent;
    title.getComponent<ws::Text>()->bold = true;
    ws::GameObject& back = uikit::button(s, panel, "Back", "\u2190 BACK", {0.f, 0.f}, {115.f, 58.f}, {190.f, 66.f},
                                         selection, "ButtonBack");
    back.getComponent<ws::Button>()->isBack = true;

    // The name card under the stand.
    ws::GameObject& card = uikit::card(s, panel, "Name Card", {0.5f, 1.f}, {-150.f, -100.f}, {560.f, 130.f});
    auto& name = uikit::text(s, card, "Name", playable::animalName(0), {0.5f, 0.f}, {0.f, 46.f}, {520.f, 60.f}, 46.f);
    name.getComponent<ws::Text>()->bold = true;
    auto& line = uikit::text(s, card, "Line", "Free  \u2022  Owned  \u2022  Smashes cars, walls and poles", {0.5f, 0.f},
                             {0.f, 96.f}, {520.f, 32.f}, 21.f);
    line.getComponent<ws::Text>()->color = uikit::kMuted;
    auto& score = uikit::text(s, panel, "Score", "", {1.f, 0.f}, {-160.f, 58.f}, {240.f, 40.f}, 26.f);
    shop.scoretext = score.getComponent<ws::Text>();

    ws::GameObject& play = uikit::button(s, panel, "Play", "PLAY \u25B6", {0.5f, 1.f}, {390.f, -100.f}, {270.f, 96.f},
                                         selection, "ButtonNexLevel", uikit::kPrimary);
    auto& beat = play.addComponent<ws::UiAnimation>();
    beat.keys = ws::UiAnimation::pulse(1.2f, 1.04f);
    play.setActive(false);  // shown for an owned animal
    shop.PlayButton = ws::Ref<ws::GameObject>(&play);

    // The loading panel: modal, the street is on its way.
    ws::GameObject& loading = uikit::panel(s, ui, "Loading", {0.02f, 0.03f, 0.03f, 0.9f});
    loading.getComponent<ws::Image>()->raycastTarget = true;
    ws::GameObject& box = uikit::card(s, loading, "Loading Box", {0.5f, 0.5f}, {0.f, 0.f}, {620.f, 250.f});
    auto& heading = uikit::text(s, box, "Title", "LOADING", {0.5f, 0.f}, {0.f, 52.f}, {560.f, 56.f}, 42.f);
    heading.getComponent<ws::Text>()->color = uikit::kAccent;
    heading.getComponent<ws::Text>()->bold = true;
    shop.loadingSlider = ws::Ref<ws::Slider>(&bar(s, box));
    auto& percent = uikit::text(s, box, "Percent", "0 %", {0.5f, 0.f}, {250.f, 122.f}, {100.f, 44.f}, 28.f);
    percent.getComponent<ws::Text>()->bold = true;
    shop.loadingText = percent.getComponent<ws::Text>();
    auto& tip = uikit::text(s, box, "Tip", "Tip: lift a parked car and throw it at a wall.", {0.5f, 0.f}, {0.f, 192.f},
                            {560.f, 56.f}, 22.f);
    tip.getComponent<ws::Text>()->color = uikit::kMuted;
    loading.setActive(false);
    shop.Loading = ws::Ref<ws::GameObject>(&loading);
}

}  // namespace scenes
