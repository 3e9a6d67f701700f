// A meadow to watch the animals in: a herd of deer, a wolf, a bear and the player.
#include "content/TestMeadowScene.h"

#include <cmath>
#include <memory>

#include "content/AnimalModels.h"
#include "content/SceneLayers.h"
#include "content/UiKit.h"
#include "creatures/DamageCharacter.h"
#include "creatures/animals/AIGorilla.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/CharacterController.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Terrain.h"

namespace {
using ws::Vec3;
using ws::Vec4;

// The heightmap's extent and its origin both come from this one number, so the ground stays
// centred: x and z run from -60 to 60.
constexpr float kSide = 120.f;

// The heights are computed on the first call and the same object is handed out from then on. The
// terrain component and onGround() read the same data, so what is set down by one rests on the
// surface of the other.
std::shared_ptr<const ws::TerrainData> meadowGround() {
    static const std::shared_ptr<const ws::TerrainData> data = [] {
        // 121 samples leave 120 intervals over the 120 m side, so samples stand one metre apart. A
        // change of kSide alone would change that spacing, and with it the slopes.
        const int n = 121;
        std::vector<float> h(size_t(n) * n);
        // Rows run along z, so a sample sits at z * n + x. The waves add at most 1.5 either way to
        // the base of 1.5, which keeps heights between 0 and 3. The sample at the world's origin
        // has indices 60 and 60 and comes out at about 1.67.
        for (int z = 0; z < n; ++z)
            for (int x = 0; x < n; ++x)
                h[size_t(z) * n + x] =
                    1.5f + 1.2f * std::sin(x * 0.05f) * std::cos(z * 0.04f) + 0.3f * std::sin(z * 0.13f);
        return std::make_shared<ws::TerrainData>(n, n, glm::vec2(kSide), glm::vec3(-kSide / 2, 0.f, -kSide / 2),
                                                 std::move(h));
    }();
    return data;
}

// The incoming y is thrown away, so positions can be given with y 0. A caller that wants an object
// above the surface adds its offset to the result. The height comes from the shared data and not
// from the scene, so this works before addGround() has run.
Vec3 onGround(Vec3 p) {
    p.y = meadowGround()->heightAt(p.x, p.z);
    return p;
}

void rock(ws::Scene& s, const char* name, const Vec3& at, const Vec3& size, float yaw) {
    ws::GameObject& r = s.createObject(name);
    // The centre is raised by 0.4 of the height while half the box is 0.5, so a tenth of it sinks
    // into the ground and hides the gap a slope would leave. Rock A, 2 m tall, goes 0.2 m under at
    // its centre.
    r.transform().setPosition(onGround(at) + Vec3(0, size.y * 0.4f, 0));
    r.transform().setEulerAngles({0, yaw, 0});
    r.addComponent<ws::MeshRenderer>().setShapes(
        {ws::box(size, {0, 0, 0}, {0.5f, 0.5f, 0.48f, 1}),
         ws::box(size * 0.7f, {0.1f, size.y * 0.35f, 0}, {0.58f, 0.57f, 0.55f, 1}, {0, 25, 0})});
    r.addComponent<ws::BoxCollider>().size = size;
    r.setLayer(SceneLayers::kGround);
}

/// The behaviour every meadow animal shares: its species, its clips' speeds and its corpse.
AIGorilla& behaviour(ws::Scene& s, ws::GameObject& animal, AnimalKind kind) {
    AIGorilla& ai = animal.addComponent<AIGorilla>();
    ai.animalNameType = AnimalModels::name(kind);
    // Animals of one kind share this template, as corpse() makes it once and then finds it again
    // by name.
    ai.deadObject = &meadow::corpse(s, kind);
    // The ratio of the speed over the ground to the speed the clip was made for keeps the feet
    // from sliding: moving at 2 with a clip made for 1 plays it twice as fast. It uses the
    // walkSpeed the component holds at this moment, so a caller that changes walkSpeed afterwards
    // has to work it out again.
    ai.walkAnimationSpeed = ai.walkSpeed / AnimalModels::walkSpeed(kind);
    ai.runAnimationSpeed = ai.runSpeed / AnimalModels::runSpeed(kind);
    ai.autoGenerateAlpha = false;
    // A follower unless told otherwise; addDeer() overwrites this with 1 for the leader.
    ai.isAlphaOrNot = 2;
    return ai;
}

}  // namespace

