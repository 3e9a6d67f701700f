// The first kinds of animal: proportions, colours and the features that tell them apart;
// and the choice of maker by kind.
#include "content/AnimalLook.h"
#include "content/AnimalLookMakers.h"
#include "content/AnimalShapes.h"

namespace looks {
using animalshapes::add;
using ws::Vec3;
using ws::Vec4;

namespace {
// Builds an AnimalLook for each of the first kinds and picks the maker for a given kind. A maker
// starts from the struct's defaults, overwrites the proportions, colours and speeds that differ,
// and stores in extras a closure that hangs further shapes on parts found by name, such as "head"
// or "tail". The closure runs later, once the parts exist, so it carries copies of the few colours
// and angles it needs. Many offsets in it are written by hand to suit the numbers set above them,
// so the two have to be changed together. AnimalLook::of is the way in.
const Vec4 kIvory{0.95f, 0.92f, 0.82f, 1.f};
const Vec4 kBlack{0.08f, 0.07f, 0.07f, 1.f};
}  // namespace

// Fields not set here keep the struct's defaults: agentRadius stays 0.5 and headReach 0. The neck
// has no colour of its own, so neck() falls back to the coat while the head is a touch darker.
AnimalLook deer() {
    AnimalLook l;
    l.hipHeight = 0.95f;
    l.body = {0.42f, 0.5f, 1.25f};
    l.neckLength = 0.5f;
    l.neckRise = 50.f;
    l.neckThickness = 0.17f;
    l.head = {0.2f, 0.22f, 0.4f};
    l.legThickness = 0.075f;
    l.thigh = 1.9f;
    l.tailLength = 0.15f;
    l.tailDroop = 20.f;
    l.coat = {0.62f, 0.4f, 0.22f, 1.f};
    l.belly = {0.9f, 0.82f, 0.68f, 1.f};
    l.headColor = Vec4{0.58f, 0.38f, 0.21f, 1.f};
    l.walkSpeed = 1.6f;
    l.runSpeed = 8.f;
    // Copied out of l because the closure is stored in the look and runs after this maker has
    // returned; a reference to the local would dangle by then.
    const Vec4 coat = l.coat, white{0.96f, 0.95f, 0.92f, 1.f};
    // The flag on the tail is placed and turned by this same angle, so a new tailDroop carries the
    // flag along with it.
    const float droop = l.tailDroop;
    l.extras = [coat, white, droop](ws::GameObject& root) {
        const Vec4 antler{0.85f, 0.78f, 0.6f, 1.f};
        // One pass for each side: s flips x, and also the sign of the ears' turn about z, so the
        // two halves mirror each other while heights and depths stay equal.
        for (float s : {-1.f, 1.f}) {
            // Antlers: a beam sweeping out and forward, its tines rising from it.
            const std::vector<Vec3> beam{
                {s * 0.05f, 0.08f, 0.f}, {s * 0.15f, 0.26f, -0.05f}, {s * 0.24f, 0.4f, 0.03f}, {s * 0.2f, 0.5f, 0.16f}};
            for (const ws::Shape& sh : animalshapes::chain(beam, 0.045f, 0.03f, antler)) add(root, "head", sh);
            // The tines start at the beam's two inner joints, so reshaping the beam moves them
            // too. For s = 1 this one runs from (0.15, 0.26, -0.05) to (0.15, 0.42, -0.02).
            add(root, "head", animalshapes::spike(beam[1], beam[1] + Vec3(0, 0.16f, 0.03f), 0.035f, antler));
            // The -s keeps this tine leaning inward on both sides: for s = 1 its tip lies at x =
            // 0.22, against 0.24 at its foot.
            add(root, "head", animalshapes::spike(beam[2], beam[2] + Vec3(-s * 0.02f, 0.16f, -0.02f), 0.032f, antler));
            add(root, "head", ws::ellipsoid({0.07f, 0.17f, 0.04f}, {s * 0.1f, 0.08f, -0.05f}, coat, {0, 0, -s * 55.f}));
        }
        add(root, "head", ws::ellipsoid({0.12f, 0.1f, 0.14f}, {0, -0.05f, 0.26f}, white));  // pale muzzle
        add(root, "head", ws::sphere(0.05f, {0, -0.02f, 0.33f}, kBlack));
        add(root, "neck", ws::ellipsoid({0.15f, 0.14f, 0.16f}, {0, 0.06f, 0.08f}, white));  // throat patch
        // A shape 0.2 long centred 0.1 along the tail covers it from the root to 0.2, a little
        // past the tail's own 0.15, so the whole tail reads as white.
        add(root, "tail",
            ws::ellipsoid({0.12f, 0.1f, 0.2f}, animalshapes::alongTail(droop, 0.1f), white,
                          animalshapes::tailTurn(droop)));  // the white flag
    };
    return l;
}

AnimalLook wolf() {
    AnimalLook l;
    l.hipHeight = 0.7f;
    l.body = {0.38f, 0.42f, 1.1f};
    l.neckLength = 0.35f;
    l.neckRise = 25.f;
    l.neckThickness = 0.22f;
    l.head = {0.24f, 0.24f, 0.42f};
    l.legThickness = 0.08f;
    l.thigh = 1.9f;
    l.tailLength = 0.5f;
    l.tailDroop = 50.f;
    l.coat = {0.5f, 0.5f, 0.52f, 1.f};
    l.belly = {0.8f, 0.79f, 0.76f, 1.f};
    l.headColor = Vec4{0.55f, 0.55f, 0.57f, 1.f};
    l.walkSpeed = 1.6f;
    l.runSpeed = 9.f;
    const Vec4 coat = l.coat, pale = l.belly;
    const float droop = l.tailDroop;
    l.extras = [coat, pale, droop](ws::GameObject& root) {
        // Pricked ears: each rises 0.16 from its foot and leans outward by 0.015, mirrored by s.
        for (float s : {-1.f, 1.f})
            add(root, "head",
                animalshapes::spike({s * 0.075f, 0.07f, -0.02f}, {s * 0.09f, 0.23f, -0.04f}, 0.09f, coat));
        add(root, "head", ws::box({0.12f, 0.1f, 0.2f}, {0, -0.03f, 0.28f}, coat));
        add(root, "head", ws::ellipsoid({0.13f, 0.07f, 0.22f}, {0, -0.07f, 0.24f}, pale));  // pale jaw
        add(root, "head", ws::sphere(0.05f, {0, -0.02f, 0.39f}, kBlack));
        add(root, "neck",
            ws::ellipsoid({0.3f, 0.32f, 0.32f}, {0, 0.04f, 0.1f}, animalshapes::shade(coat, 1.1f)));  // ruff
        // Raised by 0.02 and 0.44 high, the saddle tops out at 0.24 over a torso that reaches
        // 0.21, while its underside at -0.2 stays inside the belly. That is why the dark strip
        // shows along the spine and not below.
        add(root, "body",
            ws::ellipsoid({0.1f, 0.44f, 0.9f}, {0, 0.02f, 0.05f}, animalshapes::shade(coat, 0.7f)));  // saddle
        // The fur runs from 0.02 to 0.52 along the tail, which is 0.5 long, so it wraps the whole
        // of it.
        add(root, "tail",
            ws::ellipsoid({0.14f, 0.14f, 0.5f}, animalshapes::alongTail(droop, 0.27f), coat,
                          animalshapes::tailTurn(droop)));
        // The 0.5 is tailLength written out again; a longer or shorter tail needs this number and
        // the fur's centre changed as well.
        add(root, "tail", ws::sphere(0.1f, animalshapes::alongTail(droop, 0.5f), kBlack));
    };
    return l;
}

// No shape is added to the tail here, so its length and droop can change without touching the
// closure. Ears, muzzle, nose and hump are all placed by fixed offsets and do need another look
// when the head or torso is resized.
AnimalLook bear() {
    AnimalLook l;
    l.hipHeight = 0.8f;
    l.body = {0.9f, 0.9f, 1.75f};
    l.neckLength = 0.3f;
    l.neckRise = 0.f;
    l.neckThickness = 0.5f;
    l.head = {0.45f, 0.42f, 0.52f};
    l.legThickness = 0.24f;
    l.thigh = 1.5f;
    l.tailLength = 0.1f;
    l.coat = {0.36f, 0.24f, 0.14f, 1.f};
    l.belly = {0.3f, 0.2f, 0.12f, 1.f};
    l.legColor = Vec4{0.28f, 0.18f, 0.1f, 1.f};
    l.walkSpeed = 1.3f;
    l.runSpeed = 7.f;
    l.agentRadius = 0.8f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        for (float side : {-1.f, 1.f}) add(root, "head", ws::sphere(0.15f, {side * 0.17f, 0.2f, -0.05f}, coat));
        add(root, "head", ws::ellipsoid({0.24f, 0.2f, 0.28f}, {0, -0.06f, 0.34f}, {0.55f, 0.42f, 0.3f, 1.f}));
        add(root, "head", ws::sphere(0.08f, {0, -0.02f, 0.48f}, kBlack));
        // The hump of shoulder muscle, a shade lighter: the grizzled back.
        add(root, "body", ws::ellipsoid({0.8f, 0.6f, 0.75f}, {0, 0.3f, 0.45f}, animalshapes::shade(coat, 1.12f)));
    };
    return l;
}

