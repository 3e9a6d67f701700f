// The city's walkways for the navigation mesh: the pavements, the ring before the backdrop
// and the zebra crossings as one invisible mesh collider, and the buildings and props as
// solid blocks beside it. The city's own ground is a slab, which the baker takes for an
// obstacle, and its props get bodies (so the baker leaves them out): the people's ground
// has to be said on its own.
#include "content/CityWalkways.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/CityProps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/PhysicsLayers.h"
#include "platform/physics/TriangleMesh.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"

namespace city {
namespace {
using ws::Vec3;

constexpr std::array<float, 4> kLines{-3.f * kStreetLine, -kStreetLine, kStreetLine, 3.f * kStreetLine};
constexpr float kOuter = 3.f * kStreetLine + kRoadHalfWidth;  // where the outer pavement starts
/// A zebra crossing: its middle this far from the middle of the crossing of two streets,
/// and this wide (as the city paints them).
constexpr float kZebraOffset = kRoadHalfWidth + 2.f;
constexpr float kZebraHalfWidth = 1.5f;
/// The crossing reaches under the pavement either side, so the two always join.
constexpr float kKerbOverlap = 0.5f;
/// People walk under a parasol's rim and past its chairs: only its table stands in the way.
constexpr float kParasolFootprint = 0.9f;
/// The mesh is baked for the game's walker, wider than a person: each obstacle is made
/// this much narrower on every side, so a gap a person walks through (between a park's
/// fence and a kerbside tree) stays open on the mesh. Whatever is left of a thin fence
/// still stands in the way (the baker rasterizes even a sliver).
constexpr float kPersonMargin = 0.25f;
constexpr float kThinnest = 0.05f;
/// A bus shelter is open at the front, towards the kerb: people pass under the front of its
/// roof, and only its back (this deep: the back pane, the bench, the side panes' most)
/// stands in the way.
constexpr float kShelterBack = 1.1f;

/// The world box of a collider: centre, rotation and full size.
struct Solid {
    Vec3 centre, size;
    ws::Quat rotation;
};

bool solidOf(const ws::Collider& c, Solid& out) {
    const ws::Transform& t = c.transform();
    Vec3 local;
    if (const auto* b = dynamic_cast<const ws::BoxCollider*>(&c)) {
        local = b->size;
    } else if (const auto* k = dynamic_cast<const ws::CapsuleCollider*>(&c)) {
        local = {2.f * k->radius, std::max(k->height, 2.f * k->radius), 2.f * k->radius};
    } else if (const auto* s = dynamic_cast<const ws::SphereCollider*>(&c)) {
        local = Vec3(2.f * s->radius);
    } else {
        return false;  // meshes and terrains: the city's props have none
    }
    out.centre = t.transformPoint(c.center);
    out.size = local * glm::abs(t.lossyScale());
    out.rotation = t.rotation();
    return true;
}

/// The root object of the city part `name` under the city (its props, its buildings).
ws::GameObject* part(ws::Scene& scene, const char* name) {
    ws::GameObject* cityRoot = scene.find("City");
    if (cityRoot == nullptr) return nullptr;
    ws::Transform* t = cityRoot->transform().find(name);
    return t != nullptr ? &t->gameObject() : nullptr;
}

void addQuad(ws::TriangleMesh& m, const WalkwayPatch& p) {
    const auto first = uint32_t(m.vertices.size());
    const float y = p.y + kBakeLift;
    m.vertices.push_back({p.x0, y, p.z0});
    m.vertices.push_back({p.x1, y, p.z0});
    m.vertices.push_back({p.x1, y, p.z1});
    m.vertices.push_back({p.x0, y, p.z1});
    for (uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(first + i);
}

}  // namespace

std::vector<WalkwayPatch> walkwayPatches() {
    std::vector<WalkwayPatch> out;
    // Every block is paved from kerb to kerb; what stands on it is cut out by its block.
    const float half = kStreetLine - kRoadHalfWidth;
    for (size_t i = 0; i + 1 < kLines.size(); ++i)
        for (size_t j = 0; j + 1 < kLines.size(); ++j) {
            const float cx = (kLines[i] + kLines[i + 1]) * 0.5f, cz = (kLines[j] + kLines[j + 1]) * 0.5f;
            out.push_back({cx - half, cz - half, cx + half, cz + half, kPavementHeight});
        }
    // The ring outside the outer streets, up to the backdrop's edge.
    const float e = kCityHalfSize, o = kOuter;
    out.push_back({-e, o, e, e, kPavementHeight});
    out.push_back({-e, -e, e, -o, kPavementHeight});
    out.push_back({o, -o, e, o, kPavementHeight});
    out.push_back({-e, -o, -o, o, kPavementHeight});
    // Zebra crossings on every arm of every crossing of two streets, where both ends are pavement.
    for (float street : kLines)
        for (float cross : kLines)
            for (float side : {-1.f, 1.f}) {
                const float c = cross + side * kZebraOffset;
                if (std::abs(c) + kZebraHalfWidth > kOuter) continue;
                const float a0 = c - kZebraHalfWidth, a1 = c + kZebraHalfWidth;
                const float b0 = street - kRoadHalfWidth - kKerbOverlap, b1 = street + kRoadHalfWidth + kKerbOverlap;
                out.push_back({a0, b0, a1, b1, kCrossingHeight});  // across the street along z at x = street
                out.push_back({b0, a0, b1, a1, kCrossingHeight});  // across the street along x at z = street
            }
    return out;
}

float walkwayHeight(float x, float z) {
    const float half = kStreetLine - kRoadHalfWidth;
    auto onBlock = [&](float v) {
        for (size_t i = 0; i + 1 < kLines.size(); ++i)
            if (std::abs(v - (kLines[i] + kLines[i + 1]) * 0.5f) <= half) return true;
        return false;
    };
    const float out = std::max(std::abs(x), std::abs(z));
    const bool ring = out >= kOuter && out <= kCityHalfSize;
    return ring || (onBlock(x) && onBlock(z)) ? kPavementHeight : kCrossingHeight;
}

ws::GameObject& addWalkways(ws::Scene& scene) {
    if (ws::GameObject* made = scene.find("City Walkways")) return *made;
    ws::GameObject& root = scene.createObject("City Walkways");
    root.setLayer(kWalkwayLayer);
    root.addComponent<WalkwayLayer>();
    auto mesh = std::make_shared<ws::TriangleMesh>();
    for (const WalkwayPatch& p : walkwayPatches()) addQuad(*mesh, p);
    root.addComponent<ws::MeshCollider>().mesh = std::move(mesh);

    ws::GameObject& blocks = scene.createObject("Walkway Obstacles", &root);
    blocks.setLayer(kWalkwayObstacleLayer);
    int n = 0;
    for (const char* name : {"City Buildings", "City Props"}) {
        ws::GameObject* group = part(scene, name);
        if (group == nullptr) continue;
        for (ws::Collider* c : group->getComponentsInChildren<ws::Collider>(true)) {
            Solid s;
            if (c->isTrigger || !solidOf(*c, s)) continue;
            // By the maker's name (a scene may number its props after it).
            const std::string& what = c->gameObject().name();
            if (what.rfind("Umbrella", 0) == 0) s.size.x = s.size.z = kParasolFootprint;
            if (what.rfind("Bus Stop", 0) == 0) {
                s.centre -= c->transform().forward() * ((s.size.z - kShelterBack) * 0.5f);
                s.size.z = kShelterBack;
            }
            s.size.x = std::max(kThinnest, s.size.x - 2.f * kPersonMargin);
            s.size.z = std::max(kThinnest, s.size.z - 2.f * kPersonMargin);
            ws::GameObject& o = scene.createObject("Obstacle " + std::to_string(n++), &blocks);
            o.setLayer(kWalkwayObstacleLayer);
            o.transform().setPosition(s.centre);
            o.transform().setRotation(s.rotation);
            o.addComponent<ws::BoxCollider>().size = s.size;
        }
    }
    return root;
}

}  // namespace city

void WalkwayFooting::lateUpdate() {
    const auto* agent = getComponent<ws::NavMeshAgent>();
    const ws::NavSystem* nav = ws::NavSystem::get();
    if (agent == nullptr || nav == nullptr || nav->crowd() == nullptr || !agent->joined()) return;
    if (!agent->isActiveAndEnabled() || !nav->crowd()->valid(agent->agentId())) return;
    ws::Vec3 at = nav->crowd()->meshPosition(agent->agentId());
    at.y = city::walkwayHeight(at.x, at.z);
    if (at != transform().position()) transform().setPosition(at);
}

void WalkwayLayer::awake() {
    ws::PhysicsSystem* p = ws::PhysicsSystem::get();
    if (p == nullptr) return;
    for (int layer = 0; layer < ws::kLayerCount; ++layer) {
        p->physicsWorld().setLayersCollide(city::kWalkwayLayer, layer, false);
        p->physicsWorld().setLayersCollide(city::kWalkwayObstacleLayer, layer, false);
    }
}
