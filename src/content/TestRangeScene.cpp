// The shooting range: ground, targets, wall and the scene's bullet hub and director.
#include "content/TestRangeScene.h"

#include <memory>
#include <vector>

#include "hunting/DamageManager.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Terrain.h"
#include "weapon/bullet/Hit_Body.h"
#include "weapon/bullet/Hit_Head.h"
#include "weapon/bulletcam/AS_ActionCamera.h"
#include "weapon/bulletcam/TimeManager.h"
#include "weapon/bulletcam/bulletDetector.h"
#include "weapon/bulletcam/follow.h"

namespace {
using ws::Vec3;
using ws::Vec4;

const Vec4 kPaper{0.93f, 0.9f, 0.82f, 1.f};
const Vec4 kRing{0.75f, 0.12f, 0.1f, 1.f};
const Vec4 kWood{0.45f, 0.3f, 0.16f, 1.f};

// Builds the height data once and hands out the same shared copy on each call, so the ground
// object's position and its terrain data come from one source. With its corner at x -150, z -100,
// the 300 m square reaches z 200, so the far target at z 100 still has ground behind it.
std::shared_ptr<const ws::TerrainData> flatGround() {
    static const std::shared_ptr<const ws::TerrainData> data = [] {
        const int n = 31;
        return std::make_shared<ws::TerrainData>(n, n, glm::vec2(300.f), glm::vec3(-150.f, 0.f, -100.f),
                                                 std::vector<float>(size_t(n) * n, 0.f));
    }();
    return data;
}

/// The fallen target left where a killed one stood.
ws::GameObject& fallenTarget(ws::Scene& scene) {
    // Looked up by name first because addTarget runs once per target: the first call creates the
    // template, later ones reuse it.
    if (ws::GameObject* t = scene.findTemplate("Target_Dead")) return *t;
    ws::GameObject& t = scene.createTemplate("Target_Dead");
    // The figure lies along +Z from the spot where it stood: the body covers z 0 to 1.2 and the
    // head follows, centred at 1.45, both resting on the ground.
    t.addComponent<ws::MeshRenderer>().setShapes({ws::box({0.8f, 0.4f, 1.2f}, {0.f, 0.2f, 0.6f}, kPaper),
                                                  ws::sphere(0.5f, {0.f, 0.25f, 1.45f}, kPaper),
                                                  ws::box({0.1f, 0.1f, 1.4f}, {0.f, 0.05f, 0.f}, kWood)});
    return t;
}

/// A hit zone collider part of a target.
template <class Zone>
ws::GameObject& zone(ws::Scene& scene, ws::GameObject& target, const char* name, float height) {
    // Zone must have a Sounds member that takes a list of names. The collider is left to the
    // caller, since body and head need different shapes.
    ws::GameObject& part = scene.createObject(name, &target);
    part.setTag(name);
    part.transform().setLocalPosition({0.f, height, 0.f});
    part.addComponent<Zone>().Sounds = {"impact_flesh"};
    return part;
}
}  // namespace

