// The city tool scene: the city itself and its props lined up beside it.
#include "content/TestCityScene.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "content/CityCrowd.h"
#include "content/CityEffects.h"
#include "content/CityProps.h"
#include "content/StreetProps.h"
#include "content/UiKit.h"
#include "content/WorldCaptions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/scene/Collider.h"
#include "platform/ui/Text.h"
#include "rampage/Building.h"

namespace {
using ws::Vec3;

constexpr float kLineupZ = -300.f;
/// The effects' corner of the line-up, in front of the props.
constexpr float kEffectsZ = kLineupZ - 28.f;

/// Sets the city's effects off in the line-up's front corner, as the wrecking does: a drum's
/// blast with its fire on it, a car's explosion on its wreck, and a block of flats' collapse
/// (the block gives way to its rubble as the dust rises). `at` seconds of game time after the
/// scene opens (WILDSHOT_CITY_FX_AT, default 0.5), and again every `every` seconds
/// (WILDSHOT_CITY_FX_EVERY, default 0: once), so a screenshot after N frames shows the effects
/// N / 60 - at seconds old. WILDSHOT_CITY_FX picks which: "all" (the default), "gas", "car",
/// "building", "none", or "wrecks" (twenty cars blowing up at once in rows behind the corner,
/// to see what a wrecked street costs once they burn on).
class EffectsShow : public ws::Component {
    WS_COMPONENT(EffectsShow)
  public:
    ws::Ref<ws::GameObject> gasCylinder, fire, carExplosion, buildingDust;
    ws::Ref<ws::GameObject> building, rubble;
    /// Each car and the wreck it turns into.
    std::vector<std::pair<ws::Ref<ws::GameObject>, ws::Ref<ws::GameObject>>> cars;
    ws::Vec3 drumAt{0.f};
    bool drum = true;
    float at = 0.5f;
    float every = 0.f;

    void start() override { next_ = at; }
    void update() override {
        if (ws::Time::time() < next_ || gasCylinder.get() == nullptr) return;
        next_ = every > 0.f ? ws::Time::time() + every : 1e30;
        ws::Scene& s = *gameObject().scene();
        for (const ws::Ref<ws::GameObject>& o : shown_)
            if (ws::GameObject* left = o.get()) ws::World::current()->remove(*left);
        shown_.clear();
        if (drum) {
            ws::GameObject& burnt = s.instantiate(*gasCylinder, drumAt, ws::Quat(1.f, 0.f, 0.f, 0.f));
            ws::GameObject& flames = s.instantiate(*fire, drumAt, ws::Quat(1.f, 0.f, 0.f, 0.f));
            flames.transform().setParent(&burnt.transform(), true);
            shown_.emplace_back(&burnt);
        }
        for (auto& [car, wreck] : cars) {
            car->setActive(false);
            wreck->setActive(true);
            ws::GameObject& blast =
                s.instantiate(*carExplosion, wreck->transform().position(), wreck->transform().rotation());
            blast.transform().setParent(&wreck->transform(), true);
            shown_.emplace_back(&blast);
        }
        if (building) {
            building->setActive(true);
            ws::GameObject& dust =
                s.instantiate(*buildingDust, building->transform().position(), building->transform().rotation());
            building->setActive(false);
            if (rubble) rubble->setActive(true);
            shown_.emplace_back(&dust);
        }
    }

