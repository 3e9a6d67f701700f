// The rampage city: a three-by-three grid of blocks between four streets each way, closed by
// a backdrop row. Roads, pavements, park lawns and the backdrop are merged into a handful of
// renderers; every building, car and prop that the wrecking moves is its own object.
#include <array>
#include <cmath>
#include <string>

#include "content/CityPropParts.h"
#include "content/CityProps.h"
#include "content/StreetProps.h"
#include "platform/physics/scene/Collider.h"

namespace city {
using namespace parts;
using ws::Shape;
using ws::Vec3;
using ws::Vec4;

namespace {

constexpr std::array<float, 4> kLines{-3.f * kStreetLine, -kStreetLine, kStreetLine, 3.f * kStreetLine};
constexpr float kOuter = 3.f * kStreetLine + kRoadHalfWidth;    // where the outer pavement starts
constexpr float kBlockHalf = kStreetLine - kPavementHalfWidth;  // half the built part of a block

const Vec4 kAsphalt{0.25f, 0.26f, 0.28f, 1.f}, kPaving{0.66f, 0.63f, 0.58f, 1.f}, kKerb{0.78f, 0.77f, 0.74f, 1.f};
const Vec4 kWhite{0.92f, 0.92f, 0.88f, 1.f}, kYellow{0.95f, 0.78f, 0.2f, 1.f};
const Vec4 kGrass{0.42f, 0.6f, 0.26f, 1.f}, kPath{0.76f, 0.68f, 0.52f, 1.f};

enum class BlockUse { Built, Park, Square, Yard };

struct Builder {
    ws::Scene& scene;
    ws::GameObject& props;
    ws::GameObject& buildings;
    ws::GameObject& cars;
    std::vector<Shape> road, walks, lawns;
    Dice d{11u};
    /// The ground's object, which also carries the pavements' solid slabs.
    ws::GameObject* ground = nullptr;

