// The city's buildings, the rubble they leave, and the burnt car shell. A building is one
// renderer on its own object so it can shake and topple as a whole; its windows, trims and
// roof gear are boxes over a plain body so the silhouette reads from the street and above.
#include <algorithm>
#include <cmath>

#include "content/CityPropParts.h"
#include "content/CityProps.h"
#include "platform/physics/scene/Collider.h"

namespace city {
using namespace parts;
using ws::Shape;
using ws::Vec3;
using ws::Vec4;

namespace {

struct Palette {
    Vec4 wall, trim, accent;
};

// Per kind a few facades to pick from by the seed: shops in plaster, flats in brick, offices
// in concrete and stone.
const Palette kShops[] = {{{0.9f, 0.8f, 0.6f, 1.f}, {0.98f, 0.95f, 0.88f, 1.f}, {0.3f, 0.55f, 0.52f, 1.f}},
                          {{0.56f, 0.72f, 0.64f, 1.f}, {0.95f, 0.94f, 0.9f, 1.f}, {0.78f, 0.3f, 0.2f, 1.f}},
                          {{0.85f, 0.62f, 0.42f, 1.f}, {0.96f, 0.9f, 0.8f, 1.f}, {0.22f, 0.38f, 0.62f, 1.f}}};
const Palette kFlats[] = {{{0.7f, 0.36f, 0.26f, 1.f}, {0.88f, 0.82f, 0.72f, 1.f}, {0.35f, 0.2f, 0.14f, 1.f}},
                          {{0.62f, 0.42f, 0.32f, 1.f}, {0.9f, 0.86f, 0.78f, 1.f}, {0.25f, 0.35f, 0.3f, 1.f}},
                          {{0.8f, 0.7f, 0.52f, 1.f}, {0.95f, 0.92f, 0.84f, 1.f}, {0.5f, 0.24f, 0.18f, 1.f}}};
const Palette kOffices[] = {{{0.6f, 0.66f, 0.7f, 1.f}, {0.82f, 0.85f, 0.87f, 1.f}, {0.25f, 0.3f, 0.36f, 1.f}},
                            {{0.74f, 0.72f, 0.66f, 1.f}, {0.88f, 0.86f, 0.8f, 1.f}, {0.3f, 0.3f, 0.32f, 1.f}}};
const Vec4 kAwnings[] = {
    {0.82f, 0.2f, 0.16f, 1.f}, {0.2f, 0.5f, 0.34f, 1.f}, {0.95f, 0.68f, 0.16f, 1.f}, {0.24f, 0.42f, 0.7f, 1.f}};

Palette paletteOf(BuildingKind kind, int seed) {
    const unsigned s = unsigned(std::abs(seed));
    switch (kind) {
        case BuildingKind::Shop:
            return kShops[s % 3];
        case BuildingKind::Apartment:
            return kFlats[s % 3];
        default:
            return kOffices[s % 2];
    }
}

/// A row of `count` windows on the face at `z` (facing `out` = ±1 along z) of a body `w` wide.
void windowsAlongX(std::vector<Shape>& out, float w, float z, float outward, float y, int count, const Vec4& trim) {
    for (int i = 0; i < count; ++i) {
        const float x = -w * 0.5f + (float(i) + 0.5f) * w / float(count);
        out.push_back(ws::box({1.1f, 1.4f, 0.08f}, {x, y, z + outward * 0.02f}, kGlass));
        out.push_back(ws::box({1.34f, 0.12f, 0.2f}, {x, y - 0.76f, z + outward * 0.06f}, trim));
    }
}
void windowsAlongZ(std::vector<Shape>& out, float d, float x, float outward, float y, int count, const Vec4& trim) {
    for (int i = 0; i < count; ++i) {
        const float z = -d * 0.5f + (float(i) + 0.5f) * d / float(count);
        out.push_back(ws::box({0.08f, 1.4f, 1.1f}, {x + outward * 0.02f, y, z}, kGlass));
        out.push_back(ws::box({0.2f, 0.12f, 1.34f}, {x + outward * 0.06f, y - 0.76f, z}, trim));
    }
}

std::vector<Shape> shopShapes(const Vec3& size, const Palette& p, Dice& d) {
    const float w = size.x, h = size.y, dp = size.z, front = dp * 0.5f;
    std::vector<Shape> s{ws::box({w, h - 0.6f, dp}, {0.f, (h - 0.6f) * 0.5f, 0.f}, jitter(p.wall, d)),
                         ws::box({w + 0.3f, 0.6f, dp + 0.3f}, {0.f, h - 0.3f, 0.f}, p.trim),  // parapet
                         ws::box({w + 0.1f, 0.4f, dp + 0.1f}, {0.f, 0.2f, 0.f}, p.trim),      // plinth
                         ws::box({w + 0.1f, 0.22f, dp + 0.1f}, {0.f, 3.9f, 0.f}, p.trim)};    // string course
    // The shop front: a wide window each side of the door, an awning, a sign board.
    const Vec4 awning = kAwnings[d.pick(4)];
    s.push_back(ws::box({1.3f, 2.5f, 0.12f}, {0.f, 1.4f, front + 0.02f}, p.accent));
    for (float side : {-1.f, 1.f}) {
        const float ww = w * 0.5f - 1.5f;
        s.push_back(ws::box({ww, 2.2f, 0.1f}, {side * (0.9f + ww * 0.5f), 1.75f, front + 0.02f}, kGlass));
    }
    s.push_back(wedge({w - 0.6f, 0.6f, 1.6f}, {0.f, 3.3f, front + 0.8f}, awning, {0.f, 180.f, 0.f}));
    s.push_back(ws::box({w * 0.5f, 0.6f, 0.1f}, {0.f, 4.6f, front + 0.05f}, awning));
    // The upper floor: windows on all four sides; a side shop window on the ground floor.
    windowsAlongX(s, w, front, 1.f, 5.6f, int(w / 3.f), p.trim);
    windowsAlongX(s, w, -front, -1.f, 5.6f, int(w / 3.f), p.trim);
    windowsAlongZ(s, dp, w * 0.5f, 1.f, 5.6f, int(dp / 3.f), p.trim);
    windowsAlongZ(s, dp, -w * 0.5f, -1.f, 5.6f, int(dp / 3.f), p.trim);
    s.push_back(ws::box({0.1f, 2.f, dp * 0.5f}, {w * 0.5f + 0.02f, 1.8f, dp * 0.1f}, kGlass));
    s.push_back(ws::box({2.f, 0.9f, 1.4f}, {-w * 0.25f, h + 0.45f, -dp * 0.2f}, kConcrete));  // roof unit
    return s;
}

std::vector<Shape> flatsShapes(const Vec3& size, const Palette& p, Dice& d) {
    const float w = size.x, h = size.y, dp = size.z, front = dp * 0.5f;
    std::vector<Shape> s{ws::box({w, h, dp}, {0.f, h * 0.5f, 0.f}, jitter(p.wall, d)),
                         ws::box({w + 0.4f, 0.45f, dp + 0.4f}, {0.f, h - 0.2f, 0.f}, p.trim),  // cornice
                         ws::box({w + 0.1f, 0.8f, dp + 0.1f}, {0.f, 0.4f, 0.f}, p.trim)};
    // Entrance with a canopy; then a floor every 3 m with windows all round and a balcony
    // column on the front.
    s.push_back(ws::box({1.6f, 2.4f, 0.12f}, {0.f, 1.3f, front + 0.02f}, p.accent));
    s.push_back(ws::box({2.4f, 0.15f, 1.2f}, {0.f, 2.7f, front + 0.6f}, p.trim));
    const int floors = int((h - 2.f) / 3.f);
    for (int f = 0; f < floors; ++f) {
        const float y = 1.8f + 3.f * float(f);
        const int acrossX = int(w / 2.8f), acrossZ = int(dp / 2.8f);
        if (f > 0) {
            windowsAlongX(s, w, front, 1.f, y, acrossX, p.trim);
            s.push_back(ws::box({2.6f, 0.12f, 1.1f}, {w * 0.25f, y - 0.8f, front + 0.55f}, p.trim));
            s.push_back(ws::box({2.6f, 0.7f, 0.06f}, {w * 0.25f, y - 0.45f, front + 1.08f}, p.accent));
        }
        windowsAlongX(s, w, -front, -1.f, y, acrossX, p.trim);
        windowsAlongZ(s, dp, w * 0.5f, 1.f, y, acrossZ, p.trim);
        windowsAlongZ(s, dp, -w * 0.5f, -1.f, y, acrossZ, p.trim);
    }
    // Flat roof: a stair head, a water tank on legs, a chimney stack.
    s.push_back(ws::box({3.f, 2.2f, 3.f}, {-w * 0.25f, h + 1.1f, -dp * 0.15f}, p.trim));
    s.push_back(segs(ws::cylinder(2.f, 2.f, {w * 0.25f, h + 2.f, -dp * 0.2f}, {0.5f, 0.42f, 0.34f, 1.f}), 8));
    s.push_back(segs(ws::cone(2.3f, 0.6f, {w * 0.25f, h + 3.3f, -dp * 0.2f}, {0.4f, 0.33f, 0.27f, 1.f}), 8));
    for (float dx : {-0.7f, 0.7f})
        s.push_back(ws::box({0.12f, 1.f, 0.12f}, {w * 0.25f + dx, h + 0.5f, -dp * 0.2f}, kSteel));
    s.push_back(ws::box({0.8f, 1.6f, 0.8f}, {w * 0.35f, h + 0.8f, dp * 0.3f}, p.accent));
    return s;
}

std::vector<Shape> officeShapes(const Vec3& size, const Palette& p, Dice& d) {
    const float w = size.x, h = size.y, dp = size.z;
    const Vec4 band{0.3f, 0.46f, 0.58f, 1.f};
    std::vector<Shape> s{ws::box({w, h, dp}, {0.f, h * 0.5f, 0.f}, jitter(p.wall, d)),
                         ws::box({w + 0.5f, 4.f, dp + 0.5f}, {0.f, 2.f, 0.f}, p.accent),  // dark lobby floor
                         ws::box({w - 2.f, 3.f, dp + 0.56f}, {0.f, 1.8f, 0.f}, kGlass),
                         ws::box({w + 0.6f, 0.3f, dp + 0.6f}, {0.f, 4.1f, 0.f}, p.trim),
                         ws::box({w + 0.3f, 0.6f, dp + 0.3f}, {0.f, h - 0.3f, 0.f}, p.trim)};
    // A glass band round every floor, the slabs between them in the stone's colour.
    for (float y = 5.6f; y + 1.5f < h; y += 3.4f) {
        s.push_back(ws::box({w + 0.06f, 1.8f, dp - 1.2f}, {0.f, y, 0.f}, band));
        s.push_back(ws::box({w - 1.2f, 1.8f, dp + 0.06f}, {0.f, y, 0.f}, band));
    }
    // Pilasters at the corners carry the eye up; plant and a mast on the roof.
    for (float x : {-1.f, 1.f})
        for (float z : {-1.f, 1.f})
            s.push_back(ws::box({0.8f, h - 4.f, 0.8f},
                                {x * (w * 0.5f - 0.2f), 2.f + (h - 4.f) * 0.5f, z * (dp * 0.5f - 0.2f)}, p.trim));
    s.push_back(ws::box({w * 0.5f, 2.4f, dp * 0.4f}, {0.f, h + 1.2f, 0.f}, p.trim));
    s.push_back(segs(ws::cylinder(0.16f, 5.f, {w * 0.15f, h + 4.8f, 0.f}, kSteel), 5));
    s.push_back(segs(ws::sphere(0.35f, {w * 0.15f, h + 7.3f, 0.f}, {0.9f, 0.2f, 0.14f, 1.f}), 5));
    return s;
}

}  // namespace

ws::Vec3 buildingSize(BuildingKind kind) {
    switch (kind) {
        case BuildingKind::Shop:
            return {12.f, 8.f, 10.f};
        case BuildingKind::Apartment:
            return {12.f, 16.f, 11.f};
        default:
            return {13.f, 26.f, 13.f};
    }
}

ws::GameObject& makeBuilding(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, BuildingKind kind, int seed) {
    const Vec3 size = buildingSize(kind);
    ws::GameObject& building = placed(scene, "Building", at, yawDegrees);
    auto& box = building.addComponent<ws::BoxCollider>();
    box.size = size;
    box.center = {0.f, size.y * 0.5f, 0.f};
    Dice d{unsigned(seed) * 2654435761u + 17u};
    const Palette p = paletteOf(kind, seed);
    std::vector<Shape> shapes = kind == BuildingKind::Shop        ? shopShapes(size, p, d)
                                : kind == BuildingKind::Apartment ? flatsShapes(size, p, d)
                                                                  : officeShapes(size, p, d);
    model(scene, building, "Building Look", std::move(shapes));
    return building;
}

ws::GameObject& makeRubble(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, BuildingKind kind, int seed) {
    const Vec3 size = buildingSize(kind);
    const Palette p = paletteOf(kind, seed);
    ws::GameObject& rubble = placed(scene, "Rubble", at, yawDegrees);
    const float heapHeight = 2.f + size.y * 0.06f;
    auto& box = rubble.addComponent<ws::BoxCollider>();
    box.size = {size.x, heapHeight, size.z};
    box.center = {0.f, heapHeight * 0.5f, 0.f};
    Dice d{unsigned(seed) * 40503u + 5u};
    const Vec4 dust{0.62f, 0.58f, 0.52f, 1.f};
    // A low mound of dust and broken concrete under the bigger pieces.
    std::vector<Shape> s{
        segs(ws::ellipsoid({size.x * 1.05f, heapHeight * 1.1f, size.z * 1.05f}, {0.f, 0.f, 0.f}, dust), 8)};
    const int pieces = 16 + int(size.y / 2.f);
    for (int i = 0; i < pieces; ++i) {
        const float x = (d.next() - 0.5f) * size.x * 0.85f, z = (d.next() - 0.5f) * size.z * 0.85f;
        // Higher towards the middle, like a heap.
        const float centre = 1.f - std::min(1.f, 2.f * std::max(std::abs(x) / size.x, std::abs(z) / size.z));
        const float y = 0.2f + centre * heapHeight * 0.6f;
        const float pw = 1.5f + 2.5f * d.next(), ph = 0.3f + 0.4f * d.next(), pd = 1.f + 2.f * d.next();
        const Vec4 c = i % 4 == 0 ? p.trim : (i % 5 == 0 ? kConcrete : jitter(p.wall, d));
        s.push_back(ws::box({pw, ph, pd}, {x, y, z}, c,
                            {(d.next() - 0.5f) * 50.f, d.next() * 180.f, (d.next() - 0.5f) * 50.f}));
    }
    // Bent beams and a broken window frame poking out of the heap.
    for (int i = 0; i < 3; ++i)
        s.push_back(ws::box({0.2f, 0.2f, 3.f + 2.f * d.next()},
                            {(d.next() - 0.5f) * size.x * 0.5f, heapHeight * 0.6f, (d.next() - 0.5f) * size.z * 0.5f},
                            kSteel, {30.f + 30.f * d.next(), d.next() * 180.f, 0.f}));
    s.push_back(
        ws::box({1.3f, 1.6f, 0.12f}, {size.x * 0.2f, heapHeight * 0.6f, size.z * 0.15f}, kGlass, {-35.f, 25.f, 10.f}));
    model(scene, rubble, "Rubble Look", std::move(s));
    return rubble;
}

ws::GameObject& makeCarWreck(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, ws::GameObject* parent) {
    const Vec4 char1{0.13f, 0.12f, 0.11f, 1.f}, char2{0.3f, 0.27f, 0.25f, 1.f}, rust{0.56f, 0.3f, 0.15f, 1.f};
    const Vec4 ash{0.35f, 0.34f, 0.33f, 1.f}, hole{0.05f, 0.05f, 0.05f, 1.f};
    ws::GameObject& wreck = placed(scene, "Car Wreck", at, yawDegrees, parent);
    auto& box = wreck.addComponent<ws::BoxCollider>();
    box.size = {1.9f, 1.5f, 4.2f};
    box.center = {0.f, 0.75f, 0.f};
    // Sunk on its bare rims, the bonnet buckled up, the roof sagging on bent pillars, the
    // windows gone: a sooty shell with the paint burnt to rust in patches.
    std::vector<Shape> s{
        ws::box({1.86f, 0.5f, 4.1f}, {0.f, 0.52f, 0.f}, char2),
        ws::box({1.9f, 0.16f, 4.14f}, {0.f, 0.3f, 0.f}, char1),                     // sooty sill
        ws::box({1.8f, 0.14f, 1.3f}, {0.f, 0.84f, 1.35f}, rust, {-9.f, 0.f, 4.f}),  // bonnet
        ws::box({1.8f, 0.1f, 0.9f}, {0.f, 0.82f, -1.6f}, char2, {6.f, 0.f, 0.f}),   // boot lid
        ws::box({1.5f, 0.3f, 1.8f}, {0.f, 0.92f, -0.3f}, hole),                     // gutted cabin
        ws::box({0.5f, 0.35f, 0.5f}, {0.4f, 0.95f, 0.1f}, char1),                   // seat frames
        ws::box({0.5f, 0.35f, 0.5f}, {-0.4f, 0.95f, 0.1f}, char1),
        ws::box({1.64f, 0.1f, 1.7f}, {0.f, 1.22f, -0.32f}, char2, {0.f, 0.f, -5.f}),  // sagging roof
        ws::box({0.9f, 0.04f, 1.f}, {0.3f, 1.28f, -0.4f}, rust, {3.f, 0.f, -5.f}),
        ws::box({0.08f, 0.36f, 0.08f}, {0.78f, 1.04f, 0.55f}, char1, {-25.f, 0.f, 0.f}),
        ws::box({0.08f, 0.36f, 0.08f}, {-0.78f, 1.02f, 0.55f}, char1, {-25.f, 0.f, 0.f}),
        ws::box({0.08f, 0.36f, 0.08f}, {0.78f, 1.04f, -1.15f}, char1, {20.f, 0.f, 0.f}),
        ws::box({0.08f, 0.36f, 0.08f}, {-0.78f, 1.02f, -1.15f}, char1, {20.f, 0.f, 0.f}),
        ws::box({1.92f, 0.18f, 0.14f}, {0.f, 0.34f, 2.08f}, ash, {0.f, 0.f, 7.f}),  // bumpers hanging
        ws::box({1.92f, 0.18f, 0.14f}, {0.f, 0.3f, -2.08f}, ash, {0.f, 0.f, -4.f}),
        ws::box({1.9f, 0.3f, 1.1f}, {0.f, 0.58f, 0.3f}, rust),  // burnt through the doors
        ws::box({1.9f, 0.22f, 0.7f}, {0.f, 0.62f, -1.3f}, rust),
        ws::box({0.3f, 0.1f, 0.05f}, {0.6f, 0.62f, 2.06f}, hole),  // empty lamp sockets
        ws::box({0.3f, 0.1f, 0.05f}, {-0.6f, 0.62f, 2.06f}, hole),
    };
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.35f, 1.3f}) {
            s.push_back(segs(ws::cylinder(0.56f, 0.22f, {x * 1.04f, 0.28f, z}, ash, {0.f, 0.f, 90.f}), 7));
            s.push_back(segs(ws::cylinder(0.3f, 0.24f, {x * 1.04f, 0.28f, z}, char1, {0.f, 0.f, 90.f}), 6));
            s.push_back(ws::box({1.92f, 0.24f, 0.8f}, {0.f, 0.56f, z}, hole));
        }
    model(scene, wreck, "Car Wreck Look", std::move(s));
    blobShadow(scene, wreck, {2.6f, 1.f, 4.9f});
    return wreck;
}

}  // namespace city
