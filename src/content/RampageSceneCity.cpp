// The rampage city in "GamePlay_Rampage": city::makeCity's streets, and every prop in it
// dressed by its root's name with its wrecking rule, its body (kinematic where the first blow
// lets it go, asleep where the blow only shoves it), its mass, its score and what it leaves.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "content/CityEffects.h"
#include "content/CityProps.h"
#include "content/RampageScene.h"
#include "platform/audio/scene/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/Collision.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/AudioScript.h"
#include "rampage/Barrel.h"
#include "rampage/Building.h"
#include "rampage/Cars.h"
#include "rampage/CityProps.h"
#include "rampage/wallHited.h"

namespace {
using rampage_scene::CityKind;
using ws::Vec3;

void setLayer(ws::GameObject& o, int layer) {
    o.setLayer(layer);
    for (ws::Transform* c : o.transform().children()) setLayer(c->gameObject(), layer);
}

/// The effects every wreck of a kind shares.
struct Templates {
    ws::GameObject* gasCylinder = nullptr;
    ws::GameObject* fire = nullptr;
    ws::GameObject* carBlast = nullptr;
    ws::GameObject* carWreck = nullptr;
    ws::GameObject* buildingBlast = nullptr;
};

Templates makeTemplates(ws::Scene& s) {
    Templates t;
    t.gasCylinder = &city_fx::makeGasCylinderTemplate(s);
    t.fire = &city_fx::makeFireTemplate(s);
    t.carBlast = &city_fx::makeCarExplosionTemplate(s);
    t.buildingBlast = &city_fx::makeBuildingExplosionTemplate(s);
    // The burnt shell a car leaves: the wreck under a stored root, lying on the prop layer
    // where the animal can stand on it.
    ws::GameObject& wreck = s.createTemplate("ExplodedCar");
    city::makeCarWreck(s, Vec3(0.f), 0.f, &wreck);
    setLayer(wreck, rampage_scene::kPropLayer);
    t.carWreck = &wreck;
    return t;
}

/// A solid box of `size` standing on the object's origin, as a triangle mesh: the solid part
/// a collapsing building has taken away, so it sinks into its rubble.
std::shared_ptr<ws::TriangleMesh> boxMesh(const Vec3& size) {
    auto mesh = std::make_shared<ws::TriangleMesh>();
    const float x = size.x * 0.5f, y = size.y, z = size.z * 0.5f;
    mesh->vertices = {{-x, 0.f, -z}, {x, 0.f, -z}, {x, y, -z}, {-x, y, -z},
                      {-x, 0.f, z},  {x, 0.f, z},  {x, y, z},  {-x, y, z}};
    mesh->indices = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                     3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    return mesh;
}

const CityKind* kindOf(std::string_view root) {
    for (const CityKind& k : rampage_scene::kCityKinds)
        if (root == k.root) return &k;
    return nullptr;
}

/// The body every prop gets: kinematic until a blow lets it go, or until any touch does.
ws::Rigidbody& body(ws::GameObject& o, const CityKind& kind) {
    auto& b = o.addComponent<ws::Rigidbody>();
    b.mass = kind.mass;
    b.isKinematic = true;
    b.useGravity = kind.gravity;
    b.drag = 0.1f;
    b.angularDrag = 0.4f;
    if (kind.body == CityKind::Body::Loose) o.addComponent<LooseWhenTouched>();
    return b;
}

void dressBuilding(ws::Scene& s, ws::GameObject& o, const CityKind& kind, const Templates& t, int seed) {
    // Its standing box becomes a solid mesh of the same size, the part the collapse takes away.
    auto* box = o.getComponent<ws::BoxCollider>();
    Vec3 size{10.f};
    if (box != nullptr) {
        size = box->size;
        box->setEnabled(false);
    }
    o.addComponent<ws::MeshCollider>().mesh = boxMesh(size);
    body(o, kind);
    auto& b = o.addComponent<Building>();
    b.Score = kind.score;
    b.BuildingExplosionEffect = ws::Ref<ws::GameObject>(t.buildingBlast);
    // The heap it leaves, waiting hidden on its footprint in its colours.
    city::BuildingKind shape = city::BuildingKind::Office;
    for (int k = 0; k < city::kBuildingKinds; ++k)
        if (city::buildingSize(city::BuildingKind(k)).y == size.y) shape = city::BuildingKind(k);
    ws::GameObject& heap = city::makeRubble(s, o.transform().position(), o.transform().eulerAngles().y, shape, seed);
    heap.setName("Rubble " + std::to_string(seed));
    setLayer(heap, rampage_scene::kPropLayer);
    heap.setActive(false);
    b.Rubble = ws::Ref<ws::GameObject>(&heap);
}

void dress(ws::Scene& s, ws::GameObject& o, const CityKind& kind, const Templates& t, int index) {
    const std::string_view root = kind.root;
    if (root == "Building") {
        dressBuilding(s, o, kind, t, index);
        return;
    }
    body(o, kind);
    if (root == "Car") {
        auto& c = o.addComponent<Cars>();
        c.score = kind.score;
        c.ExplodedCar = ws::Ref<ws::GameObject>(t.carWreck);
        c.CarExpolosion = ws::Ref<ws::GameObject>(t.carBlast);
    } else if (root == "Barrel") {
        auto& c = o.addComponent<Barrel>();
        c.score = kind.score;
        c.GasCyclinder = ws::Ref<ws::GameObject>(t.gasCylinder);
        c.fire = ws::Ref<ws::GameObject>(t.fire);
    } else if (root == "Tree") {
        o.addComponent<Tree>().score = kind.score;
    } else if (root == "Wood Fence") {
        o.addComponent<WoodFence>().score = kind.score;
    } else if (root == "Metal Fence") {
        o.addComponent<MetalFence>().score = kind.score;
    } else if (root == "Street Light") {
        o.addComponent<StreetLightpole>().score = kind.score;
    } else if (root == "Electricity Pole") {
        o.addComponent<Electricitypole>();
    } else if (root == "Gas Pipe") {
        o.addComponent<GasPipeline>();
    } else if (root == "Bus Stop") {
        o.addComponent<Busstop>();
    } else if (root == "Umbrella") {
        o.addComponent<Embralla>();
    } else if (root == "Box") {
        o.addComponent<Box>().score = kind.score;
    } else if (root == "Wall") {
        o.addComponent<wallHited>().Score = kind.score;
    }
}

}  // namespace