AnimalLook boar() {
    AnimalLook l;
    l.hipHeight = 0.5f;
    l.body = {0.48f, 0.58f, 1.1f};
    l.neckLength = 0.18f;
    // Negative, so the neck dips slightly below level and the head is carried low.
    l.neckRise = -5.f;
    l.neckThickness = 0.4f;
    l.head = {0.3f, 0.32f, 0.45f};
    l.legThickness = 0.08f;
    l.thigh = 1.8f;
    l.tailLength = 0.2f;
    l.tailDroop = 70.f;
    // Set by hand to match the snout built below: its tip lies at z = 0.62, and 0.62 - 0.26 = 0.36
    // is four fifths of the 0.45 head length. Move the tip and this has to move by as much.
    l.snoutReach = 0.26f;
    l.coat = {0.3f, 0.24f, 0.2f, 1.f};
    l.belly = {0.26f, 0.2f, 0.17f, 1.f};
    l.walkSpeed = 1.2f;
    l.runSpeed = 7.f;
    const Vec4 coat = l.coat, dark = l.dark;
    l.extras = [coat, dark](ws::GameObject& root) {
        // The long wedge of a snout ending in its disc, tusks curving up beside it.
        add(root, "head", animalshapes::spike({0, -0.02f, 0.2f}, {0, -0.07f, 0.62f}, 0.26f, coat));
        // The quarter turn about x lays the cylinder's axis along the snout, so the flat of the
        // disc faces forward.
        add(root, "head", ws::cylinder(0.14f, 0.05f, {0, -0.06f, 0.52f}, {0.62f, 0.46f, 0.42f, 1.f}, {90, 0, 0}));
        for (float s : {-1.f, 1.f}) {
            for (const ws::Shape& sh :
                 animalshapes::chain({{s * 0.06f, -0.1f, 0.4f}, {s * 0.1f, -0.07f, 0.47f}, {s * 0.11f, 0.01f, 0.47f}},
                                     0.04f, 0.025f, kIvory))
                add(root, "head", sh);
            add(root, "head", animalshapes::spike({s * 0.09f, 0.12f, -0.04f}, {s * 0.14f, 0.26f, -0.1f}, 0.1f, dark));
        }
        // Heavy shoulders and the bristly ridge: narrow, nearly the torso's own height and
        // length, so it stands above the spine along the whole back and sinks in at the ends.
        add(root, "body", ws::ellipsoid({0.46f, 0.5f, 0.6f}, {0, 0.1f, 0.28f}, coat));
        // With its top at 0.03 + 0.36 = 0.39 over a torso that reaches 0.29, the ridge stands
        // about 0.1 proud at its middle.
        add(root, "body", ws::ellipsoid({0.08f, 0.72f, 1.f}, {0, 0.03f, 0.06f}, dark));
    };
    return l;
}

