// The street block's props: cars, walls, lamp poles, a training dummy, and the block
// itself (road, kerbs, pavements, building fronts). Low-poly boxes in a warm city palette;
// the block's static pieces are merged into a few renderers so it stays cheap to draw.
#include "content/StreetProps.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/CityPropParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/scene/Collider.h"

namespace street {
namespace {
using namespace city::parts;
using ws::Shape;
using ws::Vec3;
using ws::Vec4;

const Vec4 kTyre{0.1f, 0.1f, 0.11f, 1.f};
const Vec4 kRim{0.72f, 0.73f, 0.75f, 1.f};
const Vec4 kTrim{0.18f, 0.19f, 0.2f, 1.f};
// The light panel of the lamp pole uses this colour too, so a change here shows on both props.
const Vec4 kHeadLight{1.f, 0.96f, 0.78f, 1.f};
const Vec4 kTailLight{0.85f, 0.1f, 0.08f, 1.f};

}  // namespace

// The root is at road level under the middle of the car, with the front towards local +Z, so the
// heights below are measured up from the road.
ws::GameObject& makeCar(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int tint) {
    static const Vec4 paints[6] = {{0.78f, 0.16f, 0.13f, 1.f}, {0.18f, 0.38f, 0.72f, 1.f}, {0.95f, 0.74f, 0.14f, 1.f},
                                   {0.9f, 0.9f, 0.87f, 1.f},   {0.28f, 0.55f, 0.36f, 1.f}, {0.22f, 0.23f, 0.27f, 1.f}};
    // Clamped so that an out-of-range tint still picks a paint: -3 gives the red of entry 0, 9 the
    // dark grey of entry 5. A longer table needs a higher upper bound.
    const Vec4 paint = paints[std::clamp(tint, 0, 5)];
    ws::GameObject& car = placed(scene, "Car", at, yawDegrees);
    auto& box = car.addComponent<ws::BoxCollider>();
    box.size = {1.9f, 1.5f, 4.2f};
    // Half the 1.5 m height, which puts the box's underside at the root's own level. The painted
    // roof ends at 1.33 + 0.05 = 1.38 m, inside the box.
    box.center = {0.f, 0.75f, 0.f};
    // The roof is the paint made 8% brighter, capped per channel: the yellow's red of 0.95 would
    // come to 1.026 and is held at 1.
    const Vec4 roof = {glm::min(Vec3(paint) * 1.08f, Vec3(1.f)), 1.f};
    std::vector<Shape> body{
        ws::box({1.86f, 0.55f, 4.1f}, {0.f, 0.6f, 0.f}, paint),
        ws::box({1.8f, 0.12f, 4.16f}, {0.f, 0.36f, 0.f}, kTrim),  // the sill and bumpers' line
        ws::box({1.92f, 0.2f, 0.14f}, {0.f, 0.45f, 2.08f}, kTrim),
        ws::box({1.92f, 0.2f, 0.14f}, {0.f, 0.45f, -2.08f}, kTrim),
        // The cabin: glass all round under a painted roof, the windscreen and rear window raked.
        ws::box({1.62f, 0.42f, 1.9f}, {0.f, 1.08f, -0.3f}, kGlass),
        ws::box({1.66f, 0.1f, 1.75f}, {0.f, 1.33f, -0.32f}, roof),
        wedge({1.6f, 0.42f, 0.55f}, {0.f, 1.08f, 0.92f}, kGlass, {0.f, 180.f, 0.f}),
        wedge({1.6f, 0.42f, 0.4f}, {0.f, 1.08f, -1.45f}, kGlass),
        ws::box({0.08f, 0.44f, 0.08f}, {0.8f, 1.09f, 0.62f}, paint),
        ws::box({0.08f, 0.44f, 0.08f}, {-0.8f, 1.09f, 0.62f}, paint),
        ws::box({1.64f, 0.05f, 0.06f}, {0.f, 0.88f, 0.1f}, paint),  // door line between the windows
        ws::box({0.35f, 0.14f, 0.05f}, {0.62f, 0.68f, 2.06f}, kHeadLight),
        ws::box({0.35f, 0.14f, 0.05f}, {-0.62f, 0.68f, 2.06f}, kHeadLight),
        ws::box({0.3f, 0.12f, 0.05f}, {0.66f, 0.7f, -2.06f}, kTailLight),
        ws::box({0.3f, 0.12f, 0.05f}, {-0.66f, 0.7f, -2.06f}, kTailLight),
        ws::box({0.6f, 0.1f, 0.04f}, {0.f, 0.5f, 2.15f}, {0.85f, 0.85f, 0.8f, 1.f}),  // plates
        ws::box({0.6f, 0.1f, 0.04f}, {0.f, 0.5f, -2.15f}, {0.85f, 0.85f, 0.8f, 1.f}),
        ws::box({0.04f, 0.04f, 0.22f}, {0.94f, 0.78f, 0.25f}, kTrim),  // door handles
        ws::box({0.04f, 0.04f, 0.22f}, {-0.94f, 0.78f, 0.25f}, kTrim),
    };
    for (float x : {-0.86f, 0.86f})
        for (float z : {-1.35f, 1.3f}) {
            // The centre height is half the 0.72 m diameter, so the tyre just touches the road;
            // change both together. The quarter turn about Z lays the axle across the car.
            body.push_back(segs(ws::cylinder(0.72f, 0.3f, {x, 0.36f, z}, kTyre, {0.f, 0.f, 90.f}), 10));
            // 2 cm longer than the tyre is wide, so the rim shows 1 cm beyond each side instead of
            // sharing a plane with it.
            body.push_back(segs(ws::cylinder(0.4f, 0.32f, {x, 0.36f, z}, kRim, {0.f, 0.f, 90.f}), 8));
            // Dark wheel arches cut into the body above each wheel.
            body.push_back(ws::box({1.88f, 0.2f, 0.86f}, {0.f, 0.66f, z}, kTrim));
        }
    model(scene, car, "Car Body", std::move(body));
    blobShadow(scene, car, {2.3f, 1.f, 4.6f}, 12);
    return car;
}

ws::GameObject& makeWall(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length) {
    // Shorter lengths, zero and negative ones included, are built as 0.5 m, which keeps sizes such
    // as L - 0.02 positive.
    const float L = std::max(0.5f, length);
    ws::GameObject& wall = placed(scene, "Wall", at, yawDegrees);
    auto& box = wall.addComponent<ws::BoxCollider>();
    box.size = {L, 3.f, 0.4f};
    box.center = {0.f, 1.5f, 0.f};
    const Vec4 brick{0.66f, 0.32f, 0.22f, 1.f}, mortar{0.78f, 0.72f, 0.64f, 1.f};
    // The layers stack up to the collider's 3 m: footing to 0.5, brick from 0.5 to 2.88, coping
    // from 2.86 to 3. The 2 cm overlap leaves no slit under the coping.
    std::vector<Shape> shapes{
        ws::box({L, 0.5f, 0.46f}, {0.f, 0.25f, 0.f}, kConcrete),  // footing
        ws::box({L - 0.02f, 2.38f, 0.4f}, {0.f, 1.69f, 0.f}, brick),
        ws::box({L + 0.08f, 0.14f, 0.5f}, {0.f, 2.93f, 0.f}, kConcrete),  // coping
    };
    // Mortar courses, and piers every few metres so a long wall reads as built in bays.
    for (int k = 1; k < 6; ++k)
        shapes.push_back(ws::box({L - 0.01f, 0.04f, 0.42f}, {0.f, 0.5f + 0.4f * float(k), 0.f}, mortar));
    // At least one bay, because the pier positions divide by this count; a wall under 3 m gets
    // just its two end piers.
    const int bays = std::max(1, int(L / 3.f));
    for (int k = 0; k <= bays; ++k) {
        // Spreads the piers evenly between points 0.2 m in from the ends. For L = 10 there are 3
        // bays and piers at -4.8, -1.6, 1.6 and 4.8.
        const float x = -L * 0.5f + 0.2f + (L - 0.4f) * float(k) / float(bays);
        shapes.push_back(ws::box({0.42f, 2.5f, 0.5f}, {x, 1.6f, 0.f}, {0.6f, 0.29f, 0.2f, 1.f}));
    }
    model(scene, wall, "Wall Bricks", std::move(shapes));
    return wall;
}

ws::GameObject& makeLampPole(ws::Scene& scene, const ws::Vec3& at, float yawDegrees) {
    ws::GameObject& pole = placed(scene, "Lamp Pole", at, yawDegrees);
    // Follows the upright only: the arm and lamp head, which reach out to z = 1.7, lie outside its
    // 0.16 m radius.
    auto& cap = pole.addComponent<ws::CapsuleCollider>();
    cap.radius = 0.16f;
    cap.height = 6.f;
    cap.center = {0.f, 3.f, 0.f};
    const Vec4 steel{0.26f, 0.3f, 0.32f, 1.f};
    // The arm runs along local +Z, so the yaw decides which way the lamp hangs. The light panel's
    // underside is at 5.69 m, 5 cm below the casing, which keeps it visible from the street.
    model(scene, pole, "Lamp",
          {segs(ws::cylinder(0.36f, 0.6f, {0.f, 0.3f, 0.f}, steel), 8),
           segs(ws::cylinder(0.18f, 5.6f, {0.f, 3.f, 0.f}, steel), 7),
           segs(ws::cylinder(0.12f, 1.5f, {0.f, 5.85f, 0.65f}, steel, {90.f, 0.f, 0.f}), 6),
           ws::box({0.42f, 0.16f, 0.7f}, {0.f, 5.82f, 1.35f}, steel),
           ws::box({0.34f, 0.06f, 0.56f}, {0.f, 5.72f, 1.35f}, kHeadLight),
           segs(ws::sphere(0.22f, {0.f, 6.f, 0.f}, steel), 8)});
    blobShadow(scene, pole, {0.9f, 1.f, 0.9f}, 12);
    return pole;
}

// Builds a tree of separately movable limbs: hips carry the spine and thighs, the spine carries
// the head and arms, and forearms and shins hang from those. Turning one limb therefore takes
// along what hangs from it.
ws::GameObject& makeDummy(ws::Scene& scene, const ws::Vec3& at, float yawDegrees) {
    ws::GameObject& dummy = placed(scene, "Dummy", at, yawDegrees);
    auto& cap = dummy.addComponent<ws::CapsuleCollider>();
    cap.radius = 0.3f;
    cap.height = 1.8f;
    cap.center = {0.f, 0.9f, 0.f};
    const Vec4 canvas{0.8f, 0.68f, 0.46f, 1.f}, strap{0.4f, 0.26f, 0.14f, 1.f}, red{0.82f, 0.16f, 0.12f, 1.f};
    const Vec4 white{0.95f, 0.93f, 0.88f, 1.f};
    // Makes one limb at its joint: `at` is measured from the parent's joint and the shapes from
    // the limb's own, so the limb turns about its joint and not about its middle. The returned
    // object serves as parent for the next limb.
    auto limb = [&](ws::GameObject& parent, const char* name, const Vec3& at,
                    std::vector<Shape> shapes) -> ws::GameObject& {
        return model(scene, parent, name, std::move(shapes), at).gameObject();
    };
    ws::GameObject& hips = limb(dummy, "hips", {0.f, 0.95f, 0.f},
                                {ws::ellipsoid({0.4f, 0.26f, 0.26f}, {0.f, 0.f, 0.f}, canvas),
                                 ws::cylinder(0.42f, 0.06f, {0.f, 0.1f, 0.f}, strap)});
    // The three target discs share a centre but come forward as they shrink, their faces at z =
    // 0.16, 0.1675 and 0.175, so each smaller one shows in front of the larger.
    ws::GameObject& spine = limb(hips, "spine", {0.f, 0.1f, 0.f},
                                 {ws::ellipsoid({0.46f, 0.62f, 0.3f}, {0.f, 0.3f, 0.f}, canvas),
                                  segs(ws::cylinder(0.28f, 0.02f, {0.f, 0.34f, 0.15f}, red, {90.f, 0.f, 0.f}), 12),
                                  segs(ws::cylinder(0.18f, 0.025f, {0.f, 0.34f, 0.155f}, white, {90.f, 0.f, 0.f}), 12),
                                  segs(ws::cylinder(0.08f, 0.03f, {0.f, 0.34f, 0.16f}, red, {90.f, 0.f, 0.f}), 10),
                                  ws::box({0.5f, 0.05f, 0.32f}, {0.f, 0.55f, 0.f}, strap)});
    limb(spine, "head", {0.f, 0.62f, 0.f},
         {ws::sphere(0.26f, {0.f, 0.14f, 0.f}, canvas), ws::cylinder(0.1f, 0.1f, {0.f, 0.f, 0.f}, strap),
          ws::box({0.16f, 0.02f, 0.02f}, {0.f, 0.17f, 0.13f}, strap)});
    for (float x : {-1.f, 1.f}) {
        // The side at negative x gets the "_l" names; a ragdoll finds the limbs by these names, so
        // they must stay as the header lists them.
        const bool left = x < 0.f;
        ws::GameObject& arm = limb(spine, left ? "arm_l" : "arm_r", {x * 0.26f, 0.52f, 0.f},
                                   {ws::ellipsoid({0.13f, 0.36f, 0.13f}, {0.f, -0.15f, 0.f}, canvas),
                                    ws::cylinder(0.14f, 0.04f, {0.f, -0.25f, 0.f}, strap)});
        limb(arm, left ? "forearm_l" : "forearm_r", {0.f, -0.3f, 0.f},
             {ws::ellipsoid({0.12f, 0.34f, 0.12f}, {0.f, -0.15f, 0.f}, canvas),
              ws::sphere(0.13f, {0.f, -0.32f, 0.f}, canvas)});
        ws::GameObject& thigh = limb(hips, left ? "thigh_l" : "thigh_r", {x * 0.11f, -0.05f, 0.f},
                                     {ws::ellipsoid({0.16f, 0.46f, 0.16f}, {0.f, -0.2f, 0.f}, canvas)});
        // The shin's joint is at 0.95 - 0.05 - 0.42 = 0.48 m and the foot's underside 0.475 m
        // below it, so the soles end 5 mm above the ground. Changing a leg length means changing
        // the hip height too.
        limb(thigh, left ? "shin_l" : "shin_r", {0.f, -0.42f, 0.f},
             {ws::ellipsoid({0.13f, 0.44f, 0.13f}, {0.f, -0.2f, 0.f}, canvas),
              ws::cylinder(0.15f, 0.05f, {0.f, -0.05f, 0.f}, strap),
              ws::box({0.13f, 0.07f, 0.24f}, {0.f, -0.44f, 0.04f}, strap)});
    }
    blobShadow(scene, dummy, {0.8f, 1.f, 0.8f}, 12);
    return dummy;
}

namespace {

/// One building front along a side of the street: `x0` is its face (towards the road),
/// `out` +1 or -1 the way away from the road, `z0`/`width` where it stands along the street.
struct Front {
    // `face` is the x of the front wall, and the building covers z0 to z0 + width along the
    // street.
    float face, out, z0, width, height;
    // Row of kFacades, 0 to 4. It also picks the shape: 2 has window strips and no shop, 3 has the
    // pitched roof.
    int kind;
};

// makeBlock draws the kind with pick(5), so the number of rows and that argument must agree. Kinds
// 2 and 3 are tested by number in building(), which ties those rows to their places.
const Vec4 kFacades[][3] = {
    // wall, trim, accent
    {{0.7f, 0.36f, 0.26f, 1.f}, {0.88f, 0.82f, 0.72f, 1.f}, {0.35f, 0.2f, 0.14f, 1.f}},  // red brick
    {{0.9f, 0.8f, 0.6f, 1.f}, {0.98f, 0.95f, 0.88f, 1.f}, {0.3f, 0.55f, 0.52f, 1.f}},    // sand plaster
    {{0.6f, 0.66f, 0.7f, 1.f}, {0.82f, 0.85f, 0.87f, 1.f}, {0.25f, 0.3f, 0.36f, 1.f}},   // concrete offices
    {{0.56f, 0.72f, 0.64f, 1.f}, {0.95f, 0.94f, 0.9f, 1.f}, {0.78f, 0.3f, 0.2f, 1.f}},   // mint townhouse
    {{0.85f, 0.62f, 0.42f, 1.f}, {0.96f, 0.9f, 0.8f, 1.f}, {0.22f, 0.38f, 0.62f, 1.f}},  // terracotta
};
const Vec4 kAwnings[] = {
    {0.82f, 0.2f, 0.16f, 1.f}, {0.2f, 0.5f, 0.34f, 1.f}, {0.95f, 0.68f, 0.16f, 1.f}, {0.24f, 0.42f, 0.7f, 1.f}};

// Appends one building's shapes to `out`, working from the ground floor up. How many numbers it
// takes from the shared dice depends on the kind: 2 skips the shop draw and 3 the roof draw. An
// added or removed draw therefore changes the buildings that come after it.
void building(std::vector<Shape>& out, const Front& f, Dice& d) {
    const Vec4* c = kFacades[f.kind];
    // The colliders in makeBlock are 12 m deep to match; change them together.
    const float depth = 12.f;
    const float cx = f.face + f.out * depth * 0.5f, cz = f.z0 + f.width * 0.5f;
    // Offsets are multiplied by `out` so that one formula serves both sides: the right front at 12
    // gives 11.98, the left one at -12 gives -11.98.
    const float front = f.face - f.out * 0.02f;  // just proud of the face, towards the road
    // Width less 0.1 leaves a 10 cm gap between neighbours, so their side walls never share a
    // plane.
    out.push_back(ws::box({depth, f.height, f.width - 0.1f}, {cx, f.height * 0.5f, cz}, jitter(c[0], d)));
    // Ground floor: a shop with a big window and an awning, or a plain base with a door.
    const bool shop = f.kind != 2 && d.next() < 0.6f;
    out.push_back(ws::box({0.3f, 0.5f, f.width - 0.1f}, {front - f.out * 0.1f, 0.25f, cz}, jitter(c[1], d)));
    out.push_back(ws::box({0.3f, 0.25f, f.width - 0.1f}, {front - f.out * 0.1f, 4.f, cz}, c[1]));  // string course
    // A shop has its door near the low-z end to leave room for the window; otherwise the door is
    // in the middle.
    const float doorZ = f.z0 + (shop ? 1.4f : f.width * 0.5f);
    // Runs from 0.15 to 2.65 m, so it starts just above the pavement's surface at 0.14.
    out.push_back(ws::box({0.12f, 2.5f, 1.3f}, {front - f.out * 0.04f, 1.25f + 0.15f, doorZ}, c[2]));
    out.push_back(ws::box({0.08f, 0.2f, 1.6f}, {front - f.out * 0.08f, 2.75f, doorZ}, c[1]));
    if (shop) {
        const float w = f.width - 4.f;
        // The window begins 0.9 m past the door's middle. For a width of 12 from z0 = 0, the door
        // is at 1.4 and the 8 m window covers 2.3 to 10.3. The width must stay above 4 m;
        // makeBlock gives at least 10.
        const float wz = doorZ + 0.9f + w * 0.5f;
        out.push_back(ws::box({0.1f, 2.2f, w}, {front - f.out * 0.03f, 1.75f, wz}, kGlass));
        out.push_back(ws::box({0.14f, 0.14f, w + 0.2f}, {front - f.out * 0.06f, 0.62f, wz}, c[1]));
        const Vec4 awning = kAwnings[d.pick(4)];
        // Wider than the window and shifted towards the door, so it covers both: in a 12 m front
        // it spans 0.2 to 11. The turn points it at the road from either side.
        out.push_back(wedge({w + 2.8f, 0.6f, 1.6f}, {front - f.out * 0.8f, 3.35f, wz - 0.7f}, awning,
                            {0.f, f.out > 0.f ? -90.f : 90.f, 0.f}));
        out.push_back(ws::box({0.08f, 0.5f, w * 0.5f}, {front - f.out * 0.05f, 3.55f, wz}, c[1]));  // sign board
    }
    // Upper floors: rows of windows (strips for the offices), sills under them.
    const int floors = std::max(1, int((f.height - 4.5f) / 3.2f));
    const int columns = std::max(1, int(f.width / 3.f));
    for (int fl = 0; fl < floors; ++fl) {
        const float y = 5.6f + 3.2f * float(fl);
        // Matters only below 7.2 m, where the minimum of one floor would push windows into the
        // cornice.
        if (y + 1.f > f.height - 0.6f) break;
        if (f.kind == 2) {
            out.push_back(ws::box({0.08f, 1.6f, f.width - 1.f}, {front - f.out * 0.02f, y, cz}, kGlass));
            continue;
        }
        for (int col = 0; col < columns; ++col) {
            // Centres each window in an equal share of the width: 10 m gives 3 columns at 1.67, 5
            // and 8.33 m.
            const float z = f.z0 + (float(col) + 0.5f) * f.width / float(columns);
            out.push_back(ws::box({0.08f, 1.5f, 1.1f}, {front - f.out * 0.02f, y, z}, kGlass));
            out.push_back(ws::box({0.2f, 0.12f, 1.35f}, {front - f.out * 0.08f, y - 0.82f, z}, c[1]));
        }
    }
    // The top: a cornice and parapet, a pitched roof for the townhouses, things on flat roofs.
    out.push_back(ws::box({0.5f, 0.45f, f.width + 0.1f}, {front - f.out * 0.2f, f.height - 0.2f, cz}, c[1]));
    if (f.kind == 3) {
        const Vec4 roof{0.45f, 0.27f, 0.22f, 1.f};
        // Two wedges turned opposite ways, each covering half the depth, meet in a ridge parallel
        // to the street. Being 3 m high and centred 1.5 m up, they sit right on the walls.
        out.push_back(wedge({f.width, 3.f, depth * 0.5f}, {f.face + f.out * depth * 0.25f, f.height + 1.5f, cz}, roof,
                            {0.f, -90.f * f.out, 0.f}));
        out.push_back(wedge({f.width, 3.f, depth * 0.5f}, {f.face + f.out * depth * 0.75f, f.height + 1.5f, cz}, roof,
                            {0.f, 90.f * f.out, 0.f}));
    } else {
        if (d.next() < 0.5f)
            out.push_back(
                segs(ws::cylinder(2.f, 2.4f, {cx + f.out * 2.f, f.height + 1.6f, cz}, {0.5f, 0.42f, 0.34f, 1.f}), 8));
        out.push_back(ws::box({2.2f, 1.f, 1.6f}, {cx - f.out * 1.f, f.height + 0.5f, cz - f.width * 0.25f}, kConcrete));
    }
}

}  // namespace

// Works in the block's local space, with z from 0 to L along the street and 15 m more at each end.
// Shapes are first collected in lists and then handed to model() as a few merged meshes, while the
// colliders are separate plain boxes.
void makeBlock(ws::Scene& scene, const ws::Vec3& origin, float length) {
    // Lengths under 20 m are raised to 20, which keeps the two zebra crossings, at 8 and L - 8,
    // apart.
    const float L = std::max(20.f, length);
    // The pavement takes what is left between kerb and fronts: 12 - 7 - 0.3 = 4.7 m.
    constexpr float kRoadHalf = kRoadHalfWidth, kKerb = 0.3f, kWalk = kBuildingFront - kRoadHalf - kKerb;
    constexpr float kFace = kBuildingFront;
    ws::GameObject& block = scene.createObject("Street Block");
    block.transform().setPosition(origin);

    ws::GameObject& ground = scene.createObject("Street Ground", &block);
    auto& slab = ground.addComponent<ws::BoxCollider>();
    slab.size = {2.f * kFace + 40.f, 1.f, L + 40.f};
    // Half the thickness down, so the slab's top is at y = 0. It runs from z = -20 to L + 20, 5 m
    // under the end rows.
    slab.center = {0.f, -0.5f, L * 0.5f};
    const Vec4 asphalt{0.25f, 0.26f, 0.28f, 1.f}, paving{0.66f, 0.63f, 0.58f, 1.f}, kerb{0.78f, 0.77f, 0.74f, 1.f};
    const Vec4 white{0.92f, 0.92f, 0.88f, 1.f}, yellow{0.95f, 0.78f, 0.2f, 1.f};
    std::vector<Shape> road{
        ws::box({2.f * kFace + 30.f, 0.1f, L + 30.f}, {0.f, -0.06f, L * 0.5f}, asphalt),
        ws::box({0.14f, 0.02f, L}, {-0.16f, 0.005f, L * 0.5f}, yellow),
        ws::box({0.14f, 0.02f, L}, {0.16f, 0.005f, L * 0.5f}, yellow),
    };
    // Two lanes each way, edge lines along the kerbs.
    for (float z = 2.f; z + 3.f < L; z += 7.f)
        for (float x : {-3.5f, 3.5f}) road.push_back(ws::box({0.14f, 0.02f, 3.f}, {x, 0.005f, z + 1.5f}, white));
    // Unlike the lane dashes, these run on from z = -15 to L + 15, right up to the fronts of the
    // end rows.
    for (float x : {-6.6f, 6.6f}) road.push_back(ws::box({0.12f, 0.02f, L + 30.f}, {x, 0.005f, L * 0.5f}, white));
    // A zebra crossing near each end of the block.
    for (float zc : {8.f, L - 8.f})
        for (float x = -6.f; x <= 6.01f; x += 1.2f) road.push_back(ws::box({0.6f, 0.02f, 3.f}, {x, 0.006f, zc}, white));
    std::vector<Shape> walks;
    // One dice with a fixed seed serves both sides and then both ends, so the order of those loops
    // is part of how the street looks.
    Dice d{7u};
    for (float side : {-1.f, 1.f}) {
        // The kerb's top is at 0.16 m, 2 cm above the paving at 0.14.
        walks.push_back(ws::box({kKerb, 0.16f, L + 30.f}, {side * (kRoadHalf + kKerb * 0.5f), 0.08f, L * 0.5f}, kerb));
        walks.push_back(
            ws::box({kWalk, 0.14f, L + 30.f}, {side * (kRoadHalf + kKerb + kWalk * 0.5f), 0.07f, L * 0.5f}, paving));
        for (float z = -15.f; z < L + 15.f; z += 2.5f)
            walks.push_back(ws::box({kWalk, 0.01f, 0.05f}, {side * (kRoadHalf + kKerb + kWalk * 0.5f), 0.145f, z},
                                    {0.56f, 0.54f, 0.5f, 1.f}));
    }
    // Street furniture along the pavements: hydrants by the kerb, benches and bins by the
    // walls, manhole covers in the lanes.
    const Vec4 hydrant{0.85f, 0.18f, 0.12f, 1.f}, bin{0.22f, 0.42f, 0.3f, 1.f}, wood{0.55f, 0.36f, 0.2f, 1.f};
    const Vec4 iron{0.2f, 0.21f, 0.22f, 1.f};
    for (float side : {-1.f, 1.f}) {
        // Multiplying by `side` mirrors the places: 7.9 m out for the kerb row, 11.3 m for the
        // wall row.
        const float kerbSide = side * (kRoadHalf + kKerb + 0.6f), wallSide = side * (kFace - 0.7f);
        // The right side starts 9 m later so the hydrants don't face each other: with L = 60 they
        // stand at 5, 31 and 57 on the left, 14 and 40 on the right.
        for (float z = 5.f + (side > 0.f ? 9.f : 0.f); z < L; z += 26.f) {
            // The centre is half the height above the paving, 0.14 + 0.35 = 0.49; the bench legs
            // and bins are set on the same level.
            walks.push_back(segs(ws::cylinder(0.26f, 0.7f, {kerbSide, 0.49f, z}, hydrant), 8));
            walks.push_back(segs(ws::sphere(0.28f, {kerbSide, 0.86f, z}, hydrant), 8));
            walks.push_back(segs(ws::cylinder(0.12f, 0.42f, {kerbSide, 0.6f, z}, hydrant, {0.f, 0.f, 90.f}), 6));
        }
        for (float z = 12.f + (side > 0.f ? 6.f : 0.f); z < L; z += 30.f) {
            walks.push_back(ws::box({0.5f, 0.08f, 1.8f}, {wallSide, 0.6f, z}, wood));
            // Moved by `side` towards the building, so the bench faces the road on both pavements.
            walks.push_back(ws::box({0.08f, 0.5f, 1.8f}, {wallSide + side * 0.24f, 0.9f, z}, wood));
            for (float e : {-0.75f, 0.75f})
                walks.push_back(ws::box({0.45f, 0.46f, 0.08f}, {wallSide, 0.37f, z + e}, iron));
            walks.push_back(segs(ws::cylinder(0.55f, 0.9f, {wallSide, 0.59f, z + 2.2f}, bin), 8));
            walks.push_back(segs(ws::cylinder(0.6f, 0.08f, {wallSide, 1.06f, z + 2.2f}, iron), 8));
        }
        for (float z = 20.f; z < L; z += 34.f)
            road.push_back(segs(ws::cylinder(0.8f, 0.02f, {side * 1.8f, 0.004f, z}, iron), 10));
    }
    // Pieces for either list must be pushed before this point, since the lists are moved away
    // here. Hydrants, benches and bins are part of the pavement mesh, so the shadow setting covers
    // them too.
    model(scene, ground, "Road", std::move(road)).castShadows = false;
    model(scene, ground, "Pavements", std::move(walks)).castShadows = false;

    // Building fronts on both sides, of a few kinds and heights, from before the block's
    // start to past its end so no gap shows along the street; a row across each end closes it.
    std::vector<Shape> fronts;
    for (float side : {-1.f, 1.f}) {
        // Buildings follow one another until the row passes L + 15; the last may stick out beyond
        // that by less than its own width.
        float z = -15.f;
        while (z < L + 15.f) {
            const float width = 10.f + 6.f * d.next();
            const int kind = d.pick(5);
            // Ranges in metres: townhouses 9 to 12, offices 18 to 26, the others 10 to 18.
            const float height =
                kind == 3 ? 9.f + 3.f * d.next() : (kind == 2 ? 18.f + 8.f * d.next() : 10.f + 8.f * d.next());
            building(fronts, {side * kFace, side, z, width, height, kind}, d);
            z += width;
        }
        ws::GameObject& wall =
            scene.createObject(side < 0.f ? "Street Buildings Left" : "Street Buildings Right", &block);
        auto& box = wall.addComponent<ws::BoxCollider>();
        // One box for the whole side, covering the buildings' 12 m depth. Its 30 m clears the
        // tallest case, a 26 m office whose rooftop cylinder ends at 28.8.
        box.size = {12.f, 30.f, L + 30.f};
        box.center = {side * (kFace + 6.f), 15.f, L * 0.5f};
    }
    for (float end : {-1.f, 1.f}) {
        const float face = end < 0.f ? -15.f : L + 15.f;
        std::vector<Shape> row;
        // Starts behind the left-hand buildings, at -24, and goes on past 24, so the corners are
        // closed as well.
        float x = -kFace - 12.f;
        while (x < kFace + 12.f) {
            const float width = 10.f + 5.f * d.next();
            const int kind = d.pick(5);
            // Here z0 carries the position across the street, and `out` is -end because the later
            // turn maps local x to -z: the near row's +1 ends up pointing to -z, away from the
            // block.
            building(row, {0.f, -end, x, width, 12.f + 10.f * d.next(), kind}, d);
            x += width;
        }
        // The row is laid out with its fronts along z at x = 0: a quarter turn lays it across the
        // street, facing back along it.
        ws::MeshRenderer& r = model(scene, block, end < 0.f ? "Street End Near" : "Street End Far", std::move(row));
        // Local z becomes x, so the row keeps its places across the street, and the faces at local
        // x = 0 land on z = `face` once the position is set.
        r.gameObject().transform().setLocalEulerAngles({0.f, 90.f, 0.f});
        r.gameObject().transform().setLocalPosition({0.f, 0.f, face});
        ws::GameObject& stop = scene.createObject(end < 0.f ? "Street End Wall Near" : "Street End Wall Far", &block);
        auto& box = stop.addComponent<ws::BoxCollider>();
        box.size = {2.f * kFace + 24.f, 30.f, 12.f};
        // Reaches 12 m outward from the row's face, so the near box covers z = -27 to -15 and
        // meets the side boxes where they begin.
        box.center = {0.f, 15.f, face + end * 6.f};
    }
    // Both sides share this one mesh; the "Street Buildings" objects above are given only their
    // colliders.
    model(scene, block, "Street Fronts", std::move(fronts));
}

}  // namespace street
