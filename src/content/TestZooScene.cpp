// The zoo of the hunted species, for looking at them side by side.
#include "content/TestZooScene.h"

#include <memory>
#include <string>
#include <vector>

#include "content/AnimalLook.h"
#include "content/AnimalModels.h"
#include "platform/anim/scene/Animation.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Terrain.h"

namespace {
using ws::Vec3;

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
}