AnimalLook lion() {
    AnimalLook l;
    l.hipHeight = 0.85f;
    l.body = {0.55f, 0.6f, 1.5f};
    l.neckLength = 0.35f;
    l.neckRise = 30.f;
    l.neckThickness = 0.3f;
    l.head = {0.38f, 0.38f, 0.45f};
    l.legThickness = 0.14f;
    l.thigh = 1.7f;
    l.tailLength = 0.8f;
    l.tailDroop = 55.f;
    l.coat = {0.82f, 0.64f, 0.36f, 1.f};
    l.belly = {0.9f, 0.78f, 0.56f, 1.f};
    l.walkSpeed = 1.5f;
    l.runSpeed = 10.f;
    l.agentRadius = 0.6f;
    const float droop = l.tailDroop;
    const Vec4 pale = l.belly;
    l.extras = [droop, pale](ws::GameObject& root) {
        // Shared by the head, the neck and the tail tuft so that all three match. The ring on the
        // head ends at z = -0.06 + 0.23 = 0.17, well behind the muzzle at 0.3 and the nose at
        // 0.36; enlarging it forward would swallow the face.
        const Vec4 mane{0.55f, 0.3f, 0.12f, 1.f};
        // The mane rings the face from behind, so the face stands out of it.
        add(root, "head", ws::ellipsoid({0.72f, 0.74f, 0.46f}, {0, 0.02f, -0.06f}, mane));
        // About twice the 0.3 neck thickness, so the neck itself disappears inside the mane.
        add(root, "neck", ws::ellipsoid({0.6f, 0.66f, 0.55f}, {0, 0.1f, 0.1f}, mane));
        add(root, "head", ws::ellipsoid({0.22f, 0.16f, 0.18f}, {0, -0.07f, 0.3f}, pale));  // muzzle
        add(root, "head", ws::sphere(0.08f, {0, 0.0f, 0.36f}, kBlack));
        // The 0.8 repeats tailLength to put the tuft at the very end of the tail.
        add(root, "tail", ws::sphere(0.15f, animalshapes::alongTail(droop, 0.8f), mane));
    };
    return l;
}

