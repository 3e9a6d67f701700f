// The city's small props: trees, fences, lights and poles, barrels, crates, bus stops,
// café parasols, gas mains and garden walls. Each is one object with one renderer so the
// wrecking can push it over on its own.
#include "content/CityProps.h"

#include <algorithm>
#include <cmath>

#include "content/CityPropParts.h"
#include "platform/physics/scene/Collider.h"

namespace city {
using namespace parts;
using ws::Shape;
using ws::Vec3;
using ws::Vec4;

namespace {

ws::BoxCollider& boxOf(ws::GameObject& o, const Vec3& size) {
    auto& box = o.addComponent<ws::BoxCollider>();
    box.size = size;
    box.center = {0.f, size.y * 0.5f, 0.f};
    return box;
}

}  // namespace

// One factor, k, scales the trunk, branch, crowns, collider height and shadow together, while the
// grate and the collider's radius keep their size. A new part that should grow with the tree must
// have both its size and its offset multiplied by k.
ws::GameObject& makeTree(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int variant) {
    static const Vec4 greens[3] = {{0.31f, 0.5f, 0.2f, 1.f}, {0.36f, 0.56f, 0.24f, 1.f}, {0.27f, 0.44f, 0.22f, 1.f}};
    // Keeps the index inside the three greens: variant -1 builds the same tree as 0, and 7 the
    // same as 2.
    const int v = std::clamp(variant, 0, 2);
    // Gives 0.85, 1.0 and 1.15 for variants 0, 1 and 2.
    const float k = 0.85f + 0.15f * float(v);
    const Vec4 leaf = greens[v], light = {glm::min(Vec3(leaf) * 1.15f, Vec3(1.f)), 1.f};
    const Vec4 bark{0.42f, 0.3f, 0.2f, 1.f}, grate{0.2f, 0.21f, 0.22f, 1.f};
    ws::GameObject& tree = placed(scene, "Tree", at, yawDegrees);
    const float top = 5.6f * k;
    auto& cap = tree.addComponent<ws::CapsuleCollider>();
    // Only the trunk is solid to the sides, so things can pass under the edges of the crown. The
    // height below follows k: 4.76 m for variant 0 and 6.44 m for variant 2.
    cap.radius = 0.3f;
    cap.height = top;
    cap.center = {0.f, top * 0.5f, 0.f};
    model(scene, tree, "Tree Look",
          {ws::box({1.3f, 0.04f, 1.3f}, {0.f, 0.02f, 0.f}, grate),
           segs(ws::cylinder(0.34f * k, 3.f * k, {0.f, 1.5f * k, 0.f}, bark), 6),
           segs(ws::cylinder(0.14f, 1.2f * k, {0.35f * k, 3.f * k, 0.f}, bark, {0.f, 0.f, -35.f}), 5),
           segs(ws::sphere(2.8f * k, {0.f, 4.1f * k, 0.f}, leaf), 7),
           segs(ws::sphere(2.f * k, {0.8f * k, 3.6f * k, 0.4f * k}, light), 6),
           segs(ws::sphere(1.9f * k, {-0.7f * k, 3.8f * k, -0.5f * k}, leaf), 6)});
    // The size is the disc's full width, not its radius, and blobShadow ignores the y value.
    blobShadow(scene, tree, {2.6f * k, 1.f, 2.6f * k});
    return tree;
}

// The fence is centred on its root and reaches L / 2 to each side along x. Lengths under 1 m are
// raised to 1, which also keeps the picket count at three or more.
ws::GameObject& makeWoodFence(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length) {
    const float L = std::max(1.f, length);
    const Vec4 paint{0.88f, 0.84f, 0.74f, 1.f}, post{0.5f, 0.34f, 0.2f, 1.f};
    ws::GameObject& fence = placed(scene, "Wood Fence", at, yawDegrees);
    boxOf(fence, {L, 1.2f, 0.15f});
    // The rails sit at z = -0.05, behind the pickets at z = 0, so the fence has a front towards
    // +z.
    std::vector<Shape> shapes{ws::box({L, 0.08f, 0.05f}, {0.f, 0.35f, -0.05f}, post),
                              ws::box({L, 0.08f, 0.05f}, {0.f, 0.9f, -0.05f}, post)};
    // Rounding the number of bays makes the step divide L evenly, so a post lands on each end. For
    // L = 5 there are 3 bays with a step of 1.67 and posts at -2.5, -0.83, 0.83 and 2.5. The extra
    // 0.01 keeps the last post when the repeated additions drift slightly past the end.
    for (float x = -L * 0.5f; x <= L * 0.5f + 0.01f; x += L / std::max(1.f, std::round(L / 2.f)))
        shapes.push_back(ws::box({0.12f, 1.2f, 0.12f}, {x, 0.6f, -0.04f}, post));
    const int pickets = int(L / 0.3f);
    for (int i = 0; i < pickets; ++i) {
        // The first and last pickets are centred 0.15 m in from the ends and the rest share the
        // space between. For L = 2 there are 6 pickets, 0.34 m apart, from -0.85 to 0.85.
        const float x = -L * 0.5f + 0.15f + float(i) * (L - 0.3f) / float(std::max(1, pickets - 1));
        shapes.push_back(ws::box({0.14f, 1.f, 0.03f}, {x, 0.6f, 0.f}, paint));
        shapes.push_back(wedge({0.14f, 0.12f, 0.03f}, {x, 1.16f, 0.f}, paint, {90.f, 0.f, 0.f}));
    }
    model(scene, fence, "Wood Fence Look", std::move(shapes));
    return fence;
}

ws::GameObject& makeMetalFence(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length) {
    const float L = std::max(1.f, length);
    const Vec4 green{0.16f, 0.3f, 0.24f, 1.f}, gold{0.78f, 0.62f, 0.26f, 1.f};
    ws::GameObject& fence = placed(scene, "Metal Fence", at, yawDegrees);
    boxOf(fence, {L, 1.3f, 0.12f});
    std::vector<Shape> shapes{ws::box({L, 0.06f, 0.06f}, {0.f, 0.15f, 0.f}, green),
                              ws::box({L, 0.06f, 0.06f}, {0.f, 1.12f, 0.f}, green)};
    // This counts the bays, and the loop runs to posts inclusive, so there is one more post than
    // bays: L = 6 gives 2 bays and posts at -3, 0 and 3. For L = 1 the rounding gives 0, and the
    // minimum of 1 prevents a division by zero and leaves a post at each end.
    const int posts = std::max(1, int(std::round(L / 2.5f)));
    for (int i = 0; i <= posts; ++i) {
        const float x = -L * 0.5f + L * float(i) / float(posts);
        shapes.push_back(ws::box({0.1f, 1.3f, 0.1f}, {x, 0.65f, 0.f}, green));
        shapes.push_back(segs(ws::sphere(0.14f, {x, 1.32f, 0.f}, gold), 5));
    }
    const int bars = int(L / 0.22f);
    for (int i = 0; i < bars; ++i) {
        // Bars are spread like the wooden pickets, but with a 0.08 m inset. For L = 2 there are 9
        // bars, 0.23 m apart, from -0.92 to 0.92.
        const float x = -L * 0.5f + 0.08f + float(i) * (L - 0.16f) / float(std::max(1, bars - 1));
        shapes.push_back(ws::box({0.035f, 1.1f, 0.035f}, {x, 0.7f, 0.f}, green));
    }
    model(scene, fence, "Metal Fence Look", std::move(shapes));
    return fence;
}

ws::GameObject& makeStreetLight(ws::Scene& scene, const ws::Vec3& at, float yawDegrees) {
    ws::GameObject& pole = placed(scene, "Street Light", at, yawDegrees);
    auto& cap = pole.addComponent<ws::CapsuleCollider>();
    // The capsule follows the pole alone; the arms and lamp heads reach out beyond it and have no
    // collider.
    cap.radius = 0.16f;
    cap.height = 7.f;
    cap.center = {0.f, 3.5f, 0.f};
    const Vec4 paint{0.2f, 0.24f, 0.26f, 1.f};
    std::vector<Shape> shapes{segs(ws::cylinder(0.38f, 0.8f, {0.f, 0.4f, 0.f}, paint), 8),
                              segs(ws::cylinder(0.2f, 6.4f, {0.f, 3.6f, 0.f}, paint), 7),
                              segs(ws::sphere(0.26f, {0.f, 6.85f, 0.f}, paint), 6)};
    for (float side : {-1.f, 1.f}) {
        // The tilt changes sign with the side, so both arms rise outwards and mirror each other.
        // The outer end climbs about 0.1 m, from 6.6 to 6.7, where it meets the lamp head centred
        // at 6.72.
        shapes.push_back(ws::box({1.4f, 0.1f, 0.1f}, {side * 0.7f, 6.6f, 0.f}, paint, {0.f, 0.f, side * 8.f}));
        shapes.push_back(ws::box({0.7f, 0.16f, 0.36f}, {side * 1.35f, 6.72f, 0.f}, paint));
        // The lit panel is centred lower than its housing, whose underside is at 6.64, so most of
        // its thickness shows below.
        shapes.push_back(ws::box({0.56f, 0.05f, 0.28f}, {side * 1.35f, 6.62f, 0.f}, kLamp));
    }
    // A painted band at eye height, the city's colour.
    shapes.push_back(segs(ws::cylinder(0.22f, 0.3f, {0.f, 2.2f, 0.f}, {0.82f, 0.55f, 0.16f, 1.f}), 7));
    model(scene, pole, "Street Light Look", std::move(shapes));
    blobShadow(scene, pole, {0.9f, 1.f, 0.9f});
    return pole;
}

ws::GameObject& makeElectricityPole(ws::Scene& scene, const ws::Vec3& at, float yawDegrees) {
    ws::GameObject& pole = placed(scene, "Electricity Pole", at, yawDegrees);
    auto& cap = pole.addComponent<ws::CapsuleCollider>();
    cap.radius = 0.2f;
    cap.height = 8.f;
    cap.center = {0.f, 4.f, 0.f};
    const Vec4 timber{0.45f, 0.32f, 0.22f, 1.f}, porcelain{0.9f, 0.92f, 0.88f, 1.f};
    std::vector<Shape> shapes{segs(ws::cylinder(0.3f, 8.f, {0.f, 4.f, 0.f}, timber), 6),
                              ws::box({2.4f, 0.16f, 0.16f}, {0.f, 7.3f, 0.f}, timber),
                              ws::box({1.2f, 0.08f, 0.08f}, {0.f, 6.8f, 0.f}, timber, {0.f, 0.f, 0.f}),
                              segs(ws::cylinder(0.5f, 0.7f, {0.f, 6.2f, 0.2f}, {0.5f, 0.52f, 0.5f, 1.f}), 8)};
    // The insulators start at 7.37, one centimetre inside the crossarm whose top is at 7.38, so no
    // gap shows. Raising the arm means raising these as well.
    for (float x : {-1.05f, -0.4f, 0.4f, 1.05f})
        shapes.push_back(segs(ws::cylinder(0.1f, 0.22f, {x, 7.48f, 0.f}, porcelain), 5));
    model(scene, pole, "Electricity Pole Look", std::move(shapes));
    return pole;
}

ws::GameObject& makeBarrel(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int tint) {
    static const Vec4 paints[3] = {{0.78f, 0.2f, 0.14f, 1.f}, {0.2f, 0.38f, 0.66f, 1.f}, {0.92f, 0.7f, 0.16f, 1.f}};
    // The ribs are the chosen paint at 70% brightness, so a new paint brings its own matching
    // shade. The tint is clamped to the three entries.
    const Vec4 paint = paints[std::clamp(tint, 0, 2)], rib = {glm::vec3(paint) * 0.7f, 1.f};
    ws::GameObject& barrel = placed(scene, "Barrel", at, yawDegrees);
    // The collider is square while the drum is round: its corners reach about 0.42 m from the axis
    // against the drum's 0.3 m, and its flat sides keep it from rolling like a cylinder.
    boxOf(barrel, {0.6f, 0.9f, 0.6f});
    model(scene, barrel, "Barrel Look",
          {segs(ws::cylinder(0.6f, 0.9f, {0.f, 0.45f, 0.f}, paint), 9),
           segs(ws::cylinder(0.62f, 0.05f, {0.f, 0.3f, 0.f}, rib), 9),
           segs(ws::cylinder(0.62f, 0.05f, {0.f, 0.6f, 0.f}, rib), 9),
           segs(ws::cylinder(0.5f, 0.02f, {0.f, 0.9f, 0.f}, rib), 9),
           ws::box({0.3f, 0.2f, 0.02f}, {0.f, 0.45f, 0.3f}, {0.95f, 0.92f, 0.85f, 1.f}),  // a warning label
           segs(ws::cylinder(0.08f, 0.04f, {0.14f, 0.91f, 0.f}, rib), 5)});
    return barrel;
}

ws::GameObject& makeBox(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float size) {
    const float s = std::clamp(size, 0.6f, 1.4f);
    const Vec4 plank{0.74f, 0.56f, 0.34f, 1.f}, frame{0.52f, 0.36f, 0.2f, 1.f};
    ws::GameObject& crate = placed(scene, "Box", at, yawDegrees);
    boxOf(crate, Vec3(s));
    // The core is 2 cm smaller than the crate, so each of its faces lies 1 cm inside the collider
    // and behind the frame strips.
    std::vector<Shape> shapes{ws::box(Vec3(s - 0.02f), {0.f, s * 0.5f, 0.f}, plank)};
    // A frame round each face and a diagonal brace on the sides a player sees.
    for (float side : {-1.f, 1.f}) {
        // Each strip is centred on the face's plane, so half of its 4 cm thickness stands outside
        // the collider.
        shapes.push_back(ws::box({s, 0.08f, 0.04f}, {0.f, 0.04f, side * s * 0.5f}, frame));
        shapes.push_back(ws::box({s, 0.08f, 0.04f}, {0.f, s - 0.04f, side * s * 0.5f}, frame));
        shapes.push_back(ws::box({0.04f, 0.08f, s}, {side * s * 0.5f, s - 0.04f, 0.f}, frame));
        shapes.push_back(ws::box({0.04f, 0.08f, s}, {side * s * 0.5f, 0.04f, 0.f}, frame));
        // Turned by 45 degrees, a brace of 1.3 s covers about 0.92 s each way and stays within the
        // face. The 0.51 offset puts its surface slightly in front of the frame, at 0.525 against
        // 0.52 for s = 1, so the two surfaces do not coincide where they cross.
        shapes.push_back(ws::box({s * 1.3f, 0.08f, 0.03f}, {0.f, s * 0.5f, side * s * 0.51f}, frame, {0.f, 0.f, 45.f}));
        // The same brace for the faces across x, which is why it turns about x instead of z.
        shapes.push_back(ws::box({0.03f, 0.08f, s * 1.3f}, {side * s * 0.51f, s * 0.5f, 0.f}, frame, {45.f, 0.f, 0.f}));
    }
    model(scene, crate, "Box Look", std::move(shapes));
    return crate;
}

ws::GameObject& makeBusStop(ws::Scene& scene, const ws::Vec3& at, float yawDegrees) {
    const Vec4 frame{0.24f, 0.28f, 0.32f, 1.f}, glass{0.55f, 0.7f, 0.78f, 1.f}, roof{0.85f, 0.86f, 0.84f, 1.f};
    const Vec4 blue{0.16f, 0.36f, 0.7f, 1.f}, white{0.95f, 0.95f, 0.92f, 1.f}, ad{0.95f, 0.62f, 0.2f, 1.f};
    ws::GameObject& stop = placed(scene, "Bus Stop", at, yawDegrees);
    // One solid box covers the whole shelter, including the space under the roof. The sign pole at
    // x = 2.2 stands outside it, since the box ends at 1.8.
    boxOf(stop, {3.6f, 2.7f, 1.6f});
    std::vector<Shape> shapes{
        ws::box({3.7f, 0.12f, 1.7f}, {0.f, 2.56f, 0.f}, roof),
        ws::box({3.7f, 0.16f, 0.06f}, {0.f, 2.5f, 0.84f}, blue),
        ws::box({3.4f, 1.9f, 0.04f}, {0.f, 1.4f, -0.7f}, glass),  // back pane
        ws::box({0.04f, 1.9f, 1.2f}, {-1.72f, 1.4f, -0.1f}, glass),
        ws::box({0.05f, 1.5f, 1.f}, {1.72f, 1.3f, -0.15f}, ad),                            // an advert panel lit orange
        ws::box({2.2f, 0.08f, 0.42f}, {-0.2f, 0.48f, -0.45f}, {0.6f, 0.42f, 0.26f, 1.f}),  // bench
        ws::box({0.06f, 0.44f, 0.3f}, {-1.1f, 0.24f, -0.45f}, frame),
        ws::box({0.06f, 0.44f, 0.3f}, {0.7f, 0.24f, -0.45f}, frame),
    };
    // The four posts end at 2.5, exactly the underside of the roof slab.
    for (float x : {-1.78f, 1.78f})
        for (float z : {-0.74f, 0.74f}) shapes.push_back(ws::box({0.08f, 2.5f, 0.08f}, {x, 1.25f, z}, frame));
    // The stop's sign on its own pole at the kerb end.
    shapes.push_back(segs(ws::cylinder(0.08f, 2.6f, {2.2f, 1.3f, 0.7f}, frame), 5));
    // Turned 90 degrees about x so the disc's flat faces look along z. The white bar below is 1 cm
    // thicker than the disc and shows on both faces.
    shapes.push_back(segs(ws::cylinder(0.6f, 0.06f, {2.2f, 2.5f, 0.7f}, blue, {90.f, 0.f, 0.f}), 10));
    shapes.push_back(ws::box({0.3f, 0.08f, 0.07f}, {2.2f, 2.5f, 0.7f}, white));
    model(scene, stop, "Bus Stop Look", std::move(shapes));
    return stop;
}

ws::GameObject& makeUmbrella(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, int tint) {
    static const Vec4 cloths[4] = {
        {0.86f, 0.22f, 0.18f, 1.f}, {0.2f, 0.52f, 0.36f, 1.f}, {0.96f, 0.72f, 0.2f, 1.f}, {0.22f, 0.44f, 0.72f, 1.f}};
    const Vec4 cloth = cloths[std::clamp(tint, 0, 3)], white{0.96f, 0.95f, 0.9f, 1.f};
    const Vec4 metal{0.3f, 0.3f, 0.3f, 1.f}, chair{0.62f, 0.44f, 0.28f, 1.f};
    ws::GameObject& umbrella = placed(scene, "Umbrella", at, yawDegrees);
    // The box runs from the ground to the top at the canopy's full width, so the table, chairs and
    // the space between them are all inside it.
    boxOf(umbrella, {2.6f, 2.5f, 2.6f});
    std::vector<Shape> shapes{
        segs(ws::cylinder(0.06f, 2.4f, {0.f, 1.2f, 0.f}, metal), 5),
        segs(ws::cone(2.6f, 0.6f, {0.f, 2.2f, 0.f}, cloth), 8),
        segs(ws::cylinder(2.6f, 0.14f, {0.f, 1.87f, 0.f}, white), 8),  // the valance
        segs(ws::sphere(0.1f, {0.f, 2.52f, 0.f}, white), 4),
        segs(ws::cylinder(0.8f, 0.05f, {0.f, 0.74f, 0.f}, white), 10),  // table
        segs(ws::cylinder(0.4f, 0.04f, {0.f, 0.02f, 0.f}, metal), 8),
    };
    for (float side : {-1.f, 1.f}) {
        const float x = side * 0.75f;
        shapes.push_back(ws::box({0.42f, 0.05f, 0.42f}, {x, 0.45f, 0.f}, chair));
        // Adding side * 0.2 moves each back away from the table, to x = -0.95 and 0.95, so the
        // chairs face each other across it.
        shapes.push_back(ws::box({0.05f, 0.45f, 0.42f}, {x + side * 0.2f, 0.7f, 0.f}, chair));
        for (float dz : {-0.18f, 0.18f}) shapes.push_back(ws::box({0.04f, 0.45f, 0.04f}, {x, 0.22f, dz}, metal));
    }
    model(scene, umbrella, "Umbrella Look", std::move(shapes));
    blobShadow(scene, umbrella, {2.2f, 1.f, 2.2f});
    return umbrella;
}

ws::GameObject& makeGasPipe(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length) {
    const float L = std::max(2.f, length);
    const Vec4 yellow{0.95f, 0.76f, 0.16f, 1.f}, dark{0.62f, 0.46f, 0.1f, 1.f}, red{0.8f, 0.16f, 0.12f, 1.f};
    ws::GameObject& pipe = placed(scene, "Gas Pipe", at, yawDegrees);
    boxOf(pipe, {L, 1.35f, 0.6f});
    // The cylinder is turned 90 degrees about z to lie along x. Its underside is at 0.47, which
    // sinks it 3 cm into the saddles, whose tops are at 0.5.
    std::vector<Shape> shapes{segs(ws::cylinder(0.5f, L, {0.f, 0.72f, 0.f}, yellow, {0.f, 0.f, 90.f}), 8)};
    // At least two saddles, so the division by saddles - 1 below cannot be by zero. L = 2 would
    // otherwise give one; L = 10 gives four.
    const int saddles = std::max(2, int(L / 3.f) + 1);
    for (int i = 0; i < saddles; ++i) {
        // The end saddles are centred 0.4 m in from the pipe's ends. For L = 10 they stand at
        // -4.6, -1.53, 1.53 and 4.6.
        const float x = -L * 0.5f + 0.4f + (L - 0.8f) * float(i) / float(saddles - 1);
        shapes.push_back(ws::box({0.35f, 0.5f, 0.6f}, {x, 0.25f, 0.f}, kConcrete));
        // The flange sits 0.3 m beyond its saddle, so the last one is centred 0.1 m short of the
        // pipe's end. A larger offset than about 0.36 would push it past the end.
        shapes.push_back(segs(ws::cylinder(0.62f, 0.08f, {x + 0.3f, 0.72f, 0.f}, dark, {0.f, 0.f, 90.f}), 8));
    }
    // A valve standing up from the middle, its red wheel on top.
    shapes.push_back(segs(ws::cylinder(0.16f, 0.4f, {0.f, 1.1f, 0.f}, dark), 6));
    // The wheel's top comes to 1.345, just under the collider's 1.35.
    shapes.push_back(segs(ws::cylinder(0.4f, 0.05f, {0.f, 1.32f, 0.f}, red), 8));
    model(scene, pipe, "Gas Pipe Look", std::move(shapes));
    return pipe;
}

ws::GameObject& makeGardenWall(ws::Scene& scene, const ws::Vec3& at, float yawDegrees, float length) {
    const float L = std::max(1.f, length);
    const Vec4 stone{0.62f, 0.58f, 0.52f, 1.f}, cap{0.8f, 0.77f, 0.7f, 1.f};
    ws::GameObject& wall = placed(scene, "Wall", at, yawDegrees);
    boxOf(wall, {L, 1.4f, 0.5f});
    // The seed comes from the length alone, so a wall gets the same shades at every build, and two
    // walls of equal length look alike: L = 4 seeds with 403. Each stone draws once, so changing
    // the order or number of stones shifts the shades of those after it.
    Dice d{unsigned(L * 100.f) + 3u};
    // The body ends at 1.26, where the coping begins, and the coping reaches the collider's 1.4.
    // The stones stand out to z = 0.26, past the body's 0.23 but still under the coping's 0.28.
    std::vector<Shape> shapes{ws::box({L, 1.26f, 0.46f}, {0.f, 0.63f, 0.f}, stone),
                              ws::box({L + 0.06f, 0.14f, 0.56f}, {0.f, 1.33f, 0.f}, cap)};
    // Stones standing a little proud in staggered courses, each its own shade.
    for (int row = 0; row < 3; ++row)
        for (float x = -L * 0.5f + 0.3f + 0.3f * float(row % 2); x < L * 0.5f - 0.3f; x += 0.75f)
            for (float side : {-1.f, 1.f})
                shapes.push_back(ws::box({0.6f, 0.32f, 0.04f}, {x, 0.22f + 0.4f * float(row), side * 0.24f},
                                         jitter({0.58f, 0.54f, 0.48f, 1.f}, d)));
    model(scene, wall, "Wall Stones", std::move(shapes));
    return wall;
}

}  // namespace city
