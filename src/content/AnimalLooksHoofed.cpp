// The big grazers: each told apart at a distance by what it carries on its head (the
// moose's flat palms, the elk's swept-back branches, the bison's hooks, the goat's long
// arcs, the rhino's horns) and by its hump and coat.
#include <cmath>

#include "content/AnimalLookMakers.h"
#include "content/AnimalShapes.h"

namespace looks {
using animalshapes::add;
using animalshapes::shade;
using ws::Vec3;
using ws::Vec4;

namespace {

void addAll(ws::GameObject& root, const char* part, const std::vector<ws::Shape>& shapes) {
    for (const ws::Shape& s : shapes) add(root, part, s);
}

/// A ring of skin (or a band of colour) round a torso of `body` at `z`: a slice of the
/// torso a little larger than the torso itself there.
ws::Shape band(const Vec3& body, float z, float thickness, const Vec4& color) {
    const float t = z / (body.z * 0.5f);
    const float ring = std::sqrt(std::max(0.f, 1.f - t * t));
    return ws::ellipsoid({body.x * ring + 0.05f, body.y * ring + 0.05f, thickness}, {0, 0, z}, color);
}

}  // namespace

AnimalLook moose() {
    AnimalLook l;
    l.hipHeight = 1.3f;
    l.body = {0.75f, 0.95f, 1.9f};
    l.neckLength = 0.55f;
    l.neckRise = 22.f;
    l.neckThickness = 0.4f;
    l.head = {0.3f, 0.36f, 0.72f};
    l.legThickness = 0.13f;
    l.thigh = 1.7f;
    l.tailLength = 0.12f;
    l.headReach = 0.45f;  // the bell
    l.coat = {0.26f, 0.18f, 0.12f, 1.f};
    l.belly = {0.2f, 0.14f, 0.1f, 1.f};
    l.dark = {0.1f, 0.08f, 0.07f, 1.f};
    l.lowerLegColor = Vec4{0.62f, 0.54f, 0.44f, 1.f};  // the pale stockings
    l.headColor = Vec4{0.32f, 0.23f, 0.15f, 1.f};
    l.walkSpeed = 1.6f;
    l.runSpeed = 9.f;
    l.agentRadius = 0.9f;
    const Vec4 coat = l.coat, face = *l.headColor;
    l.extras = [coat, face](ws::GameObject& root) {
        add(root, "body", ws::ellipsoid({0.6f, 0.6f, 0.85f}, {0, 0.3f, 0.45f}, coat));  // shoulder hump
        // The heavy overhanging muzzle, the bell under the throat, the ears.
        add(root, "head", ws::ellipsoid({0.3f, 0.3f, 0.32f}, {0, -0.05f, 0.5f}, {0.38f, 0.28f, 0.19f, 1.f}));
        add(root, "head", ws::ellipsoid({0.08f, 0.34f, 0.14f}, {0, -0.3f, 0.1f}, coat));
        const Vec4 antler{0.82f, 0.74f, 0.56f, 1.f};
        for (float s : {-1.f, 1.f}) {
            add(root, "head", ws::sphere(0.05f, {s * 0.08f, -0.08f, 0.64f}, {0.06f, 0.05f, 0.05f, 1.f}));
            add(root, "head",
                ws::ellipsoid({0.08f, 0.22f, 0.05f}, {s * 0.16f, 0.17f, -0.04f}, face, {0, 0, -s * 50.f}));
            // Palmate antlers: a short beam out to a broad flat palm, its outer edge up,
            // a row of tines along the rim and one brow tine forward.
            add(root, "head", animalshapes::stick({s * 0.06f, 0.14f, 0.f}, {s * 0.3f, 0.25f, -0.02f}, 0.08f, antler));
            add(root, "head",
                ws::ellipsoid({0.62f, 0.06f, 0.4f}, {s * 0.56f, 0.33f, -0.02f}, antler, {0, 0, s * 20.f}));
            const float c = std::cos(glm::radians(20.f)), n = std::sin(glm::radians(20.f));
            for (float z : {-0.16f, -0.06f, 0.04f, 0.14f}) {
                const Vec3 rim{s * (0.56f + 0.27f * c), 0.33f + 0.27f * n, z - 0.02f};
                add(root, "head",
                    animalshapes::spike(rim - Vec3(s * 0.03f, 0.02f, 0), rim + Vec3(s * 0.05f, 0.14f, 0), 0.06f,
                                        antler));
            }
            add(root, "head", animalshapes::spike({s * 0.34f, 0.26f, 0.f}, {s * 0.42f, 0.34f, 0.24f}, 0.06f, antler));
        }
    };
    return l;
}

AnimalLook elk() {
    AnimalLook l;
    l.hipHeight = 1.1f;
    l.body = {0.58f, 0.72f, 1.6f};
    l.neckLength = 0.7f;
    l.neckRise = 48.f;
    l.neckThickness = 0.3f;
    l.head = {0.22f, 0.26f, 0.55f};
    l.legThickness = 0.1f;
    l.thigh = 1.7f;
    l.tailLength = 0.1f;
    l.coat = {0.74f, 0.62f, 0.45f, 1.f};
    l.belly = {0.42f, 0.3f, 0.19f, 1.f};
    l.dark = {0.12f, 0.09f, 0.07f, 1.f};
    l.neckColor = Vec4{0.38f, 0.25f, 0.15f, 1.f};
    l.headColor = Vec4{0.45f, 0.31f, 0.19f, 1.f};
    l.legColor = Vec4{0.4f, 0.28f, 0.17f, 1.f};
    l.walkSpeed = 1.6f;
    l.runSpeed = 10.f;
    l.agentRadius = 0.7f;
    const Vec4 neck = *l.neckColor, face = *l.headColor;
    l.extras = [neck, face](ws::GameObject& root) {
        // The cream rump patch and the shaggy dark mane under the throat.
        add(root, "body", ws::ellipsoid({0.44f, 0.5f, 0.36f}, {0, 0.04f, -0.66f}, {0.93f, 0.86f, 0.68f, 1.f}));
        const Vec3 along{0.f, std::sin(glm::radians(48.f)), std::cos(glm::radians(48.f))};
        add(root, "neck",
            ws::ellipsoid({0.36f, 0.34f, 0.56f}, along * 0.28f + Vec3(0, -0.07f, 0), shade(neck, 0.85f),
                          {-48.f, 0, 0}));
        add(root, "head", ws::ellipsoid({0.16f, 0.17f, 0.2f}, {0, -0.03f, 0.38f}, {0.3f, 0.2f, 0.12f, 1.f}));
        const Vec4 antler{0.8f, 0.72f, 0.56f, 1.f};
        for (float s : {-1.f, 1.f}) {
            add(root, "head", ws::ellipsoid({0.07f, 0.18f, 0.05f}, {s * 0.12f, 0.1f, -0.08f}, face, {0, 0, -s * 50.f}));
            add(root, "head", ws::sphere(0.045f, {s * 0.06f, -0.05f, 0.46f}, {0.06f, 0.05f, 0.05f, 1.f}));
            // Antlers: a long beam sweeping up and back, tines reaching forward from it.
            const std::vector<Vec3> beam{{s * 0.07f, 0.1f, 0.04f},
                                         {s * 0.2f, 0.38f, -0.04f},
                                         {s * 0.3f, 0.66f, -0.18f},
                                         {s * 0.3f, 0.88f, -0.38f},
                                         {s * 0.22f, 1.f, -0.56f}};
            addAll(root, "head", animalshapes::chain(beam, 0.07f, 0.04f, antler));
            const Vec3 tines[] = {
                {s * 0.02f, 0.04f, 0.32f}, {s * 0.05f, 0.12f, 0.3f}, {s * 0.08f, 0.22f, 0.18f}, {0.f, 0.18f, 0.06f}};
            for (int i = 0; i < 4; ++i)
                add(root, "head", animalshapes::spike(beam[size_t(i)], beam[size_t(i)] + tines[i], 0.05f, antler));
        }
    };
    return l;
}

AnimalLook bison() {
    AnimalLook l;
    l.hipHeight = 0.85f;
    l.body = {1.f, 1.05f, 2.2f};
    l.neckLength = 0.3f;
    l.neckRise = -30.f;
    l.neckThickness = 0.62f;
    l.head = {0.55f, 0.62f, 0.6f};
    l.legThickness = 0.17f;
    l.thigh = 1.8f;
    l.tailLength = 0.45f;
    l.headReach = 0.55f;  // the beard
    l.coat = {0.46f, 0.31f, 0.19f, 1.f};
    l.belly = {0.36f, 0.24f, 0.15f, 1.f};
    l.dark = {0.1f, 0.08f, 0.07f, 1.f};
    l.neckColor = Vec4{0.24f, 0.16f, 0.1f, 1.f};
    l.headColor = Vec4{0.2f, 0.14f, 0.09f, 1.f};
    l.walkSpeed = 1.3f;
    l.runSpeed = 9.f;
    l.agentRadius = 1.1f;
    const Vec4 shag = *l.neckColor, face = *l.headColor;
    l.extras = [shag, face](ws::GameObject& root) {
        // The shaggy dark cape over the front half and the towering hump above it.
        add(root, "body", ws::ellipsoid({1.12f, 1.18f, 1.25f}, {0, 0.06f, 0.48f}, shag));
        add(root, "body", ws::ellipsoid({0.86f, 0.9f, 1.05f}, {0, 0.45f, 0.42f}, shade(shag, 1.1f)));
        add(root, "head", ws::ellipsoid({0.64f, 0.42f, 0.46f}, {0, 0.2f, 0.f}, shag));                // wool cap
        add(root, "head", ws::ellipsoid({0.3f, 0.46f, 0.3f}, {0, -0.36f, 0.2f}, shade(shag, 0.8f)));  // beard
        add(root, "head", ws::ellipsoid({0.34f, 0.3f, 0.2f}, {0, -0.12f, 0.42f}, {0.15f, 0.12f, 0.1f, 1.f}));  // muzzle
        const Vec4 horn{0.13f, 0.11f, 0.1f, 1.f};
        for (float s : {-1.f, 1.f}) {
            addAll(root, "head",
                   animalshapes::chain({{s * 0.2f, 0.16f, 0.1f}, {s * 0.38f, 0.2f, 0.12f}, {s * 0.44f, 0.32f, 0.08f}},
                                       0.1f, 0.07f, horn));
            add(root, "head", animalshapes::spike({s * 0.44f, 0.32f, 0.08f}, {s * 0.4f, 0.44f, 0.03f}, 0.07f, horn));
            add(root, "head", ws::sphere(0.06f, {s * 0.14f, -0.04f, 0.47f}, {0.05f, 0.04f, 0.04f, 1.f}));
        }
        add(root, "tail", ws::ellipsoid({0.12f, 0.2f, 0.12f}, {0, -0.24f, -0.4f}, face));  // tuft
    };
    return l;
}

AnimalLook goat() {
    AnimalLook l;
    l.hipHeight = 0.55f;
    l.body = {0.34f, 0.4f, 0.82f};
    l.neckLength = 0.3f;
    l.neckRise = 50.f;
    l.head = {0.16f, 0.19f, 0.3f};
    l.legThickness = 0.065f;
    l.thigh = 1.8f;
    l.tailLength = 0.1f;
    l.headReach = 0.2f;  // the beard
    l.coat = {0.62f, 0.53f, 0.4f, 1.f};
    l.belly = {0.92f, 0.88f, 0.8f, 1.f};
    l.dark = {0.14f, 0.11f, 0.09f, 1.f};
    l.lowerLegColor = Vec4{0.3f, 0.25f, 0.2f, 1.f};
    l.headColor = Vec4{0.56f, 0.48f, 0.36f, 1.f};
    l.walkSpeed = 1.3f;
    l.runSpeed = 7.5f;
    l.agentRadius = 0.4f;
    const Vec4 dark = l.dark;
    l.extras = [dark](ws::GameObject& root) {
        add(root, "body",
            ws::ellipsoid({0.06f, 0.42f, 0.8f}, {0, 0.01f, 0.f}, {0.36f, 0.29f, 0.21f, 1.f}));       // dorsal stripe
        add(root, "head", animalshapes::spike({0, -0.08f, 0.14f}, {0, -0.22f, 0.1f}, 0.06f, dark));  // beard
        const Vec4 horn{0.5f, 0.43f, 0.33f, 1.f};
        for (float s : {-1.f, 1.f}) {
            add(root, "head",
                ws::ellipsoid({0.05f, 0.12f, 0.03f}, {s * 0.09f, 0.04f, -0.01f}, shade(horn, 1.1f),
                              {0, 0, -s * 70.f}));  // ears
            // Long ridged horns in a backward arc from the crown, spreading a little.
            const Vec3 base{s * 0.04f, 0.08f, 0.05f};
            const Vec3 centre = base + Vec3(0, 0, -0.26f);
            std::vector<Vec3> arc;
            for (int k = 0; k <= 5; ++k) {
                const float a = glm::radians(30.f * float(k));
                arc.push_back(centre + Vec3(s * 0.03f * float(k), 0.26f * std::sin(a), 0.26f * std::cos(a)));
            }
            addAll(root, "head", animalshapes::chain(arc, 0.075f, 0.03f, horn));
            // Ridges: darker rings a little proud of the horn at its joints.
            for (int k = 1; k < 5; ++k)
                add(root, "head", ws::sphere(1.2f * (0.075f - 0.01125f * float(k)), arc[size_t(k)], shade(horn, 0.8f)));
        }
    };
    return l;
}

AnimalLook rhino() {
    AnimalLook l;
    l.hipHeight = 0.85f;
    l.body = {1.15f, 1.2f, 2.4f};
    l.neckLength = 0.35f;
    l.neckRise = -12.f;
    l.neckThickness = 0.75f;
    l.head = {0.55f, 0.55f, 0.95f};
    l.legThickness = 0.28f;
    l.thigh = 1.4f;
    l.tailLength = 0.35f;
    l.headReach = 0.26f;  // the square lip
    l.coat = {0.56f, 0.54f, 0.51f, 1.f};
    l.belly = {0.47f, 0.45f, 0.43f, 1.f};
    l.dark = {0.28f, 0.27f, 0.26f, 1.f};
    l.headColor = Vec4{0.52f, 0.5f, 0.47f, 1.f};
    l.walkSpeed = 1.2f;
    l.runSpeed = 9.f;
    l.agentRadius = 1.1f;
    const Vec4 coat = l.coat, face = *l.headColor;
    const Vec3 body = l.body;
    l.extras = [coat, face, body](ws::GameObject& root) {
        add(root, "body", ws::ellipsoid({0.9f, 0.6f, 0.8f}, {0, 0.36f, 0.55f}, coat));  // shoulder hump
        const Vec4 fold = shade(coat, 0.86f);
        add(root, "body", band(body, 0.62f, 0.1f, fold));   // folds of skin behind the shoulders
        add(root, "body", band(body, -0.55f, 0.1f, fold));  // and before the hips
        const Vec4 horn{0.72f, 0.68f, 0.6f, 1.f};
        add(root, "head", animalshapes::spike({0, 0.12f, 0.62f}, {0, 0.64f, 0.8f}, 0.24f, horn));
        add(root, "head", animalshapes::spike({0, 0.2f, 0.38f}, {0, 0.44f, 0.44f}, 0.17f, horn));
        add(root, "head", ws::box({0.44f, 0.2f, 0.16f}, {0, -0.16f, 0.68f}, shade(face, 0.95f)));  // square lip
        for (float s : {-1.f, 1.f}) {
            add(root, "head", animalshapes::spike({s * 0.16f, 0.2f, -0.05f}, {s * 0.24f, 0.4f, -0.1f}, 0.13f, face));
            add(root, "head", ws::sphere(0.06f, {s * 0.22f, 0.05f, 0.36f}, {0.08f, 0.07f, 0.07f, 1.f}));
        }
        add(root, "tail", ws::ellipsoid({0.1f, 0.1f, 0.14f}, {0, -0.2f, -0.3f}, {0.2f, 0.19f, 0.18f, 1.f}));
    };
    return l;
}

}  // namespace looks