    template <class T>
    T& under(T& o, ws::GameObject& parent) {
        o.transform().setParent(&parent.transform(), true);
        return o;
    }
    ws::GameObject& prop(ws::GameObject& o) { return under(o, props); }
};

void roads(Builder& b) {
    // The asphalt in tiles: fog is worked out at the corners of the triangles, and one slab
    // the size of the city would wash the road near the camera with the haze of its far corners.
    const float span = 2.f * kOuter + 60.f;
    constexpr int kTiles = 14;
    const float tile = span / float(kTiles);
    for (int i = 0; i < kTiles; ++i)
        for (int j = 0; j < kTiles; ++j)
            b.road.push_back(ws::box(
                {tile, 0.1f, tile},
                {-span * 0.5f + tile * (float(i) + 0.5f), -0.06f, -span * 0.5f + tile * (float(j) + 0.5f)}, kAsphalt));
    for (float line : kLines) {
        // Along x at z = line and along z at x = line: the yellow middle, dashed lanes, edges.
        for (int axis = 0; axis < 2; ++axis) {
            auto strip = [&](float across, float along0, float along1, float width, const Vec4& c) {
                const float mid = (along0 + along1) * 0.5f, len = along1 - along0;
                if (axis == 0)
                    b.road.push_back(ws::box({len, 0.02f, width}, {mid, 0.005f, line + across}, c));
                else
                    b.road.push_back(ws::box({width, 0.02f, len}, {line + across, 0.005f, mid}, c));
            };
            // The stretches between crossings, and out to the edge past the outer ones.
            for (size_t k = 0; k <= kLines.size(); ++k) {
                // Lines stop short of the zebra crossings either side of each crossing.
                constexpr float kClear = kRoadHalfWidth + 4.f;
                const float s0 = k == 0 ? -kOuter : kLines[k - 1] + kClear;
                const float s1 = k == kLines.size() ? kOuter : kLines[k] - kClear;
                if (s1 - s0 < 2.f) continue;
                strip(-0.16f, s0, s1, 0.14f, kYellow);
                strip(0.16f, s0, s1, 0.14f, kYellow);
                for (float x = s0 + 2.f; x + 3.f < s1 - 2.f; x += 7.f) {
                    strip(-3.5f, x, x + 3.f, 0.14f, kWhite);
                    strip(3.5f, x, x + 3.f, 0.14f, kWhite);
                }
            }
            // Zebra crossings on each side of every crossing.
            for (float at : kLines)
                for (float side : {-1.f, 1.f})
                    for (float x = -6.f; x <= 6.01f; x += 1.2f) {
                        const float c0 = at + side * (kRoadHalfWidth + 2.f);
                        strip(x, c0 - 1.5f, c0 + 1.5f, 0.6f, kWhite);
                    }
        }
    }
}

/// A raised pavement of kerb and paving over x0…x1, z0…z1, with joints every 2.5 m.
void pavement(Builder& b, float x0, float x1, float z0, float z1) {
    const float cx = (x0 + x1) * 0.5f, cz = (z0 + z1) * 0.5f, w = x1 - x0, dp = z1 - z0;
    b.walks.push_back(ws::box({w, kPavementHeight, dp}, {cx, kPavementHeight * 0.5f, cz}, kKerb));
    b.walks.push_back(ws::box({w - 0.6f, 0.01f, dp - 0.6f}, {cx, kPavementHeight + 0.004f, cz}, jitter(kPaving, b.d)));
    // Solid too: what stands on it, and what is knocked over on it, rests on its top.
    if (b.ground != nullptr) {
        auto& slab = b.ground->addComponent<ws::BoxCollider>();
        slab.size = {w, kPavementHeight, dp};
        slab.center = {cx, kPavementHeight * 0.5f, cz};
    }
}

void streetEdge(Builder& b, float cx, float cz, int side, BlockUse use) {
    // side 0..3: the block's +z, -z, +x, -x edge; props stand on its pavement.
    const bool alongX = side < 2;
    const float out = (side % 2 == 0) ? 1.f : -1.f;
    const float kerbLine = kStreetLine - kRoadHalfWidth - 0.9f, wallLine = kBlockHalf + 0.8f;
    const float yawOut = alongX ? (out > 0.f ? 0.f : 180.f) : (out > 0.f ? 90.f : -90.f);
    auto at = [&](float along, float across) {
        return alongX ? Vec3{cx + along, kPavementHeight, cz + out * across}
                      : Vec3{cx + out * across, kPavementHeight, cz + along};
    };
    auto onRoad = [&](float along, float across) {
        Vec3 p = at(along, across);
        p.y = 0.f;
        return p;
    };
    for (float along : {-12.f, 12.f}) b.prop(makeStreetLight(b.scene, at(along, kerbLine), yawOut + 90.f));
    for (float along : {-5.f, 5.f}) b.prop(makeTree(b.scene, at(along, kerbLine), b.d.next() * 360.f, b.d.pick(3)));
    // One piece of street furniture per edge, varied by the dice.
    const int pick = b.d.pick(5);
    if (pick == 0 || (use == BlockUse::Square && side == 0))
        b.prop(makeBusStop(b.scene, at(-0.5f, kerbLine - 1.4f), yawOut));
    else if (pick == 1) {
        for (int i = 0; i < 3; ++i) b.prop(makeBarrel(b.scene, at(8.f + 0.7f * float(i), wallLine), 0.f, b.d.pick(3)));
        b.prop(makeBox(b.scene, at(-8.f, wallLine), b.d.next() * 30.f, 1.f));
        b.prop(makeBox(b.scene, at(-9.2f, wallLine), b.d.next() * 30.f, 0.8f));
    } else if (pick == 2) {
        for (float along : {-2.f, 2.f}) b.prop(makeUmbrella(b.scene, at(along, wallLine + 0.6f), 0.f, b.d.pick(4)));
    } else if (pick == 3) {
        b.prop(makeElectricityPole(b.scene, at(0.f, kerbLine + 0.4f), yawOut + 90.f));
        b.prop(makeBox(b.scene, at(8.5f, wallLine), 15.f, 0.9f));
    } else if (pick == 4 && use != BlockUse::Built) {
        b.prop(makeMetalFence(b.scene, at(0.f, kerbLine + 0.6f), yawOut, 6.f));
    } else {
        // Gas works dug into the pavement along the fronts: a length of main on its saddles.
        b.prop(makeGasPipe(b.scene, at(0.f, wallLine - 0.6f), yawOut, 7.f));
        b.prop(makeBarrel(b.scene, at(4.3f, wallLine - 0.6f), 0.f, 2));
    }
    // Parked cars in the lane by the kerb, nose along the street.
    const int parked = 1 + b.d.pick(2);
    for (int i = 0; i < parked; ++i) {
        const float along = (i == 0 ? -8.f : 9.f) + (b.d.next() - 0.5f) * 3.f;
        ws::GameObject& car = street::makeCar(b.scene, onRoad(along, kStreetLine - 5.2f), yawOut + 90.f, b.d.pick(6));
        b.under(car, b.cars);
    }
}

void builtBlock(Builder& b, float cx, float cz, int seed) {
    for (int q = 0; q < 4; ++q) {
        const float sx = (q & 1) ? 1.f : -1.f, sz = (q & 2) ? 1.f : -1.f;
        const BuildingKind kind = BuildingKind(b.d.pick(kBuildingKinds));
        const Vec3 size = buildingSize(kind);
        const Vec3 at{cx + sx * (kBlockHalf - size.x * 0.5f), kPavementHeight, cz + sz * (kBlockHalf - size.z * 0.5f)};
        b.under(makeBuilding(b.scene, at, sz > 0.f ? 0.f : 180.f, kind, seed * 4 + q), b.buildings);
    }
    // Brick walls close the gaps between the four on each street side, so the yard behind
    // them reads as a yard and not as a hole in the block.
    for (int side = 0; side < 4; ++side) {
        const float out = side % 2 == 0 ? 1.f : -1.f, face = out * (kBlockHalf - 0.3f);
        ws::GameObject& wall = side < 2 ? street::makeWall(b.scene, {cx, kPavementHeight, cz + face}, 0.f, 4.4f)
                                        : street::makeWall(b.scene, {cx + face, kPavementHeight, cz}, 90.f, 8.4f);
        b.prop(wall);
    }
    // The yard between the four: bins and crates behind the buildings.
    b.prop(makeBox(b.scene, {cx + 0.4f, kPavementHeight, cz - 0.3f}, 20.f, 1.2f));
    b.prop(makeBarrel(b.scene, {cx - 0.6f, kPavementHeight, cz + 0.8f}, 0.f, 1));
}

void parkBlock(Builder& b, float cx, float cz) {
    const float h = kBlockHalf + 1.f;
    b.lawns.push_back(ws::box({2.f * h, 0.04f, 2.f * h}, {cx, kPavementHeight + 0.02f, cz}, kGrass));
    b.lawns.push_back(ws::box({2.f * h, 0.05f, 2.6f}, {cx, kPavementHeight + 0.03f, cz}, kPath));
    b.lawns.push_back(ws::box({2.6f, 0.05f, 2.f * h}, {cx, kPavementHeight + 0.03f, cz}, kPath));
    // Clumps of trees in each quarter of the lawn, not a grid.
    for (int q = 0; q < 4; ++q) {
        const float sx = (q & 1) ? 1.f : -1.f, sz = (q & 2) ? 1.f : -1.f;
        for (int i = 0; i < 3; ++i) {
            const Vec3 at{cx + sx * (4.f + 8.f * b.d.next()), kPavementHeight, cz + sz * (4.f + 8.f * b.d.next())};
            b.prop(makeTree(b.scene, at, b.d.next() * 360.f, b.d.pick(3)));
        }
    }
    // A picket fence round the lawn with gaps where the paths leave it, a garden wall inside.
    for (int side = 0; side < 4; ++side)
        for (float s : {-1.f, 1.f}) {
            const float along = s * (h + 2.f) * 0.5f, len = h - 2.f;
            const float across = (side % 2 == 0 ? 1.f : -1.f) * h;
            const Vec3 at = side < 2 ? Vec3{cx + along, kPavementHeight, cz + across}
                                     : Vec3{cx + across, kPavementHeight, cz + along};
            b.prop(makeWoodFence(b.scene, at, side < 2 ? 0.f : 90.f, len));
        }
    b.prop(makeGardenWall(b.scene, {cx + 7.f, kPavementHeight, cz - 3.f}, 0.f, 6.f));
    b.prop(makeGardenWall(b.scene, {cx - 7.f, kPavementHeight, cz + 3.f}, 0.f, 6.f));
}

void squareBlock(Builder& b, float cx, float cz) {
    const float h = kBlockHalf + 1.f;
    b.lawns.push_back(ws::box({2.f * h, 0.04f, 2.f * h}, {cx, kPavementHeight + 0.02f, cz}, {0.8f, 0.74f, 0.64f, 1.f}));
    // A fountain in the middle: a stone basin, water and a column.
    const Vec4 stone{0.82f, 0.78f, 0.7f, 1.f}, water{0.36f, 0.6f, 0.74f, 1.f};
    b.lawns.push_back(segs(ws::cylinder(7.f, 0.7f, {cx, kPavementHeight + 0.35f, cz}, stone), 12));
    b.lawns.push_back(segs(ws::cylinder(6.2f, 0.1f, {cx, kPavementHeight + 0.66f, cz}, water), 12));
    b.lawns.push_back(segs(ws::cylinder(0.8f, 2.2f, {cx, kPavementHeight + 1.4f, cz}, stone), 8));
    b.lawns.push_back(segs(ws::cylinder(2.f, 0.3f, {cx, kPavementHeight + 2.4f, cz}, stone), 10));
    ws::GameObject& basin = b.scene.createObject("Fountain", &b.props);
    basin.transform().setPosition({cx, kPavementHeight, cz});
    auto& box = basin.addComponent<ws::BoxCollider>();
    box.size = {6.f, 2.6f, 6.f};
    box.center = {0.f, 1.3f, 0.f};
    // Café tables all round under parasols, shops on two corners, trees at the others.
    for (int i = 0; i < 10; ++i) {
        const float a = float(i) * 0.628f + 0.3f, r = 7.5f + 1.5f * float(i % 2);
        b.prop(makeUmbrella(b.scene, {cx + r * std::cos(a), kPavementHeight, cz + r * std::sin(a)}, float(i) * 37.f,
                            i % 4));
    }
    b.under(makeBuilding(b.scene, {cx - 8.f, kPavementHeight, cz + 9.f}, 0.f, BuildingKind::Shop, 5), b.buildings);
    b.under(makeBuilding(b.scene, {cx + 8.f, kPavementHeight, cz - 9.f}, 180.f, BuildingKind::Shop, 6), b.buildings);
    for (const Vec3& t : {Vec3{cx + 10.f, 0.f, cz + 10.f}, Vec3{cx - 10.f, 0.f, cz - 10.f}})
        b.prop(makeTree(b.scene, {t.x, kPavementHeight, t.z}, 0.f, 1));
}

void yardBlock(Builder& b, float cx, float cz) {
    const float h = kBlockHalf + 1.f;
    b.lawns.push_back(
        ws::box({2.f * h, 0.04f, 2.f * h}, {cx, kPavementHeight + 0.02f, cz}, {0.55f, 0.54f, 0.52f, 1.f}));
    b.under(makeBuilding(b.scene, {cx - 7.f, kPavementHeight, cz - 8.f}, 180.f, BuildingKind::Shop, 2), b.buildings);
    for (int i = 0; i < 3; ++i)
        b.prop(makeGasPipe(b.scene, {cx + 5.f, kPavementHeight, cz - 10.f + 4.f * float(i)}, 0.f, 12.f));
    for (int i = 0; i < 8; ++i)
        b.prop(makeBarrel(b.scene, {cx - 11.f + 0.75f * float(i % 4), kPavementHeight, cz + 4.f + 0.75f * float(i / 4)},
                          0.f, i % 3));
    for (int i = 0; i < 6; ++i)
        b.prop(makeBox(b.scene, {cx - 3.f + 1.3f * float(i % 3), kPavementHeight, cz + 8.f + 1.4f * float(i / 3)},
                       float(i) * 11.f, 1.2f));
    for (int side = 0; side < 4; ++side) {
        const float across = (side % 2 == 0 ? 1.f : -1.f) * h;
        for (float s : {-1.f, 1.f}) {
            const float along = s * (h + 2.f) * 0.5f;
            const Vec3 at = side < 2 ? Vec3{cx + along, kPavementHeight, cz + across}
                                     : Vec3{cx + across, kPavementHeight, cz + along};
            b.prop(makeMetalFence(b.scene, at, side < 2 ? 0.f : 90.f, h - 2.f));
        }
    }
    b.prop(makeElectricityPole(b.scene, {cx + 10.f, kPavementHeight, cz + 10.f}, 0.f));
    b.prop(makeElectricityPole(b.scene, {cx - 10.f, kPavementHeight, cz + 10.f}, 0.f));
}

/// The rows of buildings beyond the outer streets: plain bodies with window bands on their
/// city side only, one renderer, and a collider wall in them on each side.
void backdrop(Builder& b, ws::GameObject& root) {
    std::vector<Shape> rows;
    const float face = kOuter + 4.f;
    static const Vec4 walls[] = {{0.7f, 0.36f, 0.26f, 1.f},
                                 {0.9f, 0.8f, 0.6f, 1.f},
                                 {0.6f, 0.66f, 0.7f, 1.f},
                                 {0.56f, 0.72f, 0.64f, 1.f},
                                 {0.85f, 0.62f, 0.42f, 1.f}};
    for (int side = 0; side < 4; ++side) {
        const float out = side % 2 == 0 ? 1.f : -1.f;
        float along = -face - 12.f;
        while (along < face + 12.f) {
            const float w = 9.f + 7.f * b.d.next(), hgt = 10.f + 22.f * b.d.next(), depth = 14.f;
            const Vec4 c = jitter(walls[b.d.pick(5)], b.d);
            const float mid = along + w * 0.5f, deep = out * (face + depth * 0.5f);
            const float front = out * (face - 0.04f);
            auto put = [&](const Vec3& size, float a, float y, float across, const Vec4& col) {
                if (side < 2)
                    rows.push_back(ws::box(size, {a, y, across}, col));
                else
                    rows.push_back(ws::box({size.z, size.y, size.x}, {across, y, a}, col));
            };
            put({w - 0.2f, hgt, depth}, mid, hgt * 0.5f, deep, c);
            put({w, 0.5f, depth + 0.4f}, mid, hgt - 0.2f, deep, {0.88f, 0.84f, 0.76f, 1.f});
            put({w - 2.f, 2.4f, 0.1f}, mid, 1.6f, front, kGlass);
            for (float y = 5.f; y + 1.5f < hgt; y += 3.2f) put({w - 1.6f, 1.3f, 0.1f}, mid, y, front, kGlass);
            along += w;
        }
        ws::GameObject& edge = b.scene.createObject(std::string("City Edge ") + (side == 0   ? "North"
                                                                                 : side == 1 ? "South"
                                                                                 : side == 2 ? "East"
                                                                                             : "West"),
                                                    &root);
        auto& box = edge.addComponent<ws::BoxCollider>();
        box.size = side < 2 ? Vec3{2.f * face + 40.f, 40.f, 10.f} : Vec3{10.f, 40.f, 2.f * face + 40.f};
        const float c = out * (kCityHalfSize + 5.f);
        box.center = side < 2 ? Vec3{0.f, 20.f, c} : Vec3{c, 20.f, 0.f};
    }
    model(b.scene, root, "City Backdrop", std::move(rows));
}

}  // namespace

ws::GameObject& makeCity(ws::Scene& scene) {
    ws::GameObject& root = scene.createObject("City");
    ws::GameObject& ground = scene.createObject("City Ground", &root);
    auto& slab = ground.addComponent<ws::BoxCollider>();
    slab.size = {2.f * kOuter + 80.f, 1.f, 2.f * kOuter + 80.f};
    slab.center = {0.f, -0.5f, 0.f};
    Builder b{scene,
              scene.createObject("City Props", &root),
              scene.createObject("City Buildings", &root),
              scene.createObject("City Cars", &root),
              {},
              {},
              {}};
    b.ground = &ground;
    roads(b);
    // The pavement ring outside the outer streets, in front of the backdrop.
    const float o = kOuter, e = kOuter + 6.f;
    pavement(b, -e, e, o, e);
    pavement(b, -e, e, -e, -o);
    pavement(b, o, e, -o, o);
    pavement(b, -e, -o, -o, o);
    static const BlockUse uses[3][3] = {{BlockUse::Built, BlockUse::Built, BlockUse::Park},
                                        {BlockUse::Built, BlockUse::Square, BlockUse::Built},
                                        {BlockUse::Yard, BlockUse::Built, BlockUse::Built}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            const float cx = (kLines[size_t(i)] + kLines[size_t(i) + 1]) * 0.5f;
            const float cz = (kLines[size_t(j)] + kLines[size_t(j) + 1]) * 0.5f;
            const float half = kStreetLine - kRoadHalfWidth;
            pavement(b, cx - half, cx + half, cz - half, cz + half);
            const BlockUse use = uses[i][j];
            if (use == BlockUse::Built) builtBlock(b, cx, cz, i * 3 + j);
            if (use == BlockUse::Park) parkBlock(b, cx, cz);
            if (use == BlockUse::Square) squareBlock(b, cx, cz);
            if (use == BlockUse::Yard) yardBlock(b, cx, cz);
            for (int side = 0; side < 4; ++side) streetEdge(b, cx, cz, side, use);
        }
    backdrop(b, root);
    model(scene, root, "City Roads", std::move(b.road)).castShadows = false;
    model(scene, root, "City Pavements", std::move(b.walks)).castShadows = false;
    model(scene, root, "City Lawns", std::move(b.lawns)).castShadows = false;

    // Where the missions begin: on the roads, spread over the city, each facing along its street.
    const float L = kStreetLine;
    const struct {
        float x, z, yaw;
    } starts[kMissionStarts] = {{-L, 0.f, 0.f},
                                {L, 0.f, 180.f},
                                {0.f, -L, 90.f},
                                {0.f, L, -90.f},
                                {-3.f * L, -2.f * L, 0.f},
                                {3.f * L, 2.f * L, 180.f},
                                {-2.f * L, 3.f * L, 90.f},
                                {2.f * L, -3.f * L, -90.f},
                                {-3.f * L, L, 0.f},
                                {3.f * L, -L, 180.f}};
    for (int k = 0; k < kMissionStarts; ++k)
        placed(scene, "Mission Start " + std::to_string(k), {starts[k].x, 0.f, starts[k].z}, starts[k].yaw, &root);
    return root;
}

}  // namespace city
