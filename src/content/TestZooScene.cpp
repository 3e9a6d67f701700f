// The zoo of the hunted species, for looking at them side by side.
#include "content/TestZooScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/AnimalLook.h"
#include "content/AnimalModels.h"
#include "content/EnvironmentSelection.h"
#include "content/HuntingRifles.h"
#include "content/SniperRig.h"
#include "content/UiKit.h"
#include "content/WorldCaptions.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Terrain.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace {
using ws::Vec3;
using ws::Vec4;

/// Plays the model's clips one after another, each for zoo::kSecondsPerClip of game time.
class ClipParade : public ws::Component {
    WS_COMPONENT(ClipParade)
  public:
    std::vector<std::string> clips;

    void update() override {
        if (clips.empty()) return;
        elapsed_ += ws::Time::deltaTime();
        const size_t now = size_t(elapsed_ / zoo::kSecondsPerClip) % clips.size();
        if (now == shown_) return;
        shown_ = now;
        if (auto* a = getComponent<ws::Animation>()) a->play(clips[now]);
    }

  private:
    float elapsed_ = 0.f;
    size_t shown_ = size_t(-1);
};

std::shared_ptr<const ws::TerrainData> lawn() {
    static const std::shared_ptr<const ws::TerrainData> data = [] {
        const int n = 21;
        return std::make_shared<ws::TerrainData>(n, n, glm::vec2(200.f), glm::vec3(-100.f, 0.f, -100.f),
                                                 std::vector<float>(size_t(n) * n, 0.f));
    }();
    return data;
}

AnimalKind kindOf(const std::string& species) {
    for (AnimalKind k : kAnimalKinds)
        if (species == AnimalModels::name(k)) return k;
    return AnimalKind::Deer;
}

/// One row of species, broadside with their heads to the left, centred on x = 0.
void row(ws::Scene& s, const std::vector<const char*>& species, float z) {
    const float gap = 0.9f;
    float width = 0.f;
    for (const char* name : species) width += AnimalLook::of(kindOf(name)).body.z * 1.6f + gap;
    float x = -width * 0.5f;
    for (const char* name : species) {
        const AnimalKind kind = kindOf(name);
        const float length = AnimalLook::of(kind).body.z * 1.6f;
        ws::GameObject& a = AnimalModels::create(s, kind, name, false);
        // Heads to the left, turned a little towards the camera.
        a.transform().setPosition({x + length * 0.5f, 0.f, z});
        a.transform().setEulerAngles({0.f, -70.f, 0.f});
        auto& anim = *a.getComponent<ws::Animation>();
        anim.clips.push_back(AnimalModels::corpseClip(kind, AnimalModels::CorpseFall::HeadShot));
        anim.animateOffscreen = true;
        a.addComponent<ClipParade>().clips = {"idle", "walk", "run",   "graze",   "attack",
                                              "hit",  "jump", "death", "collapse"};
        x += length + gap;
    }
}

/// Where the rack stands: 3.5 m in front of the camera, low enough that the animals' feet
/// stay in view above it.
constexpr float kRackZ = -8.5f;
constexpr float kRackColumn = 1.75f;
constexpr float kRackRows[2] = {0.9f, 0.44f};

/// The six rifles of the shop side by side on a felt-covered rack, muzzles to the right,
/// each with its number and name under it.
void rifleRack(ws::Scene& s, ws::Camera& camera) {
    const Vec4 felt{0.1f, 0.2f, 0.14f, 1.f}, wood{0.34f, 0.2f, 0.1f, 1.f}, brass{0.8f, 0.62f, 0.25f, 1.f};
    ws::GameObject& rack = s.createObject("Rifle Rack");
    rack.transform().setPosition({0.f, 0.f, kRackZ});
    rack.addComponent<ws::MeshRenderer>().setShapes({
        ws::box({5.7f, 0.96f, 0.04f}, {0.f, 0.6f, 0.1f}, felt),
        ws::box({5.84f, 0.06f, 0.07f}, {0.f, 1.09f, 0.1f}, wood),
        ws::box({5.84f, 0.06f, 0.07f}, {0.f, 0.1f, 0.1f}, wood),
        ws::box({0.08f, 1.12f, 0.08f}, {-2.9f, 0.56f, 0.14f}, wood),
        ws::box({0.08f, 1.12f, 0.08f}, {2.9f, 0.56f, 0.14f}, wood),
    });

    ws::GameObject& ui = uikit::canvas(s, "Rifle Captions");
    auto& captions = ui.addComponent<WorldCaptions>();
    captions.camera = &camera;
    const auto& rifles = hunting_scene::rifles();
    for (size_t i = 0; i < rifles.size(); ++i) {
        const sniperrig::RifleLook& look = rifles[i].look;
        const float column = (float(i % 3) - 1.f) * kRackColumn, row = kRackRows[i / 3];
        // The model's origin is its receiver: centre it between butt and muzzle.
        const float middle = (0.14f + look.barrelLength - 0.12f - look.stockLength) / 2.f;
        ws::GameObject& rifle = s.createObject("Rack Rifle " + std::to_string(i), &rack);
        rifle.transform().setLocalPosition({column - middle, row, 0.f});
        rifle.transform().setLocalEulerAngles({0.f, 90.f, 0.f});
        sniperrig::rifleModel(s, rifle, look);
        // Two brass pegs under the wrist and the fore-end.
        s.createObject("Pegs", &rifle)
            .addComponent<ws::MeshRenderer>()
            .setShapes({ws::box({0.13f, 0.02f, 0.03f}, {-0.035f, -0.075f, -0.2f}, brass),
                        ws::box({0.13f, 0.02f, 0.03f}, {-0.035f, -0.06f, 0.3f}, brass)});
        const std::string words = std::to_string(i) + "  " + env_selection::rifleCard(int(i)).name;
        ws::Text& caption = uikit::label(s, ui, "Rifle Caption " + std::to_string(i), words, {0.f, 0.f}, {0.f, 0.f},
                                         {320.f, 26.f}, 20.f);
        caption.bold = true;
        captions.captions.push_back({&caption, {column, row - 0.225f, kRackZ}});
    }
}

}  // namespace

void buildTestZoo(ws::Scene& s) {
    ws::RenderSettings& sky = ws::RenderSettings::current();
    sky = ws::RenderSettings{};
    ws::GameObject& ground = s.createObject("Terrain");
    ground.transform().setPosition(lawn()->position());
    auto& terrain = ground.addComponent<ws::Terrain>();
    terrain.data = lawn();
    terrain.lowColor = terrain.highColor = {0.45f, 0.58f, 0.26f, 1.f};
    ground.addComponent<ws::TerrainCollider>();

    // Small in front, big behind, each row in the order of its size.
    row(s, {"Fox", "Goat", "Boar", "Hyena", "Wolf", "Leopard", "Deer", "Gorilla"}, 0.f);
    row(s, {"Lion", "Elk", "Bear", "Moose", "Bison", "Rhino", "Elephant"}, 6.f);

    ws::GameObject& eye = s.createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({0.f, 1.7f, -12.f});
    eye.transform().setEulerAngles({2.f, 0.f, 0.f});
    ws::Camera& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = 50.f;
    cam.farClip = 400.f;
    cam.nearClip = 0.05f;

    rifleRack(s, cam);
}
