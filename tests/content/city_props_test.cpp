// The city's makers: each prop stands where it is put with a collider about the size of what
// is drawn, buildings of every kind come with rubble on the same footprint, and the city has
// ground, a closed edge, merged scenery and ten start points on its roads.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "content/CityProps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/scene/Collider.h"
#include "support/HeadlessWorld.h"

namespace {
using ws::Vec3;

ws::Bounds drawn(ws::GameObject& root) {
    ws::Bounds b;
    for (ws::MeshRenderer* r : root.getComponentsInChildren<ws::MeshRenderer>())
        if (r->gameObject().name() != "Shadow") b.add(r->worldBounds());
    return b;
}

/// The collider's extent, in the prop's own axes (the props are made unturned here).
Vec3 colliderSize(ws::GameObject& o) {
    if (auto* box = o.getComponent<ws::BoxCollider>()) return box->size;
    if (auto* cap = o.getComponent<ws::CapsuleCollider>()) return {2.f * cap->radius, cap->height, 2.f * cap->radius};
    return Vec3(0.f);
}

TEST(CityProps, EveryPropStandsWhereItIsPutWithAColliderOfItsSize) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    // Poles and trees are hit at the trunk: their collider is as tall as they are but only as
    // thick as the trunk (`thin`).
    const struct {
        const char* name;
        std::function<ws::GameObject&(const Vec3&)> make;
        bool thin;
    } props[] = {
        {"Car Wreck", [&](const Vec3& at) -> ws::GameObject& { return city::makeCarWreck(s, at, 0.f); }, false},
        {"Tree", [&](const Vec3& at) -> ws::GameObject& { return city::makeTree(s, at, 0.f, 2); }, true},
        {"Wood Fence", [&](const Vec3& at) -> ws::GameObject& { return city::makeWoodFence(s, at, 0.f, 4.f); }, false},
        {"Metal Fence", [&](const Vec3& at) -> ws::GameObject& { return city::makeMetalFence(s, at, 0.f, 5.f); },
         false},
        {"Street Light", [&](const Vec3& at) -> ws::GameObject& { return city::makeStreetLight(s, at, 0.f); }, true},
        {"Electricity Pole", [&](const Vec3& at) -> ws::GameObject& { return city::makeElectricityPole(s, at, 0.f); },
         true},
        {"Barrel", [&](const Vec3& at) -> ws::GameObject& { return city::makeBarrel(s, at, 0.f, 1); }, false},
        {"Box", [&](const Vec3& at) -> ws::GameObject& { return city::makeBox(s, at, 0.f, 1.f); }, false},
        {"Bus Stop", [&](const Vec3& at) -> ws::GameObject& { return city::makeBusStop(s, at, 0.f); }, false},
        {"Umbrella", [&](const Vec3& at) -> ws::GameObject& { return city::makeUmbrella(s, at, 0.f, 3); }, false},
        {"Gas Pipe", [&](const Vec3& at) -> ws::GameObject& { return city::makeGasPipe(s, at, 0.f, 8.f); }, false},
        {"Wall", [&](const Vec3& at) -> ws::GameObject& { return city::makeGardenWall(s, at, 0.f, 6.f); }, false},
    };
    float x = 0.f;
    for (const auto& p : props) {
        const Vec3 at{x, 0.14f, 3.f};
        x += 20.f;
        ws::GameObject& o = p.make(at);
        EXPECT_EQ(o.name(), p.name);
        EXPECT_EQ(o.transform().position(), at) << p.name;
        const Vec3 c = colliderSize(o);
        ASSERT_GT(c.y, 0.f) << p.name << " has no collider";
        const ws::Bounds b = drawn(o);
        EXPECT_NEAR(b.min.y, at.y, 0.05f) << p.name << " stands on the ground";
        EXPECT_NEAR(c.y, b.size().y, 0.15f * b.size().y + 0.1f) << p.name;
        if (p.thin) {
            EXPECT_LT(c.x, b.size().x) << p.name;
        } else {
            EXPECT_NEAR(c.x, b.size().x, 0.15f * b.size().x + 0.15f) << p.name;
            EXPECT_NEAR(c.z, b.size().z, 0.2f * b.size().z + 0.15f) << p.name;
        }
    }
}

