// The hunting ground's scenery: woods, bushes, cliffs, the cabin and the hunter's stand,
// fences and logs, the far tree line, the two rock sets, and the three environments'
// materials for them.
#include <cmath>
#include <string>

#include "content/HuntingScene.h"
#include "content/SceneLayers.h"
#include "hunting/Game_Controller.h"
#include "platform/core/Scene.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/physics/TerrainData.h"
#include "platform/physics/scene/Collider.h"

namespace {
using hunting_scene::groundHeight;
using hunting_scene::Plant;
using ws::Shape;
using ws::Vec3;
using ws::Vec4;

// Sets just the name and colour; whatever else the material holds stays at its default until the
// caller changes it, as shadows() does with the transparency.
ws::Material tint(const char* name, const Vec4& colour) {
    ws::Material m;
    m.name = name;
    m.color = colour;
    return m;
}

// Scales red, green and blue and leaves alpha alone. Factors above 1 brighten and nothing is
// clamped: kRock at 1.1 goes from 0.48 to 0.528, and a much paler colour could pass 1.
Vec4 shade(const Vec4& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// The shapes are coloured for the Forest; the other environments' materials multiply them
// into snow-dusted or sun-bleached versions.
const Vec4 kBark{0.38f, 0.26f, 0.16f, 1.f};
// The two pine tones are dealt out by the parity of a tree's variant, so neighbouring conifers
// don't all look alike.
const Vec4 kPineDark{0.18f, 0.31f, 0.18f, 1.f};
const Vec4 kPine{0.24f, 0.42f, 0.23f, 1.f};
const Vec4 kLeaf{0.31f, 0.5f, 0.2f, 1.f};
const Vec4 kLeafLight{0.37f, 0.57f, 0.24f, 1.f};
const Vec4 kBush{0.36f, 0.54f, 0.24f, 1.f};
const Vec4 kRock{0.48f, 0.48f, 0.45f, 1.f};
const Vec4 kPlank{0.52f, 0.35f, 0.2f, 1.f};
const Vec4 kRoof{0.36f, 0.22f, 0.15f, 1.f};
const Vec4 kPost{0.45f, 0.32f, 0.2f, 1.f};
const Vec4 kCap{0.95f, 0.97f, 1.f, 1.f};  // tops that take the environment's cover

/// Trees farther than this from the rise are drawn as single shapes.
constexpr float kFarTrees = 150.f;

/// A renderer on a new object at `at`.
ws::MeshRenderer& model(ws::Scene& s, ws::GameObject* parent, const std::string& name, const Vec3& at,
                        std::vector<Shape> shapes, bool shadows = true) {
    // `at` is a position on the ground, not an offset from the parent: addWoods gives a group and
    // its models the same one. The shapes are then measured from `at`, so callers subtract it from
    // any ground position they turn into a shape offset. Only the position is set here; a model
    // that must be turned gets its angles from the caller afterwards.
    ws::GameObject& o = s.createObject(name, parent);
    o.transform().setPosition(at);
    auto& r = o.addComponent<ws::MeshRenderer>();
    // The list is moved in, so a caller that passed its vector with std::move must not read it
    // again.
    r.setShapes(std::move(shapes));
    r.castShadows = shadows;
    return r;
}

/// Something solid the shots stop at and the animals go round.
void solid(ws::GameObject& o, const Vec3& size, const Vec3& centre) {
    // The tag and the layer go together with the collider; addWoods sets the same pair by hand for
    // its trunks because they need capsules instead of boxes. Change them in both places.
    o.setTag("scene");
    o.setLayer(SceneLayers::kGround);
    // Size and centre are measured from the object's own position. Most callers put the centre
    // above zero, since their objects sit at ground level and the box has to rise from there.
    auto& box = o.addComponent<ws::BoxCollider>();
    box.size = size;
    box.center = centre;
}

/// A soft dark patch on the ground under a tree, rock or building (they cast no real shadow).
Shape groundShadow(const Vec3& at, float radius) {
    // The disc is tilted to lie along the slope. The two angles come from the ground's normal,
    // turned from radians into degrees: level ground (0, 1, 0) gives 0 and 0, while a normal of
    // (0, 0.995, 0.1) gives a pitch of about 5.7 degrees and no roll. `at` must be a real ground
    // position, or the slope is read from the wrong place.
    const glm::vec3 n = hunting_scene::terrainData()->normalAt(at.x, at.z);
    const float pitch = std::atan2(n.z, n.y) * 57.29578f, roll = -std::atan2(n.x, n.y) * 57.29578f;
    // Raised 0.08 so the disc isn't buried in the ground it lies on. It is plain white because the
    // darkness comes from the material in shadows(). The cylinder takes a diameter, hence the
    // doubled radius.
    Shape s = ws::cylinder(radius * 2.f, 0.02f, at + Vec3(0.f, 0.08f, 0.f), {1.f, 1.f, 1.f, 1.f}, {pitch, 0.f, roll});
    s.segments = 9;
    return s;
}

// Puts a group of discs into one model, so they share a single see-through material. The discs
// themselves cast no shadows.
ws::MeshRenderer& shadows(ws::Scene& s, ws::GameObject* parent, const Vec3& at, std::vector<Shape> discs) {
    ws::MeshRenderer& r = model(s, parent, "Shadows", at, std::move(discs), false);
    r.material = tint("GroundShadow", {0.f, 0.02f, 0.f, 0.32f});
    // Goes with the alpha of 0.32 above, which is meant to let the ground show through the patch.
    r.material.transparent = true;
    return r;
}

// Takes the shape by value and hands it back, so the segment count can be set inside a push_back
// or an initialiser list. Low counts keep the many trees cheap.
Shape seg(Shape s, int segments) {
    s.segments = segments;
    return s;
}

/// A conifer of 3 stacked cones on a trunk (`k` its size factor), offset to `at`.
void conifer(std::vector<Shape>& body, std::vector<Shape>& caps, const Vec3& at, float k, int variant) {
    // The trunk is 2.2k tall and centred at 1.1k, so its foot is exactly at `at`.
    body.push_back(seg(ws::cylinder(0.38f * k, 2.2f * k, at + Vec3(0, 1.1f * k, 0), kBark), 6));
    // An odd variant swaps the tones of the two lower tiers; the top tier is kPine either way.
    const Vec4 tiers[3] = {variant % 2 ? kPine : kPineDark, variant % 2 ? kPineDark : kPine, kPine};
    // The tiers are 2.8k, 2.4k and 2.1k tall but stand just 1.3k and 1.2k apart, so they overlap
    // and no gap shows between them. Keep the spacing smaller than the heights when changing
    // either.
    body.push_back(seg(ws::cone(3.4f * k, 2.8f * k, at + Vec3(0, 2.8f * k, 0), tiers[0]), 7));
    body.push_back(seg(ws::cone(2.6f * k, 2.4f * k, at + Vec3(0, 4.1f * k, 0), tiers[1]), 7));
    body.push_back(seg(ws::cone(1.8f * k, 2.1f * k, at + Vec3(0, 5.3f * k, 0), tiers[2]), 7));
    // The caps go in a list of their own because they are drawn with the cover material, while the
    // body takes the tree material. One model has one material here, so the two can't be mixed.
    caps.push_back(seg(ws::cone(1.05f * k, 1.0f * k, at + Vec3(0, 5.95f * k, 0), kCap), 7));
    caps.push_back(seg(ws::cone(2.0f * k, 0.5f * k, at + Vec3(0, 4.95f * k, 0), kCap), 7));
}

/// A far conifer: one cone and its cap; the stacked tiers would not show past the haze.
void farConifer(std::vector<Shape>& body, std::vector<Shape>& caps, const Vec3& at, float k, int variant) {
    // A single cone about as wide and tall as the stacked tree, with the tone again picked by the
    // variant's parity, so the change at the far limit alters the detail more than the outline.
    body.push_back(seg(ws::cone(3.2f * k, 7.2f * k, at + Vec3(0, 3.4f * k, 0), variant % 2 ? kPine : kPineDark), 6));
    caps.push_back(seg(ws::cone(1.3f * k, 2.f * k, at + Vec3(0, 6.f * k, 0), kCap), 6));
}

/// A broadleaf tree: 2 or 3 merged round crowns on a trunk.
void broadleaf(std::vector<Shape>& body, std::vector<Shape>& caps, const Vec3& at, float k, float yaw) {
    body.push_back(seg(ws::cylinder(0.45f * k, 2.6f * k, at + Vec3(0, 1.3f * k, 0), kBark), 6));
    // Yaw is in degrees; 0.01745 turns it into radians. It decides which way the second crown
    // leans out, which is what makes one tree differ from the next.
    const float c = std::cos(yaw * 0.01745f), s = std::sin(yaw * 0.01745f);
    const Vec3 side(c * 0.9f * k, 0.f, s * 0.9f * k);
    body.push_back(seg(ws::ellipsoid(Vec3(3.4f, 2.8f, 3.4f) * k, at + Vec3(0, 3.6f * k, 0), kLeaf), 7));
    body.push_back(seg(ws::ellipsoid(Vec3(2.4f, 2.1f, 2.4f) * k, at + side + Vec3(0, 4.3f * k, 0), kLeafLight), 7));
    // Trees above normal size get a third crown opposite the second. The lone oak, with a scale of
    // 1.7, has three; a tree of scale 0.9 has two.
    if (k > 1.f)
        body.push_back(seg(ws::ellipsoid(Vec3(2.2f, 1.9f, 2.2f) * k, at - side + Vec3(0, 3.4f * k, 0), kLeaf), 7));
    // Sits on the raised side crown, not the middle one: that crown is centred at 4.3k and is 2.1k
    // tall, so its top is near 5.35k, and the flat cap at 5.2k just covers it.
    caps.push_back(seg(ws::ellipsoid(Vec3(1.6f, 0.5f, 1.6f) * k, at + side + Vec3(0, 5.2f * k, 0), kCap), 7));
}

// Unlike the trees, a bush has no cap list, so it takes none of the environment's cover material.
void bush(std::vector<Shape>& body, const Vec3& at, float k, float yaw) {
    const float c = std::cos(yaw * 0.01745f), s = std::sin(yaw * 0.01745f);
    // Centred at 0.45k with a half height of 0.6k, so the lowest 0.15k is below ground and the
    // bush shows no gap on a slope.
    body.push_back(seg(ws::ellipsoid(Vec3(1.9f, 1.2f, 1.7f) * k, at + Vec3(0, 0.45f * k, 0), kBush), 7));
    // A smaller, slightly lighter tuft 0.7k out in the direction of the yaw, which keeps the bush
    // from being a plain ball.
    body.push_back(seg(
        ws::ellipsoid(Vec3(1.2f, 0.9f, 1.2f) * k, at + Vec3(c * 0.7f * k, 0.4f * k, s * 0.7f * k), shade(kBush, 1.08f)),
        6));
}

/// The woods and bushes, one model per clump of neighbours (fewer, larger draws), trunks
/// solid so the animals walk round them.
void addWoods(ws::Scene& s, Game_Controller& env) {
    ws::GameObject& woods = s.createObject("Woods");
    // A reference to the fixed list that plants() keeps, not a copy. The cells store pointers into
    // it, so it must not become a temporary copy.
    const std::vector<Plant>& plants = hunting_scene::plants();
    // Neighbours within one 50 m cell of the ground share a model.
    struct Cell {
        // Four lists because they end up as separate models: trees and bushes are registered in
        // different lists of the controller, caps take the cover material and discs the shadow
        // material.
        std::vector<Shape> trees, caps, bushes, discs;
        std::vector<const Plant*> trunks;
        // The first plant that falls in the cell gives the origin; all shape offsets in the cell
        // are measured from it.
        Vec3 origin{0.f};
        bool used = false;
    };
    // 8 cells of 50 m span 400 m, from -200 to 200 on both axes. The 200 and the 50 below must
    // change together with this count.
    constexpr int kCells = 8;
    std::vector<Cell> cells(kCells * kCells);
    for (const Plant& p : plants) {
        // A plant at x = -78 gives (-78 + 200) / 50 = 2.44 and so column 2. One outside the 400 m
        // lands in the edge cell instead of reading past the array.
        const int cx = std::clamp(int((p.at.x + 200.f) / 50.f), 0, kCells - 1);
        const int cz = std::clamp(int((p.at.z + 200.f) / 50.f), 0, kCells - 1);
        Cell& c = cells[size_t(cz * kCells + cx)];
        // Must come before the flag is set, or the origin would stay at zero.
        if (!c.used) c.origin = p.at;
        c.used = true;
        const Vec3 at = p.at - c.origin;
        // The triangles go to what is near: past the middle distance a tree is one shape.
        const Vec3 eye = hunting_scene::playerStarts()[0];
        // Measured on the ground plane from the first start at (0, -120). A tree at (8, 24) is
        // about 144 m away and gets its full shape; one at (-22, 42) is about 163 m away and is
        // drawn simply.
        const bool far = std::hypot(p.at.x - eye.x, p.at.z - eye.z) > kFarTrees;
        // The random yaw, cut to a whole number, serves as the variant, so its parity chooses the
        // tones. A far broadleaf tree becomes one ellipsoid without a cap, while bushes have the
        // same shape at any distance.
        if (p.kind == Plant::Conifer && far)
            farConifer(c.trees, c.caps, at, p.scale, int(p.yaw));
        else if (p.kind == Plant::Conifer)
            conifer(c.trees, c.caps, at, p.scale, int(p.yaw));
        else if (p.kind == Plant::Broadleaf && far)
            c.trees.push_back(
                seg(ws::ellipsoid(Vec3(3.6f, 3.4f, 3.6f) * p.scale, at + Vec3(0, 3.f * p.scale, 0), kLeaf), 6));
        else if (p.kind == Plant::Broadleaf)
            broadleaf(c.trees, c.caps, at, p.scale, p.yaw);
        else
            bush(c.bushes, at, p.scale, p.yaw);
        // Blob shadows anchor what is near; far off the haze would swallow them anyway.
        if (!far) {
            c.discs.push_back(groundShadow(p.at, p.kind == Plant::Bush ? 1.2f * p.scale : 1.9f * p.scale));
            // groundShadow needs the true ground position to read the slope, so the disc comes
            // back with that position as its offset. Taking the origin off makes it relative to
            // the cell, where shadows() places the model.
            c.discs.back().offset -= c.origin;
        }
        // Bushes are left out, so they get no collider. Far trees do get one, though they are
        // drawn as a single shape.
        if (p.kind != Plant::Bush) c.trunks.push_back(&p);
    }
    // Counts used cells only, so the names run on from "Wood 1" without gaps.
    int n = 0;
    for (Cell& c : cells) {
        if (!c.used) continue;
        const std::string name = "Wood " + std::to_string(++n);
        ws::GameObject& group = s.createObject(name, &woods);
        group.transform().setPosition(c.origin);
        if (!c.trees.empty()) {
            // The shape lists are moved out of the cell, which is fine because each cell is
            // visited once and the emptiness check comes first.
            ws::MeshRenderer& trees = model(s, &group, "Trees", c.origin, std::move(c.trees), false);
            trees.material = env.TreeForest;
            // Starts with the Forest material and is listed with the controller, so the
            // environment can find the mesh and give it another one. A tree model left off the
            // list would keep its Forest look.
            env.TreeMesh.emplace_back(&trees);
            ws::MeshRenderer& caps = model(s, &group, "Tree Tops", c.origin, std::move(c.caps), false);
            caps.material = env.ForestTexFased;
            env.TexFasedMesh.emplace_back(&caps);
        }
        if (!c.bushes.empty()) {
            ws::MeshRenderer& bushes = model(s, &group, "Bushes", c.origin, std::move(c.bushes), false);
            bushes.material = env.TreeForest;
            // Bushes begin with the same material as the trees but are listed apart, so they can
            // be given a different one.
            env.GroundBrushMesh.emplace_back(&bushes);
        }
        // Cells with nothing but far plants have no discs, and no empty shadow model is made for
        // them.
        if (!c.discs.empty()) shadows(s, &group, c.origin, std::move(c.discs));
        for (const Plant* p : c.trunks) {
            ws::GameObject& trunk = s.createObject("Trunk", &group);
            trunk.transform().setPosition(p->at);
            trunk.setTag("scene");
            trunk.setLayer(SceneLayers::kGround);
            // A standing capsule from the ground up to 4 times the scale: its centre is at half
            // its height. For a scale of 1.35 it is 5.4 m tall and 0.405 m in radius, somewhat
            // thicker than the drawn trunk. The crown is not solid.
            auto& cap = trunk.addComponent<ws::CapsuleCollider>();
            cap.radius = 0.3f * p->scale;
            cap.height = 4.f * p->scale;
            cap.center = {0.f, 2.f * p->scale, 0.f};
        }
    }
}

/// The tree line on the far ridge and the hills: single cones, cheap at any distance.
void addFarTrees(ws::Scene& s, Game_Controller& env) {
    ws::GameObject& far = s.createObject("Far Trees");
    // A fixed seed of its own, so the tree line is the same on every run and doesn't shift when
    // the planting of the woods changes.
    uint32_t state = 99u;
    auto next = [&state] {
        // Relies on unsigned arithmetic wrapping at 32 bits. The upper 24 bits divided by 2^24
        // give a value from 0 up to, but not including, 1, and a float holds 24 bits exactly.
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    // Along the crest of the ridge, and up the hills on either side.
    struct Band {
        // The corners of a rectangle on the ground. `trees` counts the places where trees stand
        // together, not the single trees.
        float x0, x1, z0, z1;
        int trees;
    };
    const Band bands[] = {{-190, -120, 70, 160, 26}, {-120, -50, 80, 165, 26}, {-50, 20, 85, 165, 26},
                          {20, 90, 80, 165, 26},     {90, 160, 70, 160, 26},   {-195, -150, -120, 70, 30},
                          {150, 195, -120, 70, 30}};
    for (const Band& band : bands) {
        std::vector<Shape> cones, tops;
        // The middle of the band is the model's origin, and the trees' offsets are taken from it,
        // heights included.
        const float cx = (band.x0 + band.x1) / 2.f, cz = (band.z0 + band.z1) / 2.f;
        const Vec3 origin{cx, groundHeight(cx, cz), cz};
        for (int i = 0; i < band.trees; ++i) {
            // Two or three trees stand together, so the line reads as woods and gaps.
            const float x = band.x0 + next() * (band.x1 - band.x0), z = band.z0 + next() * (band.z1 - band.z0);
            // Gives 1, 2, 3 trees in turn: the 26 places of a ridge band make 51 trees, and the 30
            // of a hill band make 60.
            for (int j = 0; j < 1 + i % 3; ++j) {
                // Moves a tree up to 4.5 m from its place on both axes and gives it a scale from
                // 0.9 to 1.7. The draws come in a fixed order, so one more or one fewer here moves
                // all the trees after it.
                const float tx = x + (next() - 0.5f) * 9.f, tz = z + (next() - 0.5f) * 9.f, k = 0.9f + next() * 0.8f;
                const Vec3 at = Vec3(tx, groundHeight(tx, tz), tz) - origin;
                cones.push_back(
                    seg(ws::cone(3.2f * k, 8.f * k, at + Vec3(0, 3.6f * k, 0), (i + j) % 2 ? kPine : kPineDark), 6));
                // One top for each cone, at the same place and scale. These trees get no colliders
                // and no ground shadows.
                tops.push_back(seg(ws::cone(1.3f * k, 2.2f * k, at + Vec3(0, 6.6f * k, 0), kCap), 6));
            }
        }
        ws::MeshRenderer& line = model(s, &far, "Tree Line", origin, std::move(cones), false);
        line.material = env.TreeForest;
        env.TreeMesh.emplace_back(&line);
        ws::MeshRenderer& caps = model(s, &far, "Tree Line Tops", origin, std::move(tops), false);
        caps.material = env.ForestTexFased;
        env.TexFasedMesh.emplace_back(&caps);
    }
}

/// A rock face: a few tilted blocks with their tops.
void cliff(ws::Scene& s, ws::GameObject& parent, Game_Controller& env, const char* name, const Vec3& foot, float k,
           float yaw) {
    // The height given in `foot` is not used: the ground decides it. The rock is then sunk by 0.6k
    // so that no edge hangs free on a slope; for k = 1.6 that is 0.96 m.
    const Vec3 at{foot.x, groundHeight(foot.x, foot.z) - 0.6f * k, foot.z};
    // The yaw goes into the single blocks, each with its own extra turn and tilt, and the object
    // itself is not turned. Four grey tones that differ slightly keep the blocks apart to the eye.
    ws::MeshRenderer& face = model(
        s, &parent, name, at,
        {ws::box(Vec3(6.f, 4.5f, 4.f) * k, Vec3(0, 2.1f, 0) * k, kRock, {4.f, yaw, -3.f}),
         ws::box(Vec3(4.f, 3.2f, 3.4f) * k, Vec3(3.6f, 1.5f, 0.8f) * k, shade(kRock, 0.93f), {-6.f, yaw + 25.f, 5.f}),
         ws::box(Vec3(3.4f, 2.4f, 3.f) * k, Vec3(-3.8f, 1.1f, -0.5f) * k, shade(kRock, 1.06f), {8.f, yaw - 30.f, 0.f}),
         ws::box(Vec3(2.f, 1.6f, 2.f) * k, Vec3(1.f, 0.6f, 2.6f) * k, shade(kRock, 0.97f), {12.f, yaw + 50.f, 8.f})});
    face.material = env.ForestCliff;
    env.CliffMesh.emplace_back(&face);
    // One box stands in for the four blocks. With k = 1.6 it is 16 m wide and 7.2 m high.
    solid(face.gameObject(), Vec3(10.f, 4.5f, 4.5f) * k, Vec3(0, 2.1f, 0) * k);
    // The two slabs repeat the angles of the first two blocks above, so they lie flat on them.
    // Change a block's tilt and its slab has to follow. The two smaller blocks have no slab.
    ws::MeshRenderer& top =
        model(s, &face.gameObject(), std::string(name) + " Top", at,
              {ws::box(Vec3(5.6f, 0.35f, 3.6f) * k, Vec3(0, 4.4f, 0) * k, kCap, {4.f, yaw, -3.f}),
               ws::box(Vec3(3.6f, 0.3f, 3.f) * k, Vec3(3.6f, 3.1f, 0.8f) * k, kCap, {-6.f, yaw + 25.f, 5.f})},
              false);
    top.material = env.ForestTexFased;
    env.TexFasedMesh.emplace_back(&top);
}

/// The cabin by the pond: log walls, a door and windows, a pitched roof, a chimney; a
/// fence and a water trough beside it.
void addCabin(ws::Scene& s, Game_Controller& env, const ws::Vec2& where, float yaw) {
    // `where` is a point on the ground plane: its y is the scene's z.
    const Vec3 at{where.x, groundHeight(where.x, where.y), where.y};
    ws::GameObject& cabin = s.createObject("Cabin");
    cabin.transform().setPosition(at);
    cabin.transform().setEulerAngles({0.f, yaw, 0.f});
    const Vec4 dark{0.12f, 0.09f, 0.07f, 1.f};
    // Door and front window are on the +z side, centred at 2.52 while the wall ends at 2.5, so
    // they stand out a little and don't share its surface. The wider box at the foot reaches below
    // the ground line and closes the gap on uneven ground.
    std::vector<Shape> walls{ws::box({7.f, 3.f, 5.f}, {0, 1.3f, 0}, kPlank),
                             ws::box({7.3f, 0.3f, 5.3f}, {0, -0.1f, 0}, shade(kPlank, 0.7f)),
                             ws::box({1.1f, 2.f, 0.1f}, {1.5f, 0.9f, 2.52f}, dark),
                             ws::box({1.f, 0.8f, 0.1f}, {-1.6f, 1.6f, 2.52f}, {0.55f, 0.7f, 0.75f, 1.f}),
                             ws::box({0.1f, 0.8f, 1.f}, {3.52f, 1.6f, 0.f}, {0.55f, 0.7f, 0.75f, 1.f}),
                             ws::box({0.7f, 2.2f, 0.7f}, {-2.4f, 4.2f, -1.f}, shade(kRock, 1.1f))};
    // Thin bands at heights 0.3, 1.0, 1.7 and 2.4, standing 2.5 cm out from the walls on all sides
    // so they show as lines.
    for (int log = 0; log < 4; ++log)  // log courses
        walls.push_back(ws::box({7.05f, 0.08f, 5.05f}, {0, 0.3f + 0.7f * float(log), 0}, shade(kPlank, 0.8f)));
    ws::MeshRenderer& w = model(s, &cabin, "Cabin Walls", at, std::move(walls));
    // model() sets a position but no angles, so walls, roof, roof top and fence are each given the
    // cabin's yaw. A new part needs the same line to stay lined up.
    w.transform().setEulerAngles({0.f, yaw, 0.f});
    w.material = env.ForestWallRoof;
    env.WallMesh.emplace_back(&w);
    // Same size and centre as the first wall box. The roof, the chimney and the fence have no
    // collider.
    solid(w.gameObject(), {7.f, 3.f, 5.f}, {0, 1.3f, 0});
    // Two slabs leaning against each other at 35 degrees. The gables are one square beam turned on
    // its edge by 45 degrees: its upper half fills the triangle under the roof, and at 6.8 m it is
    // a little shorter than the 7 m walls.
    ws::MeshRenderer& roof = model(s, &cabin, "Cabin Roof", at,
                                   {ws::box({7.8f, 0.25f, 3.6f}, {0, 3.8f, 1.25f}, kRoof, {35.f, 0, 0}),
                                    ws::box({7.8f, 0.25f, 3.6f}, {0, 3.8f, -1.25f}, shade(kRoof, 0.9f), {-35.f, 0, 0}),
                                    ws::box({6.8f, 2.4f, 2.4f}, {0, 3.f, 0.f}, kPlank, {45.f, 0, 0})});  // the gables
    roof.transform().setEulerAngles({0.f, yaw, 0.f});
    roof.material = env.ForestWallRoof;
    env.WallMesh.emplace_back(&roof);
    // The same pitch as the roof slabs, 0.18 higher and slightly longer, so the cover lies over
    // the roof and past its ends.
    ws::MeshRenderer& snow = model(s, &cabin, "Cabin Roof Top", at,
                                   {ws::box({7.9f, 0.12f, 3.5f}, {0, 3.98f, 1.2f}, kCap, {35.f, 0, 0}),
                                    ws::box({7.9f, 0.12f, 3.5f}, {0, 3.98f, -1.2f}, kCap, {-35.f, 0, 0})},
                                   false);
    snow.transform().setEulerAngles({0.f, yaw, 0.f});
    snow.material = env.ForestTexFased;
    env.TexFasedMesh.emplace_back(&snow);

    // Fence posts and rails, the trough's pipe: the wood and iron bits.
    std::vector<Shape> fence;
    // Posts from x = -4.5 to 4.5 in steps of 1.8; the 9.3 m rails below reach just past the outer
    // ones.
    for (int i = 0; i < 6; ++i)
        fence.push_back(ws::box({0.15f, 1.2f, 0.15f}, {-4.5f + 1.8f * float(i), 0.6f, 5.f}, kPost));
    fence.push_back(ws::box({9.3f, 0.1f, 0.08f}, {0.f, 0.9f, 5.f}, kPost));
    fence.push_back(ws::box({9.3f, 0.1f, 0.08f}, {0.f, 0.45f, 5.f}, shade(kPost, 0.9f)));
    // The trough, on the cabin's +x side, followed by its upright pipe and a spout, which is the
    // same kind of cylinder laid flat by the 90 degree turn.
    fence.push_back(ws::box({2.f, 0.5f, 0.7f}, {5.2f, 0.25f, 1.5f}, shade(kPlank, 0.8f)));
    fence.push_back(seg(ws::cylinder(0.12f, 1.6f, {5.9f, 1.0f, 1.5f}, {0.35f, 0.36f, 0.38f, 1.f}), 6));
    fence.push_back(seg(ws::cylinder(0.1f, 0.6f, {5.6f, 1.75f, 1.5f}, {0.35f, 0.36f, 0.38f, 1.f}, {0, 0, 90.f}), 6));
    ws::MeshRenderer& f = model(s, &cabin, "Fence", at, std::move(fence));
    f.transform().setEulerAngles({0.f, yaw, 0.f});
    f.material = env.ForestPiper;
    // The wooden fence and the iron pipe are one model, so a material swapped in through this list
    // changes both.
    env.PipeMesh.emplace_back(&f);
    shadows(s, &cabin, at, {groundShadow(at, 5.f)});
}

/// The hunter's stand at the edge of the western wood: a platform on four legs, a ladder,
/// a rail and a little roof.
void addStand(ws::Scene& s, Game_Controller& env, const ws::Vec2& where) {
    const Vec3 at{where.x, groundHeight(where.x, where.y), where.y};
    std::vector<Shape> parts;
    // The legs are 4.2 m tall and pass the platform at 3.4 m, so they also hold the corners of the
    // rails.
    for (const float x : {-0.9f, 0.9f})
        for (const float z : {-0.9f, 0.9f}) parts.push_back(ws::box({0.16f, 4.2f, 0.16f}, {x, 2.1f, z}, kPost));
    parts.push_back(ws::box({2.2f, 0.15f, 2.2f}, {0, 3.4f, 0}, kPlank));
    // Rails on three sides; the -z side stays open because the ladder comes up there.
    parts.push_back(ws::box({2.2f, 0.7f, 0.08f}, {0, 3.8f, 1.06f}, shade(kPlank, 0.9f)));
    parts.push_back(ws::box({0.08f, 0.7f, 2.2f}, {1.06f, 3.8f, 0}, shade(kPlank, 0.9f)));
    parts.push_back(ws::box({0.08f, 0.7f, 2.2f}, {-1.06f, 3.8f, 0}, shade(kPlank, 0.9f)));
    parts.push_back(ws::box({2.6f, 0.12f, 2.6f}, {0, 4.6f, 0}, kRoof, {0, 0, 8.f}));
    // Five rungs from 0.5 to 2.9 m, 0.6 m apart, between the two leaning side poles that follow.
    for (int rung = 0; rung < 5; ++rung)
        parts.push_back(ws::box({0.7f, 0.06f, 0.06f}, {0, 0.5f + 0.6f * float(rung), -1.5f}, kPost));
    parts.push_back(ws::box({0.08f, 3.6f, 0.08f}, {0.35f, 1.7f, -1.45f}, kPost, {-8.f, 0, 0}));
    parts.push_back(ws::box({0.08f, 3.6f, 0.08f}, {-0.35f, 1.7f, -1.45f}, kPost, {-8.f, 0, 0}));
    ws::MeshRenderer& stand = model(s, nullptr, "Hunter's Stand", at, std::move(parts));
    stand.transform().setEulerAngles({0.f, 120.f, 0.f});
    stand.material = env.ForestWallRoof;
    env.WallMesh.emplace_back(&stand);
    // The box runs from 3.2 to 4.4 m, the platform and its rails. Legs and ladder are not solid,
    // so the space beneath stays open.
    solid(stand.gameObject(), {2.2f, 1.2f, 2.2f}, {0, 3.8f, 0});
    ws::MeshRenderer& top = model(s, &stand.gameObject(), "Hunter's Stand Top", at,
                                  {ws::box({2.5f, 0.08f, 2.5f}, {0, 4.7f, 0}, kCap, {0, 0, 8.f})}, false);
    // The top needs the stand's angle too, and its shape repeats the roof's 8 degree tilt;
    // otherwise the cover would stick out at the corners.
    top.transform().setEulerAngles({0.f, 120.f, 0.f});
    top.material = env.ForestTexFased;
    env.TexFasedMesh.emplace_back(&top);
    shadows(s, nullptr, at, {groundShadow(at, 1.8f)});
}

/// Fallen logs by the path.
void addLogs(ws::Scene& s, Game_Controller& env) {
    // Lifted by 0.3 m, half the thickness of the larger log, so that it lies on the ground and
    // isn't half sunk in it.
    const Vec3 a{-14.f, groundHeight(-14.f, -86.f) + 0.3f, -86.f};
    ws::MeshRenderer& logs =
        model(s, nullptr, "Fallen Logs", a,
              {seg(ws::cylinder(0.6f, 6.f, {0, 0, 0}, kBark, {0, 20.f, 90.f}), 7),
               seg(ws::cylinder(0.45f, 3.5f, {1.2f, 0.35f, 0.9f}, shade(kBark, 1.1f), {0, -35.f, 90.f}), 7)});
    logs.material = env.ForestPiper;
    env.PipeMesh.emplace_back(&logs);
    // One box for the larger log, slightly shorter than its 6 m. The small log leaning on it has
    // no collider.
    solid(logs.gameObject(), {5.6f, 0.6f, 0.6f}, {0, 0, 0});
}

/// The desert's buttes and mesas on the ridge and the side hills: flat-topped, banded red
/// rock, the silhouettes that say "desert" at a glance.
void addMesas(ws::Scene& s, ws::GameObject& set, const Vec4& stone, const Vec4& band, const Vec4& top) {
    // Width, height and depth in metres; the parts below are fractions of these, so a mesa can be
    // resized in the table alone.
    struct Mesa {
        float x, z, w, h, d, yaw;
    };
    const Mesa mesas[] = {{-95, 70, 26, 14, 16, 10},  {-30, 92, 18, 18, 14, -15},  {45, 78, 30, 12, 18, 20},
                          {110, 40, 20, 16, 14, -30}, {-140, -20, 16, 12, 22, 80}, {150, -80, 18, 14, 20, 60},
                          {-5, 55, 8, 10, 8, 35}};
    for (const Mesa& m : mesas) {
        // Sunk by 1 m so the wide foot has no gap on sloping ground.
        const Vec3 at{m.x, groundHeight(m.x, m.z) - 1.f, m.z};
        // Four layers that overlap slightly: the foot up to 0.3h, the band from 0.275h to 0.725h,
        // the upper block from 0.705h to 1.055h and the cap up to 1.1h. A mesa with h = 14
        // therefore stands 15.4 m above its origin. If one layer is made thinner, check that it
        // still meets its neighbours.
        std::vector<Shape> shapes{
            ws::box({m.w * 1.25f, m.h * 0.3f, m.d * 1.25f}, {0, m.h * 0.15f, 0}, shade(stone, 0.92f),
                    {0, m.yaw + 8.f, 0}),
            ws::box({m.w, m.h * 0.45f, m.d}, {0, m.h * 0.5f, 0}, band, {0, m.yaw, 0}),
            ws::box({m.w * 0.92f, m.h * 0.35f, m.d * 0.9f}, {0, m.h * 0.88f, 0}, stone, {0, m.yaw - 3.f, 0}),
            ws::box({m.w * 0.95f, m.h * 0.06f, m.d * 0.93f}, {0, m.h * 1.07f, 0}, top, {0, m.yaw - 3.f, 0})};
        ws::GameObject& mesa = model(s, &set, "Mesa", at, std::move(shapes)).gameObject();
        solid(mesa, {m.w, m.h, m.d}, {0, m.h * 0.5f, 0});
    }
}

/// Saguaro-like cacti in small stands, out on the flanks and past the farthest spots (they
/// are no cover and stand in no hunter's line of sight).
void addCacti(ws::Scene& s, ws::GameObject& set) {
    const Vec4 green{0.37f, 0.5f, 0.25f, 1.f}, dark{0.3f, 0.42f, 0.2f, 1.f};
    // Middles of the groups as x and z. The cacti of a group stand up to 3.5 m from it on both
    // axes.
    const ws::Vec2 stands[] = {{-38, -104}, {36, -98}, {-70, -40}, {66, -20},
                               {-20, -18},  {30, 8},   {-55, 10},  {90, -100}};
    // Its own seed again, so the cacti don't change when other random scenery does.
    uint32_t state = 31u;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 24);
    };
    for (const ws::Vec2& c : stands) {
        std::vector<Shape> parts;
        const Vec3 origin{c.x, groundHeight(c.x, c.y), c.y};
        for (int i = 0; i < 3; ++i) {
            const float x = (next() - 0.5f) * 7.f, z = (next() - 0.5f) * 7.f, k = 0.7f + next() * 0.6f;
            // The ground is sampled under each cactus, not once for the group, and 0.1 is taken
            // off to root it. Subtracting the origin turns the result into an offset in the
            // group's model.
            const Vec3 at = Vec3(c.x + x, groundHeight(c.x + x, c.y + z) - 0.1f, c.y + z) - origin;
            const Vec4& tone = i % 2 ? dark : green;
            // The stem stands from the ground up to 4.2k, and the two arms sit on opposite sides
            // at different heights, 2.3k and 2.8k.
            parts.push_back(seg(ws::capsule(0.55f * k, 4.2f * k, at + Vec3(0, 2.1f * k, 0), tone), 6));
            parts.push_back(seg(ws::capsule(0.38f * k, 1.6f * k, at + Vec3(0.55f * k, 2.3f * k, 0), tone), 6));
            parts.push_back(seg(ws::capsule(0.38f * k, 1.3f * k, at + Vec3(-0.5f * k, 2.8f * k, 0.1f), tone), 6));
        }
        // No call to solid() here: cacti get no collider.
        model(s, &set, "Cacti", origin, std::move(parts));
        shadows(s, &set, origin, {groundShadow(origin, 2.2f)});
    }
}

/// Snow's frozen pond: a sheet of ice where the water lies in the other environments.
void addIce(ws::Scene& s, ws::GameObject& set) {
    const float r = hunting_scene::kPondRadius;
    Shape ice = seg(ws::cylinder(r * 2.f, 0.08f, {0, 0, 0}, {0.66f, 0.81f, 0.88f, 1.f}), 20);
    // Slightly thicker than the ice around the same height, so its face is 2.5 mm higher. With
    // equal heights the two surfaces would coincide and flicker.
    Shape sheen = seg(ws::cylinder(r * 1.1f, 0.085f, {-3.f, 0, 4.f}, {0.8f, 0.9f, 0.95f, 1.f}), 14);
    // The centre is 2 cm above the water's height and the sheet is 8 cm thick, so its upper face
    // lies 6 cm above that height. It follows waterHeight(), and so the landform, when either is
    // changed.
    model(s, &set, "Ice", {hunting_scene::kPond.x, hunting_scene::waterHeight() + 0.02f, hunting_scene::kPond.y},
          {ice, sheen}, false);
}

/// Snow's boulders with caps of snow, and the desert's red rocks with a rock arch and
/// bleached bones. Each set is shown in its environment only.
ws::GameObject& rockSet(ws::Scene& s, const char* name, bool desert) {
    // Both sets use the same boulder positions with different shapes and colours. Their colours
    // are final: the models are not listed with the controller for a change of material, because a
    // whole set is shown or hidden instead.
    ws::GameObject& set = s.createObject(name);
    const Vec4 stone = desert ? Vec4{0.63f, 0.32f, 0.18f, 1.f} : Vec4{0.44f, 0.47f, 0.5f, 1.f};
    const Vec4 band = desert ? Vec4{0.72f, 0.41f, 0.25f, 1.f} : Vec4{0.4f, 0.43f, 0.46f, 1.f};
    const Vec4 top = desert ? Vec4{0.8f, 0.55f, 0.35f, 1.f} : Vec4{0.94f, 0.96f, 0.98f, 1.f};
    struct Boulder {
        float x, z, k, yaw;
    };
    const Boulder boulders[] = {{-32, -100, 1.2f, 20},  {26, -104, 1.f, -30}, {-60, -45, 1.5f, 60}, {58, -60, 1.3f, 10},
                                {-15, -12, 1.1f, 45},   {48, -8, 1.4f, -20},  {-44, 8, 1.2f, 80},   {12, 12, 1.f, 30},
                                {-80, -110, 1.6f, -40}, {80, -112, 1.5f, 15}};
    for (const Boulder& b : boulders) {
        // Sunk 0.2 m into the ground, which hides the lower edge on a slope.
        const Vec3 at{b.x, groundHeight(b.x, b.z) - 0.2f, b.z};
        std::vector<Shape> shapes;
        if (desert) {
            // Layered hoodoos: stacked, banded blocks.
            shapes = {ws::box(Vec3(2.6f, 2.f, 2.2f) * b.k, Vec3(0, 1.f, 0) * b.k, stone, {0, b.yaw, 0}),
                      ws::box(Vec3(2.f, 1.4f, 1.8f) * b.k, Vec3(0.2f, 2.6f, 0) * b.k, band, {0, b.yaw + 15.f, 0}),
                      ws::box(Vec3(1.4f, 1.1f, 1.3f) * b.k, Vec3(0.1f, 3.8f, 0.1f) * b.k, stone, {0, b.yaw - 10.f, 0}),
                      ws::box(Vec3(1.5f, 0.2f, 1.4f) * b.k, Vec3(0.1f, 4.45f, 0.1f) * b.k, top, {0, b.yaw - 10.f, 0})};
        } else {
            shapes = {
                seg(ws::ellipsoid(Vec3(2.8f, 1.8f, 2.3f) * b.k, Vec3(0, 0.8f, 0) * b.k, stone, {0, b.yaw, 0}), 6),
                seg(ws::ellipsoid(Vec3(1.6f, 1.2f, 1.5f) * b.k, Vec3(1.3f, 0.5f, 0.6f) * b.k, band), 6),
                seg(ws::ellipsoid(Vec3(2.3f, 0.7f, 1.9f) * b.k, Vec3(-0.1f, 1.55f, 0) * b.k, top, {0, b.yaw, 0}), 6)};
        }
        ws::GameObject& rock = model(s, &set, "Rock", at, std::move(shapes)).gameObject();
        // The collider follows the shape of the set: a desert stack gets a box 4k high, a snow
        // boulder one of 1.8k, both starting at the rock's origin.
        solid(rock, Vec3(2.4f, desert ? 4.f : 1.8f, 2.f) * b.k, Vec3(0, desert ? 2.f : 0.9f, 0) * b.k);
        shadows(s, &set, at, {groundShadow(at + Vec3(0, 0.2f, 0), 1.6f * b.k)});
    }
    if (desert) {
        // A rock arch west of the pond: a landmark.
        const Vec3 at{-34.f, groundHeight(-34.f, 2.f) - 0.3f, 2.f};
        ws::GameObject& arch =
            model(s, &set, "Rock Arch", at,
                  {ws::box({2.4f, 7.f, 2.6f}, {-4.f, 3.5f, 0}, stone, {0, 0, 4.f}),
                   ws::box({2.4f, 7.f, 2.6f}, {4.f, 3.5f, 0}, band, {0, 0, -4.f}),
                   ws::box({11.f, 2.f, 2.8f}, {0, 7.6f, 0}, stone), ws::box({11.4f, 0.3f, 2.9f}, {0, 8.7f, 0}, top)})
                .gameObject();
        solid(arch, {2.4f, 7.f, 2.6f}, {-4.f, 3.5f, 0});
        const Vec4 bone{0.9f, 0.87f, 0.78f, 1.f};
        const Vec3 b{8.f, groundHeight(8.f, -70.f) + 0.1f, -70.f};
        std::vector<Shape> bones{seg(ws::ellipsoid({0.5f, 0.35f, 0.6f}, {0, 0.15f, 0}, bone), 6)};
        // Five ribs from x = -0.4 to 0.4, 0.2 m apart, all leaning by 70 degrees.
        for (int i = 0; i < 5; ++i)
            bones.push_back(seg(ws::capsule(0.07f, 0.9f, {0.2f * float(i) - 0.4f, 0.2f, -1.f}, bone, {0, 0, 70.f}), 5));
        model(s, &set, "Bleached Bones", b, std::move(bones));
        addMesas(s, set, stone, band, top);
        addCacti(s, set);
    } else {
        addIce(s, set);
    }
    // Comes after everything has been added, and hides the children with the set.
    set.setActive(false);  // the environment shows its own
    return set;
}
}  // namespace