AnimalLook elephant() {
    AnimalLook l;
    l.hipHeight = 1.9f;
    l.body = {1.6f, 1.85f, 3.f};
    l.neckLength = 0.35f;
    l.neckRise = 10.f;
    l.head = {0.95f, 1.f, 0.85f};
    l.legThickness = 0.5f;
    l.thigh = 0.f;  // pillars
    l.tailLength = 0.6f;
    // Goes with the trunk's lowest point, y = -1.68 in the chain below. A longer trunk without a
    // larger value here would sink into the ground when the animal grazes.
    l.headReach = 1.7f;  // the trunk
    l.coat = {0.52f, 0.5f, 0.5f, 1.f};
    l.belly = {0.46f, 0.44f, 0.44f, 1.f};
    l.dark = {0.36f, 0.34f, 0.34f, 1.f};
    l.walkSpeed = 1.4f;
    l.runSpeed = 6.f;
    l.agentRadius = 1.5f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        // The points fall from -0.1 to -1.68 while z eases back to 0.7 and then forward to 0.8,
        // which gives the trunk its slight curl at the tip.
        for (const ws::Shape& s : animalshapes::chain(
                 {{0, -0.1f, 0.55f}, {0, -0.6f, 0.72f}, {0, -1.1f, 0.78f}, {0, -1.5f, 0.7f}, {0, -1.68f, 0.8f}}, 0.34f,
                 0.16f, coat))
            add(root, "head", s);  // trunk
        const Vec4 ear{0.48f, 0.45f, 0.46f, 1.f};
        for (float side : {-1.f, 1.f}) {
            add(root, "head",
                ws::ellipsoid({0.09f, 1.05f, 0.85f}, {side * 0.48f, -0.05f, -0.12f}, ear, {0, side * 30.f, 0}));
            // Each tusk drops and reaches forward, bowing out from x = 0.2 to 0.3 before it turns
            // back in to 0.27.
            for (const ws::Shape& s : animalshapes::chain(
                     {{side * 0.2f, -0.3f, 0.42f}, {side * 0.3f, -0.7f, 0.72f}, {side * 0.27f, -0.8f, 1.05f}}, 0.15f,
                     0.08f, kIvory))
                add(root, "head", s);  // tusks
        }
        // The end of the tail worked out by hand from the default 30 degree droop: 0.6 * sin 30 =
        // 0.3 down and 0.6 * cos 30 = 0.52 back. Changing tailLength or tailDroop means working it
        // out again.
        add(root, "tail", ws::ellipsoid({0.12f, 0.12f, 0.2f}, {0, -0.3f, -0.52f}, {0.2f, 0.19f, 0.19f, 1.f}));
    };
    return l;
}