namespace meadow {

ws::GameObject& addGround(ws::Scene& s) {
    ws::GameObject& ground = s.createObject("Terrain");
    ground.addComponent<ws::Terrain>().data = meadowGround();
    ground.addComponent<ws::TerrainCollider>();
    ground.addComponent<SceneLayers>();
    ground.setLayer(SceneLayers::kGround);
    // Only x and z count in these positions, since rock() puts each one on the ground itself.
    rock(s, "Rock A", {18, 0, -12}, {3, 2, 2.5f}, 20);
    rock(s, "Rock B", {-22, 0, -6}, {2.5f, 1.6f, 3}, -35);
    rock(s, "Rock C", {28, 0, 22}, {4, 2.5f, 3}, 60);
    ws::GameObject& log = s.createObject("Fallen Log");
    // 0.35 is half of the collider's 0.7 m thickness, so the log's underside meets the ground at
    // its middle.
    log.transform().setPosition(onGround({-10, 0, 38}) + Vec3(0, 0.35f, 0));
    log.transform().setEulerAngles({0, 70, 0});
    // The quarter turn about z lays the cylinder along x, which is the 8 m side of the box
    // collider below.
    log.addComponent<ws::MeshRenderer>().setShapes(
        {ws::cylinder(0.7f, 8.f, {0, 0, 0}, {0.42f, 0.3f, 0.18f, 1}, {0, 0, 90})});
    log.addComponent<ws::BoxCollider>().size = {8, 0.7f, 0.7f};
    log.setLayer(SceneLayers::kGround);
    return ground;
}

ws::GameObject& corpse(ws::Scene& s, AnimalKind kind) {
    const std::string name = std::string(AnimalModels::name(kind)) + " Corpse";
    // The name is the key: the lookup and the creation must use the same string, or each animal
    // would make another template.
    if (ws::GameObject* t = s.findTemplate(name)) return *t;
    return AnimalModels::createCorpse(s, kind, name);
}

ws::GameObject& addDeer(ws::Scene& s, const std::string& name, const Vec3& at, bool leads) {
    ws::GameObject& deer = AnimalModels::create(s, AnimalKind::Deer, name, false);
    deer.setTag("Huntable");
    deer.transform().setPosition(onGround(at));
    // The shared setup comes first because the lines after it replace some of its values.
    AIGorilla& ai = behaviour(s, deer, AnimalKind::Deer);
    ai.walkSpeed = 2.f;
    ai.runSpeed = 8.f;
    ai.walkAnimationSpeed = ai.walkSpeed / AnimalModels::walkSpeed(AnimalKind::Deer);
    ai.aggression = 1;
    ai.preyOrPredator = 1;
    ai.preySize = 2;
    ai.isAlphaOrNot = leads ? 1 : 2;
    ai.totalGrazeAnimations = 1;
    ai.totalAttackAnimations = 1;
    ai.alphaWaitForHerd = true;
    return deer;
}

ws::GameObject& addPredator(ws::Scene& s, AnimalKind kind, const std::string& name, const Vec3& at, int predatorSize,
                            bool aggressive) {
    ws::GameObject& animal = AnimalModels::create(s, kind, name, false, {16.f, 5.f, 16.f});
    animal.setTag("Predator");
    animal.transform().setPosition(onGround(at));
    AIGorilla& ai = behaviour(s, animal, kind);
    ai.walkSpeed = 2.5f;
    // The bear is the slower runner; any other kind passed in gets 9.
    ai.runSpeed = kind == AnimalKind::Bear ? 7.f : 9.f;
    // Both speeds have just changed, so the ratios from behaviour() are out of date and are
    // computed afresh.
    ai.walkAnimationSpeed = ai.walkSpeed / AnimalModels::walkSpeed(kind);
    ai.runAnimationSpeed = ai.runSpeed / AnimalModels::runSpeed(kind);
    ai.preyOrPredator = 2;
    ai.aggression = aggressive ? 3 : 2;
    ai.predatorSize = predatorSize;
    // Both sizes take the same number. buildTestMeadow() passes 2 for the wolf, equal to the
    // preySize of a deer, and 3 for the bear.
    ai.preySize = predatorSize;
    ai.totalAttackAnimations = 1;
    ai.attackDamage = 5;
    return animal;
}

ws::GameObject& addPlayer(ws::Scene& s, const Vec3& at, float yawDegrees) {
    ws::GameObject& player = s.createObject("Player");
    player.setTag("Player");
    // Starts 5 cm above the surface so that the controller doesn't begin inside the ground.
    player.transform().setPosition(onGround(at) + Vec3(0, 0.05f, 0));
    player.transform().setEulerAngles({0, yawDegrees, 0});
    auto& cc = player.addComponent<ws::CharacterController>();
    cc.height = 1.8f;
    cc.radius = 0.4f;
    // Half the height, which puts the bottom of the controller at the object's origin: the
    // player's position is where the feet are.
    cc.center = {0, 0.9f, 0};
    // Health with its bar (a container on the canvas) and the source of its sounds.
    ws::GameObject& ui = uikit::canvas(s, "Meadow HUD");
    ws::GameObject& holder = s.createObject("HealthBarHolder", &ui);
    ws::Image& frame = holder.addComponent<ws::Image>();
    frame.place({0.f, 1.f}, {170.f, -40.f}, {300.f, 24.f});
    frame.color = {0.f, 0.f, 0.f, 0.6f};
    frame.cornerRadius = 6.f;
    ws::GameObject& fill = s.createObject("HealthBar", &holder);
    ws::Image& bar = fill.addComponent<ws::Image>();
    bar.stretch(2.f);
    bar.fillMethod = ws::FillMethod::Horizontal;
    bar.color = {0.8f, 0.1f, 0.1f, 1.f};
    holder.setActive(false);  // shown by the first hurt
    auto& voice = player.addComponent<ws::AudioSource>();
    voice.playOnAwake = false;
    auto& health = player.addComponent<DamageCharacter>();
    // The display gets the inner bar, while the holder around it is what starts hidden.
    health.HealthBar = &bar;
    health.audioSource = &voice;
    health.hitsound = "impact_flesh";
    health.deadSound = "breath";
    ws::GameObject& eye = s.createObject("FPSCamera", &player);
    // A child of the player, so the yaw set above turns the view too. At 1.6 m the eye stays
    // inside the 1.8 m controller.
    eye.transform().setLocalPosition({0, 1.6f, 0});
    eye.setTag("MainCamera");
    ws::Camera& cam = eye.addComponent<ws::Camera>();
    cam.fieldOfView = 60.f;
    cam.farClip = 400.f;
    return player;
}

}  // namespace meadow

void buildTestMeadow(ws::Scene& s) {
    meadow::addGround(s);
    const Vec3 herd{0, 0, 12};
    // Offsets from the herd's middle: Deer 1, the leader, stands right on it, and Deer 4 ends up
    // at x 2, z 9.
    const Vec3 spots[] = {{0, 0, 0}, {3, 0, 2}, {-3, 0, 1}, {2, 0, -3}, {-2, 0, -2.5f}};
    for (int i = 0; i < 5; ++i) meadow::addDeer(s, "Deer " + std::to_string(i + 1), herd + spots[i], i == 0);
    // Wolf and bear start on opposite sides, each about 47 m from the leading deer and about 80 m
    // from the player.
    meadow::addPredator(s, AnimalKind::Wolf, "Wolf", {-38, 0, 40}, 2, true);
    meadow::addPredator(s, AnimalKind::Bear, "Bear", {36, 0, 42}, 3, true);
    meadow::addPlayer(s, {0, 0, -30}, 0.f);
}
