// The city tool scene: the city itself and its props lined up beside it.
#include "content/TestCityScene.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "content/CityCrowd.h"
#include "content/CityProps.h"
#include "content/StreetProps.h"
#include "content/UiKit.h"
#include "content/WorldCaptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/scene/Collider.h"
#include "platform/ui/Text.h"

namespace {
using ws::Vec3;

constexpr float kLineupZ = -300.f;

struct View {
    Vec3 at;
    float pitch, yaw, fov;
};

View chosenView() {
    const char* v = std::getenv("WILDSHOT_CITY_VIEW");
    const std::string name = v != nullptr ? v : "lineup";
    if (name == "buildings") return {{0.f, 10.f, kLineupZ - 22.f}, 6.f, 0.f, 60.f};
    if (name == "city") return {{-115.f, 95.f, -115.f}, 33.f, 45.f, 55.f};
    if (name == "street") return {{-25.f, 3.f, -12.f}, 4.f, 20.f, 62.f};
    float x, y, z, p, yw, fov;
    if (std::sscanf(name.c_str(), "%f,%f,%f,%f,%f,%f", &x, &y, &z, &p, &yw, &fov) == 6) return {{x, y, z}, p, yw, fov};
    return {{0.f, 4.5f, kLineupZ - 24.f}, 9.f, 0.f, 46.f};
}

}  // namespace

void buildTestCity(ws::Scene& s) {
    ws::RenderSettings::current() = ws::RenderSettings{};
    city::makeCity(s);
    city::addCivilians(s);

    // The line-up's own ground: paving, with the buildings in a row at the back.
    ws::GameObject& ground = s.createObject("Lineup Ground");
    auto& slab = ground.addComponent<ws::BoxCollider>();
    slab.size = {120.f, 1.f, 80.f};
    slab.center = {0.f, -0.5f, kLineupZ};
    auto& paving = s.createObject("Lineup Paving", &ground).addComponent<ws::MeshRenderer>();
    paving.setShapes({ws::box({120.f, 0.1f, 80.f}, {0.f, -0.05f, kLineupZ}, {0.66f, 0.63f, 0.58f, 1.f})});
    paving.castShadows = false;

    const View view = chosenView();
    ws::GameObject& eye = s.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition(view.at);
    eye.transform().setEulerAngles({view.pitch, view.yaw, 0.f});
    ws::Camera& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = view.fov;
    cam.farClip = 500.f;
    cam.nearClip = 0.1f;

    ws::GameObject& ui = uikit::canvas(s, "Prop Captions");
    auto& captions = ui.addComponent<WorldCaptions>();
    captions.camera = &cam;
    captions.size = {150.f, 24.f};
    int n = 0;
    // Captions only where the camera looks at the line-up; in the city they would float over it.
    const bool lookingAtLineup = view.at.z < kLineupZ + 100.f;
    auto caption = [&](const std::string& words, const Vec3& at) {
        if (!lookingAtLineup) return;
        ws::Text& t = uikit::label(s, ui, "Prop Caption " + std::to_string(n++), words, {0.f, 0.f}, {0.f, 0.f},
                                   {150.f, 24.f}, 17.f);
        t.bold = true;
        captions.captions.push_back({&t, at});
    };

    // Buildings and their rubble, back row.
    const float bz = kLineupZ + 22.f;
    const char* kinds[] = {"shop", "flats", "office"};
    for (int k = 0; k < city::kBuildingKinds; ++k) {
        const float x = -38.f + 28.f * float(k);
        city::makeBuilding(s, {x, 0.f, bz}, 0.f, city::BuildingKind(k), k);
        city::makeRubble(s, {x + 13.5f, 0.f, bz}, 0.f, city::BuildingKind(k), k);
        caption(kinds[k], {x, -0.4f, bz + 7.f});
        caption(std::string(kinds[k]) + " rubble", {x + 13.5f, -0.4f, bz + 7.f});
    }
    // The small props, front row left to right.
    const float z = kLineupZ;
    float x = -20.f;
    auto next = [&](float width) {
        const float at = x + width * 0.5f;
        x += width + 0.6f;
        return at;
    };
    float at = next(2.f);
    street::makeCar(s, {at, 0.f, z}, 0.f, 0);
    caption("car", {at, -0.3f, z + 2.f});
    at = next(2.f);
    city::makeCarWreck(s, {at, 0.f, z}, 0.f);
    caption("wreck", {at, -0.3f, z + 2.f});
    at = next(3.f);
    city::makeTree(s, {at, 0.f, z}, 0.f, 1);
    caption("tree", {at, -0.3f, z + 1.f});
    at = next(2.6f);
    city::makeWoodFence(s, {at, 0.f, z}, 0.f, 2.6f);
    caption("wood fence", {at, -0.3f, z + 0.5f});
    at = next(2.6f);
    city::makeMetalFence(s, {at, 0.f, z}, 0.f, 2.6f);
    caption("metal fence", {at, -0.3f, z + 0.5f});
    at = next(2.8f);
    city::makeStreetLight(s, {at, 0.f, z}, 0.f);
    caption("light", {at, -0.3f, z + 0.5f});
    at = next(1.f);
    city::makeElectricityPole(s, {at, 0.f, z}, 0.f);
    caption("power", {at, -0.3f, z + 0.5f});
    at = next(1.6f);
    city::makeBarrel(s, {at - 0.4f, 0.f, z}, 0.f, 0);
    city::makeBarrel(s, {at + 0.4f, 0.f, z + 0.3f}, 0.f, 1);
    caption("barrels", {at, -0.3f, z + 0.8f});
    at = next(1.4f);
    city::makeBox(s, {at, 0.f, z}, 20.f, 1.f);
    caption("box", {at, -0.3f, z + 0.8f});
    at = next(3.6f);
    city::makeBusStop(s, {at, 0.f, z}, 0.f);
    caption("bus stop", {at, -0.3f, z + 1.f});
    at = next(2.6f);
    city::makeUmbrella(s, {at, 0.f, z}, 0.f, 0);
    caption("umbrella", {at, -0.3f, z + 1.4f});
    at = next(4.f);
    city::makeGasPipe(s, {at, 0.f, z}, 0.f, 4.f);
    caption("gas pipe", {at, -0.3f, z + 0.6f});
    at = next(3.f);
    city::makeGardenWall(s, {at, 0.f, z}, 0.f, 3.f);
    caption("wall", {at, -0.3f, z + 0.6f});
}