  private:
    double next_ = 0.0;
    std::vector<ws::Ref<ws::GameObject>> shown_;
};

float envSeconds(const char* name, float fallback) {
    const char* v = std::getenv(name);
    return v != nullptr ? float(std::atof(v)) : fallback;
}

void addEffectsShow(ws::Scene& s) {
    const char* which = std::getenv("WILDSHOT_CITY_FX");
    const std::string fx = which != nullptr ? which : "all";
    ws::GameObject& show = s.createObject("Effects Show");
    // A stretch of the city's asphalt under them, so fire, smoke and dust are seen on the
    // ground they will burn on.
    auto& road = s.createObject("Effects Road", &show).addComponent<ws::MeshRenderer>();
    road.setShapes({ws::box({90.f, 0.02f, 12.f}, {17.f, 0.01f, kEffectsZ - 1.f}, {0.25f, 0.26f, 0.28f, 1.f})});
    road.castShadows = false;
    auto& e = show.addComponent<EffectsShow>();
    e.gasCylinder = &city_fx::makeGasCylinderTemplate(s);
    e.fire = &city_fx::makeFireTemplate(s);
    e.carExplosion = &city_fx::makeCarExplosionTemplate(s);
    e.buildingDust = &city_fx::makeBuildingExplosionTemplate(s);
    e.at = envSeconds("WILDSHOT_CITY_FX_AT", 0.5f);
    e.every = envSeconds("WILDSHOT_CITY_FX_EVERY", 0.f);
    e.drumAt = {-14.f, 0.f, kEffectsZ};
    e.drum = fx == "all" || fx == "gas";
    auto addCar = [&](const Vec3& at, float yaw, int tint) {
        ws::GameObject& wreck = city::makeCarWreck(s, at, yaw);
        wreck.setActive(false);
        e.cars.emplace_back(&street::makeCar(s, at, yaw, tint), &wreck);
    };
    if (fx == "all" || fx == "car") addCar({-5.f, 0.f, kEffectsZ}, 30.f, 1);
    if (fx == "wrecks")
        for (int i = 0; i < 20; ++i)
            addCar({-22.f + 7.f * float(i % 5), 0.f, kEffectsZ - 2.f + 7.f * float(i / 5)}, 20.f * float(i % 3), i % 4);
    if (fx == "all" || fx == "building") {
        const Vec3 block{42.f, 0.f, kEffectsZ + 12.f};
        e.building = &city::makeBuilding(s, block, 0.f, city::BuildingKind::Apartment, 4);
        e.building->addComponent<Building>();
        e.rubble = &city::makeRubble(s, block, 0.f, city::BuildingKind::Apartment, 4);
        e.rubble->setActive(false);
    }
}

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
    if (name == "effects") return {{14.f, 10.f, kEffectsZ - 36.f}, 10.f, 0.f, 62.f};
    if (name == "fx-gas") return {{-14.f, 1.9f, kEffectsZ - 6.5f}, 8.f, 0.f, 55.f};
    if (name == "fx-car") return {{-5.f, 3.2f, kEffectsZ - 11.f}, 9.f, 0.f, 55.f};
    if (name == "fx-building") return {{42.f, 9.f, kEffectsZ - 30.f}, 6.f, 0.f, 60.f};
    if (name == "fx-wrecks") return {{-8.f, 10.f, kEffectsZ - 20.f}, 20.f, 0.f, 60.f};
    float x, y, z, p, yw, fov;
    if (std::sscanf(name.c_str(), "%f,%f,%f,%f,%f,%f", &x, &y, &z, &p, &yw, &fov) == 6) return {{x, y, z}, p, yw, fov};
    return {{0.f, 4.5f, kLineupZ - 24.f}, 9.f, 0.f, 46.f};
}

}  // namespace

void buildTestCity(ws::Scene& s) {
    ws::RenderSettings::current() = ws::RenderSettings{};
    city::makeCity(s);
    city::addCivilians(s);
    addEffectsShow(s);

    // The line-up's own ground: paving, with the buildings in a row at the back.
    ws::GameObject& ground = s.createObject("Lineup Ground");
    auto& slab = ground.addComponent<ws::BoxCollider>();
    // Deep enough in front for the effects' corner and the cameras looking at it.
    slab.size = {120.f, 1.f, 140.f};
    slab.center = {0.f, -0.5f, kLineupZ - 30.f};
    auto& paving = s.createObject("Lineup Paving", &ground).addComponent<ws::MeshRenderer>();
    paving.setShapes({ws::box({120.f, 0.1f, 140.f}, {0.f, -0.05f, kLineupZ - 30.f}, {0.66f, 0.63f, 0.58f, 1.f})});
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
    const bool lookingAtLineup = view.at.z < kLineupZ + 100.f && view.at.z > kEffectsZ - 1.f;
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