namespace testrange {

ws::GameObject& addGround(ws::Scene& scene) {
    ws::GameObject& g = scene.createObject("Terrain");
    // The object is moved to the data's own corner, so both agree on where the ground lies.
    g.transform().setPosition(flatGround()->position());
    g.addComponent<ws::Terrain>().data = flatGround();
    g.addComponent<ws::TerrainCollider>();
    return g;
}

ws::GameObject& addTarget(ws::Scene& scene, const char* name, const Vec3& feet) {
    ws::GameObject& t = scene.createObject(name);
    t.setTag("Huntable");
    t.transform().setPosition(feet);
    t.transform().setEulerAngles({0.f, 180.f, 0.f});  // facing the firing line
    auto& health = t.addComponent<DamageManager>();
    // All targets of a scene point to the one template here.
    health.deadbody = {&fallenTarget(scene)};

    // Heights are chosen so the pieces meet without overlapping: the body box spans 0.6 to 1.8 m,
    // the head sphere 1.8 to 2.3 m, and the post ends at 0.6 m. Change kBodyHeight, kHeadHeight or
    // a size and the others must follow.
    ws::GameObject& body = zone<Hit_Body>(scene, t, "Body", kBodyHeight);
    body.addComponent<ws::BoxCollider>().size = {0.8f, 1.2f, 0.4f};
    // The drawn box has the collider's size, so what is seen is what can be hit. The ring is 0.42
    // long in a box 0.4 deep, so it stands 0.01 proud of each face.
    body.addComponent<ws::MeshRenderer>().setShapes(
        {ws::box({0.8f, 1.2f, 0.4f}, {0.f, 0.f, 0.f}, kPaper),
         ws::cylinder(0.4f, 0.42f, {0.f, 0.1f, 0.f}, kRing, {90.f, 0.f, 0.f})});
    ws::GameObject& head = zone<Hit_Head>(scene, t, "Head", kHeadHeight);
    head.addComponent<ws::SphereCollider>().radius = 0.25f;
    head.addComponent<ws::MeshRenderer>().setShapes(
        {ws::sphere(0.5f, {0.f, 0.f, 0.f}, kPaper), ws::sphere(0.12f, {0.f, 0.f, 0.22f}, kRing)});
    // The post gets neither a collider nor a hit zone; it is there to be seen.
    ws::GameObject& post = scene.createObject("Post", &t);
    post.addComponent<ws::MeshRenderer>().setShapes({ws::box({0.08f, 0.6f, 0.08f}, {0.f, 0.3f, 0.f}, kWood),
                                                     ws::box({0.6f, 0.05f, 0.4f}, {0.f, 0.025f, 0.f}, kWood)});
    return t;
}

ws::GameObject& addWall(ws::Scene& scene) {
    ws::GameObject& w = scene.createObject("Wall");
    w.setTag("scene");
    w.transform().setPosition(kWall);
    const Vec3 size{10.f, 4.f, 0.6f};
    auto& collider = w.addComponent<ws::BoxCollider>();
    collider.size = size;
    // The object's origin is at the foot of the wall, so the box is raised by half its height and
    // covers 0 to 4 m.
    collider.center = {0.f, size.y / 2.f, 0.f};
    std::vector<ws::Shape> bricks{ws::box(size, {0.f, size.y / 2.f, 0.f}, {0.62f, 0.36f, 0.28f, 1.f})};
    // Mortar lines at 0.5, 1.5, 2.5 and 3.5 m, 0.02 larger than the wall in width and depth so
    // they show on its faces. They are drawn only; the collider stays a plain box.
    for (int row = 0; row < 4; ++row)
        bricks.push_back(ws::box({size.x + 0.02f, 0.04f, size.z + 0.02f}, {0.f, 1.f * float(row) + 0.5f, 0.f},
                                 {0.8f, 0.78f, 0.72f, 1.f}));
    w.addComponent<ws::MeshRenderer>().setShapes(bricks);
    return w;
}

// Gives back root itself when nothing is found at the path, so the result is a valid object but
// not necessarily the one asked for.
ws::GameObject& part(ws::GameObject& root, const char* path) {
    ws::Transform* t = root.transform().find(path);
    return t ? t->gameObject() : root;
}

void addShotDirector(ws::Scene& scene) {
    ws::GameObject& hubObject = scene.createObject("BulletHub");
    auto& slow = hubObject.addComponent<TimeManager>();
    ws::GameObject& director = scene.createObject("ActionCamera");
    auto& preset = director.addComponent<follow>();
    auto& cam = director.addComponent<ws::Camera>();
    cam.setEnabled(false);
    auto& action = director.addComponent<AS_ActionCamera>();
    // The director and the hub below share this one follow preset, and the hub also takes the
    // TimeManager, so these components are added before the hub is wired.
    action.ActionPresets = {&preset};
    action.HaveAnotherTimeSytem = true;  // the TimeManager owns the time scale
    auto& hub = hubObject.addComponent<bulletDetector>();
    hub.time = &slow;
    hub.ActionPresets = &preset;
}

}  // namespace testrange

void buildTestRange(ws::Scene& scene) {
    testrange::addGround(scene);
    testrange::addShotDirector(scene);
    // The display comes before the sniper because addSniper looks up its widgets to wire them.
    ws::GameObject& hud = testrange::addHud(scene);
    testrange::addSniper(scene, hud);
    testrange::addTarget(scene, "Target30", testrange::kNearTarget);
    testrange::addTarget(scene, "Target100", testrange::kFarTarget);
    testrange::addWall(scene);
}