void RampageLayers::awake() {
    ws::PhysicsSystem* p = ws::PhysicsSystem::get();
    if (p == nullptr) return;
    p->physicsWorld().setLayersCollide(rampage_scene::kCarriedLayer, rampage_scene::kAnimalLayer, false);
}

void LooseWhenTouched::onCollisionEnter(const ws::Collision& hit) {
    letGo(hit.collider != nullptr ? &hit.collider->gameObject() : hit.gameObject, hit.rigidbody);
}

void LooseWhenTouched::onTriggerEnter(ws::Collider& other) {
    letGo(&other.gameObject(), nullptr);
}

void LooseWhenTouched::letGo(const ws::GameObject* other, const ws::Rigidbody* otherBody) {
    auto* b = getComponent<ws::Rigidbody>();
    if (b == nullptr || !b->isKinematic || other == nullptr) return;
    // The animal's body and striking parts, or anything the simulation moves (a thrown car,
    // a toppling tree); not the street, nor a neighbour standing as still as itself.
    const bool animal = other->compareTag("Player") || other->compareTag("Head") || other->compareTag("Tail");
    const bool moving = otherBody != nullptr && !otherBody->isKinematic;
    if (!animal && !moving) return;
    // A car in the animal's hands is carried, not shoved.
    if (const auto* car = getComponent<Cars>(); car != nullptr && car->held) return;
    b->setKinematic(false);
    b->wakeUp();
}

namespace rampage_scene {

void addCitySounds(ws::Scene& s, Manager& manager, const City& city) {
    // Its clips default to the city's own sounds.
    s.createObject("AudioScript").addComponent<AudioScript>();
    // The fire the manager switches on and off: burning where the mission starts, out until
    // it is called for.
    ws::GameObject& holder = s.createObject("Fire");
    holder.setTag("fire");
    ws::GameObject& flames =
        city.fire != nullptr ? s.instantiate(*city.fire, &holder) : s.createObject("Fire Particles", &holder);
    flames.setActive(false);
    // The animal's roar the manager starts over: heard each time it is shown.
    ws::GameObject& roar = s.createObject("Animal Sound");
    auto& voice = roar.addComponent<ws::AudioSource>();
    voice.clip = "gorilla_roar";
    voice.playOnAwake = true;
    roar.setActive(false);
    manager.sound = ws::Ref<ws::GameObject>(&roar);
}

City addCity(ws::Scene& s) {
    City out;
    out.root = &city::makeCity(s);
    const Templates t = makeTemplates(s);
    out.fire = t.fire;
    // The ground, roads, backdrop and edges are what the animal stands on; the props and
    // buildings it wrecks stand on their own layer, the cars it lifts on theirs.
    setLayer(*out.root, kStreetLayer);
    int index = 0;
    for (const char* group : {"City Props", "City Buildings", "City Cars"}) {
        ws::Transform* parent = out.root->transform().find(group);
        if (parent == nullptr) continue;
        // Dressing adds objects (rubble) at the root, not under the group: the list holds.
        const std::vector<ws::Transform*> items = parent->children();
        for (ws::Transform* item : items) {
            ws::GameObject& o = item->gameObject();
            const CityKind* kind = kindOf(o.name());
            if (kind == nullptr) continue;  // the fountain: part of the square
            setLayer(o, o.name() == "Car" ? kCarLayer : kPropLayer);
            o.setName(o.name() + " " + std::to_string(index));
            dress(s, o, *kind, t, index++);
        }
    }
    for (int k = 0; k < kMissions; ++k)
        if (ws::Transform* mark = out.root->transform().find("Mission Start " + std::to_string(k)))
            out.starts[size_t(k)] = &mark->gameObject();
    ws::GameObject& layers = s.createObject("CityLayers");
    layers.addComponent<RampageLayers>();
    return out;
}

}  // namespace rampage_scene