// neckThickness stays 0, which asks for four fifths of the 0.22 head, about 0.18. The belly colour
// is darker than the coat and also serves for the ears and the raised tail.
AnimalLook dog() {
    AnimalLook l;
    l.hipHeight = 0.5f;
    l.body = {0.3f, 0.34f, 0.75f};
    l.neckLength = 0.25f;
    l.neckRise = 40.f;
    l.head = {0.22f, 0.22f, 0.32f};
    l.legThickness = 0.08f;
    l.tailLength = 0.3f;
    l.coat = {0.45f, 0.3f, 0.16f, 1.f};
    l.belly = {0.15f, 0.12f, 0.1f, 1.f};
    l.walkSpeed = 1.4f;
    l.runSpeed = 8.f;
    l.agentRadius = 0.4f;
    const Vec4 belly = l.belly;
    l.extras = [belly](ws::GameObject& root) {
        for (float side : {-1.f, 1.f})
            add(root, "head", ws::box({0.05f, 0.16f, 0.1f}, {side * 0.12f, 0.02f, -0.04f}, belly, {0, 0, side * 15.f}));
        add(root, "head", ws::sphere(0.05f, {0, 0, 0.2f}, kBlack));
        // Placed by hand and tilted up and back, so it does not follow tailDroop.
        add(root, "tail", ws::capsule(0.06f, 0.3f, {0, 0.12f, -0.08f}, belly, {-40, 0, 0}));
    };
    return l;
}

// upright keeps its default of true, which is what gives hunch a meaning. The arms, at 1.05, are
// nearly twice as long as the legs, and the zero tail length goes with a closure that adds nothing
// to a tail.
AnimalLook gorilla() {
    AnimalLook l;
    l.plan = BodyPlan::Biped;
    l.hipHeight = 0.55f;
    l.body = {0.95f, 1.f, 0.7f};
    l.hunch = 35.f;  // it leans on its knuckles
    l.head = {0.36f, 0.4f, 0.38f};
    l.legThickness = 0.24f;
    l.armLength = 1.05f;
    l.tailLength = 0.f;
    l.coat = {0.13f, 0.13f, 0.15f, 1.f};
    l.belly = {0.27f, 0.26f, 0.28f, 1.f};
    l.headColor = Vec4{0.16f, 0.15f, 0.17f, 1.f};
    l.walkSpeed = 1.2f;
    l.runSpeed = 7.f;
    l.agentRadius = 0.7f;
    const float hunch = l.hunch;
    l.extras = [hunch](ws::GameObject& root) {
        // The saddle is laid out for an upright torso and then swung with the lean, both its place
        // and its own tilt. At 35 degrees the offset (0, 0.42, -0.14) becomes about (0, 0.42,
        // 0.13); without this the patch would hang in the air behind the leaning back.
        const glm::quat lean = ws::quatFromEuler({hunch, 0.f, 0.f});
        // The silver saddle over the lower back, the crest on the crown, the bare face.
        add(root, "body",
            ws::ellipsoid({0.8f, 0.55f, 0.45f}, lean * Vec3(0, 0.42f, -0.14f), {0.62f, 0.62f, 0.64f, 1.f},
                          {hunch, 0, 0}));
        add(root, "head", ws::ellipsoid({0.2f, 0.22f, 0.3f}, {0, 0.14f, -0.04f}, {0.12f, 0.12f, 0.14f, 1.f}));
        add(root, "head", ws::ellipsoid({0.26f, 0.24f, 0.14f}, {0, -0.04f, 0.15f}, {0.3f, 0.27f, 0.27f, 1.f}));
        add(root, "head", ws::box({0.3f, 0.06f, 0.08f}, {0, 0.07f, 0.16f}, kBlack));  // brow
    };
    return l;
}