namespace hunting_scene {

// Builds everything once and appends to the controller's mesh lists, so a second call would double
// both the scenery and the entries. The Forest materials are read from `env` during the build and
// must be in place before it; so must the terrain, which gives the shadows their slope.
void addScenery(ws::Scene& s, Game_Controller& env) {
    addWoods(s, env);
    addFarTrees(s, env);
    ws::GameObject& cliffs = s.createObject("Cliffs");
    // The 0 in the middle of these positions has no effect, as cliff() takes the height from the
    // ground. The last two numbers are size and yaw.
    cliff(s, cliffs, env, "Cliff West", {-62.f, 0.f, -118.f}, 1.6f, 70.f);
    cliff(s, cliffs, env, "Cliff East", {64.f, 0.f, -122.f}, 1.5f, -60.f);
    cliff(s, cliffs, env, "Cliff North", {30.f, 0.f, 6.f}, 1.3f, 10.f);
    // Stones on the rise either side of the hunter, clear of the lines to the spots.
    cliff(s, cliffs, env, "Rise Stones West", {-23.f, 0.f, -113.f}, 0.45f, 30.f);
    cliff(s, cliffs, env, "Rise Stones East", {25.f, 0.f, -110.f}, 0.4f, -40.f);
    cliff(s, cliffs, env, "Ridge Crag West", {-70.f, 0.f, 95.f}, 2.2f, 30.f);
    cliff(s, cliffs, env, "Ridge Crag East", {85.f, 0.f, 88.f}, 2.4f, -20.f);
    // Rock bands where the ground steepens: the foot of the ridge and the side hills.
    cliff(s, cliffs, env, "Ridge Foot West", {-32.f, 0.f, 28.f}, 1.8f, 15.f);
    cliff(s, cliffs, env, "Ridge Foot", {-8.f, 0.f, 34.f}, 1.4f, -10.f);
    cliff(s, cliffs, env, "Ridge Foot East", {34.f, 0.f, 30.f}, 2.0f, 5.f);
    cliff(s, cliffs, env, "Ridge Scar", {30.f, 0.f, 62.f}, 2.6f, 20.f);
    cliff(s, cliffs, env, "Hill Crag West", {-112.f, 0.f, -62.f}, 2.0f, 80.f);
    cliff(s, cliffs, env, "Hill Crag East", {118.f, 0.f, 0.f}, 2.2f, -75.f);
    // The cabin's yaw turns its door side, +z in its own frame, away from the scene's axes; fence
    // and trough turn with it.
    addCabin(s, env, {60.f, -40.f}, -120.f);
    addStand(s, env, {-62.f, -100.f});
    addLogs(s, env);
    // The order matters to whoever picks by index: 0 is Snow's set, 1 the Desert's. Both are still
    // hidden at this point, and the Forest has no set of its own here.
    env.rocks = {&rockSet(s, "Rocks Snow", false), &rockSet(s, "Rocks Desert", true)};
}

}  // namespace hunting_scene