TEST(CityProps, BuildingsOfThreeKindsAndHeightsEachLeaveRubbleOnTheirFootprint) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    float lastHeight = 0.f;
    for (int k = 0; k < city::kBuildingKinds; ++k) {
        const auto kind = city::BuildingKind(k);
        const Vec3 size = city::buildingSize(kind);
        EXPECT_GT(size.y, lastHeight + 5.f) << "each kind a clearly different height";
        lastHeight = size.y;
        ws::GameObject& b = city::makeBuilding(s, {60.f * float(k), 0.f, 0.f}, 0.f, kind, k);
        ws::GameObject& r = city::makeRubble(s, {60.f * float(k), 0.f, 30.f}, 0.f, kind, k);
        auto* box = b.getComponent<ws::BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->size, size);
        EXPECT_NEAR(box->center.y, size.y * 0.5f, 1e-4f);
        ASSERT_NE(b.transform().find("Building Look"), nullptr);
        const ws::Bounds look = drawn(b);
        EXPECT_NEAR(look.min.y, 0.f, 0.05f);
        // The body fills the collider; trims, awnings and roof gear stand a little proud.
        EXPECT_NEAR(look.size().x, size.x, 1.5f);
        EXPECT_GE(look.max.y, size.y - 0.05f);
        EXPECT_LT(look.max.y, size.y + 8.f);
        auto* heap = r.getComponent<ws::BoxCollider>();
        ASSERT_NE(heap, nullptr);
        EXPECT_EQ(heap->size.x, size.x);
        EXPECT_EQ(heap->size.z, size.z);
        EXPECT_LT(heap->size.y, size.y * 0.5f) << "rubble is low";
        EXPECT_LT(drawn(r).max.y, heap->size.y + 1.5f);
    }
}

TEST(CityProps, TheCityHasGroundAClosedEdgeMergedSceneryAndTenStartsOnItsRoads) {
    HeadlessWorld w;
    ws::Scene& s = *w.scene;
    ws::GameObject& city = city::makeCity(s);
    ws::GameObject* ground = s.find("City/City Ground");
    ASSERT_NE(ground, nullptr);
    auto* slab = ground->getComponent<ws::BoxCollider>();
    ASSERT_NE(slab, nullptr);
    EXPECT_NEAR(slab->center.y + slab->size.y * 0.5f, 0.f, 1e-4f);
    // The pavements are solid at their kerb height: what is knocked over on them lies on them.
    int pavements = 0;
    for (ws::BoxCollider* b : ground->getComponents<ws::BoxCollider>())
        if (std::abs(b->center.y + b->size.y * 0.5f - city::kPavementHeight) < 1e-4f) ++pavements;
    EXPECT_GE(pavements, 9 + 4) << "under every block and round the edge";
    for (const char* edge : {"City Edge North", "City Edge South", "City Edge East", "City Edge West"})
        EXPECT_NE(s.find(std::string("City/") + edge), nullptr) << edge;

    for (int k = 0; k < city::kMissionStarts; ++k) {
        ws::GameObject* start = s.find("City/Mission Start " + std::to_string(k));
        ASSERT_NE(start, nullptr) << k;
        const Vec3 p = start->transform().position();
        EXPECT_EQ(p.y, 0.f) << "on the road, mission " << k;
        EXPECT_LT(std::abs(p.x), city::kCityHalfSize - 5.f) << k;
        EXPECT_LT(std::abs(p.z), city::kCityHalfSize - 5.f) << k;
        // On a road: near one of the street lines along x or z.
        auto nearLine = [](float v) {
            for (float line : {-3.f, -1.f, 1.f, 3.f})
                if (std::abs(v - line * city::kStreetLine) < city::kRoadHalfWidth) return true;
            return false;
        };
        EXPECT_TRUE(nearLine(p.x) || nearLine(p.z)) << k;
        // Not inside anything solid, and spread out: no two starts close together.
        const ws::Transform& buildings = s.find("City/City Buildings")->transform();
        for (size_t i = 0; i < buildings.childCount(); ++i) {
            const Vec3 d = buildings.child(i).position() - p;
            EXPECT_GT(std::hypot(d.x, d.z), 6.f) << "start " << k << " inside a building";
        }
        for (int j = 0; j < k; ++j) {
            const Vec3 q = s.find("City/Mission Start " + std::to_string(j))->transform().position();
            EXPECT_GT(glm::length(q - p), 30.f) << k << " and " << j;
        }
    }

    // Enough to wreck, every mover its own object, the static scenery in a few renderers.
    const auto count = [&](const char* parent) {
        return s.find(std::string("City/") + parent)->transform().childCount();
    };
    EXPECT_GE(count("City Buildings"), 20u);
    EXPECT_GE(count("City Cars"), 30u);
    EXPECT_GE(count("City Props"), 200u);
    size_t merged = 0, shapes = 0;
    for (ws::MeshRenderer* r : city.getComponentsInChildren<ws::MeshRenderer>()) {
        shapes += r->shapes().size();
        if (r->gameObject().transform().parent() == &city.transform()) ++merged;
    }
    EXPECT_LE(merged, 5u);
    EXPECT_LT(shapes, 30000u) << "a budget the software renderer can carry";
}

}  // namespace