// With upright off the torso reaches forward, and hunch, meant for upright bipeds, is left at 0.
AnimalLook dinosaur() {
    AnimalLook l;
    l.plan = BodyPlan::Biped;
    l.hipHeight = 2.f;
    l.body = {1.2f, 1.4f, 2.6f};
    l.head = {0.8f, 0.8f, 1.4f};
    l.legThickness = 0.55f;
    l.armLength = 0.6f;
    l.tailLength = 3.f;
    l.upright = false;
    l.coat = {0.34f, 0.5f, 0.24f, 1.f};
    l.belly = {0.7f, 0.72f, 0.5f, 1.f};
    l.walkSpeed = 2.f;
    l.runSpeed = 8.f;
    l.agentRadius = 1.6f;
    const Vec4 coat = l.coat;
    l.extras = [coat](ws::GameObject& root) {
        // The neck that carries the head forward off the torso's front.
        add(root, "body", animalshapes::stick({0, 0.55f, 0.85f}, {0, 0.98f, 1.5f}, 0.75f, coat));
        // Five teeth, at x = -0.3, -0.15, 0, 0.15 and 0.3. The limit is 0.31 because the repeated
        // float additions may land slightly above 0.3, which would lose the last tooth. The half
        // turn about x points the cones down.
        for (float x = -0.3f; x <= 0.31f; x += 0.15f)
            add(root, "head", ws::cone(0.07f, 0.14f, {x, -0.22f, 0.55f}, kIvory, {180, 0, 0}));
        add(root, "head", ws::sphere(0.12f, {0.32f, 0.2f, 0.3f}, {0.9f, 0.75f, 0.1f, 1.f}));
        add(root, "head", ws::sphere(0.12f, {-0.32f, 0.2f, 0.3f}, {0.9f, 0.75f, 0.1f, 1.f}));
    };
    return l;
}

}  // namespace looks

// Builds a fresh look on each call, so a caller may alter its copy freely. The switch names every
// kind and has no default, which lets compilers that check enum switches warn when a new kind
// lacks its case.
AnimalLook AnimalLook::of(AnimalKind kind) {
    switch (kind) {
        case AnimalKind::Deer:
            return looks::deer();
        case AnimalKind::Wolf:
            return looks::wolf();
        case AnimalKind::Bear:
            return looks::bear();
        case AnimalKind::Boar:
            return looks::boar();
        case AnimalKind::Lion:
            return looks::lion();
        case AnimalKind::Elephant:
            return looks::elephant();
        case AnimalKind::Gorilla:
            return looks::gorilla();
        case AnimalKind::Dinosaur:
            return looks::dinosaur();
        case AnimalKind::Dog:
            return looks::dog();
        case AnimalKind::Moose:
            return looks::moose();
        case AnimalKind::Fox:
            return looks::fox();
        case AnimalKind::Elk:
            return looks::elk();
        case AnimalKind::Bison:
            return looks::bison();
        case AnimalKind::Goat:
            return looks::goat();
        case AnimalKind::Leopard:
            return looks::leopard();
        case AnimalKind::Rhino:
            return looks::rhino();
        case AnimalKind::Hyena:
            return looks::hyena();
    }
    // Reached only when the value matches no named kind, such as a stray number cast from a saved
    // table; such an animal turns out a deer.
    return looks::deer();
}
