// The smaller hunters: the fox (orange, black stockings, white-tipped brush), the leopard
// (golden, black rosettes, a long tail) and the hyena (sloping back, dark spots and mane).
#include <cmath>

#include "content/AnimalLookMakers.h"
#include "content/AnimalShapes.h"

namespace looks {
using animalshapes::add;
using animalshapes::alongTail;
using animalshapes::shade;
using animalshapes::tailTurn;
using ws::Vec3;
using ws::Vec4;

namespace {

// Builds the looks of three hunters, which share this nose colour. Each maker fills in proportions
// and colours, then leaves a closure in extras that later adds the muzzle, ears, markings and tail
// to the named parts. Coats are patterned by scattering spots over an ellipsoid of the same size
// as the part beneath, so the closures carry copies of those sizes as well as colours.
const Vec4 kNose{0.07f, 0.06f, 0.06f, 1.f};

// Feeds a whole list, as returned by chain or spots, to add, which takes one shape at a time; an
// empty list adds nothing. The unnamed namespace keeps it local, so a helper of the same name in
// another source file does not clash at link time.
void addAll(ws::GameObject& root, const char* part, const std::vector<ws::Shape>& shapes) {
    for (const ws::Shape& s : shapes) add(root, part, s);
}

}  // namespace

AnimalLook fox() {
    AnimalLook l;
    l.hipHeight = 0.28f;
    l.body = {0.2f, 0.22f, 0.55f};
    l.neckLength = 0.14f;
    l.neckRise = 35.f;
    l.neckThickness = 0.12f;
    l.head = {0.15f, 0.13f, 0.22f};
    l.legThickness = 0.045f;
    l.thigh = 1.8f;
    l.tailLength = 0.42f;
    l.tailDroop = 25.f;
    // Goes with the snout spike below, whose tip is at z = 0.32: less 0.14 that leaves 0.18, about
    // four fifths of the head's 0.22 length. Change the two together.
    l.snoutReach = 0.14f;
    l.coat = {0.86f, 0.44f, 0.16f, 1.f};
    l.belly = {0.96f, 0.94f, 0.9f, 1.f};
    l.dark = {0.1f, 0.08f, 0.07f, 1.f};
    // Only the lower legs are dark; legColor stays unset, so legs() still gives the orange coat
    // above the stockings.
    l.lowerLegColor = Vec4{0.13f, 0.1f, 0.08f, 1.f};
    l.walkSpeed = 1.2f;
    l.runSpeed = 8.f;
    l.agentRadius = 0.3f;
    const Vec4 coat = l.coat, white = l.belly, dark = l.dark;
    const float droop = l.tailDroop;
    l.extras = [coat, white, dark, droop](ws::GameObject& root) {
        // The pointed snout, white cheeks and chest, tall ears with black backs.
        add(root, "head", animalshapes::spike({0, -0.02f, 0.12f}, {0, -0.025f, 0.32f}, 0.09f, coat));
        add(root, "head", ws::sphere(0.03f, {0, -0.02f, 0.3f}, kNose));
        add(root, "head", ws::ellipsoid({0.13f, 0.07f, 0.17f}, {0, -0.04f, 0.1f}, white));
        add(root, "neck", ws::ellipsoid({0.11f, 0.12f, 0.12f}, {0, 0.02f, 0.06f}, white));
        for (float s : {-1.f, 1.f}) {
            // The ear, followed by a small dark spike that starts two thirds of the way up the
            // same line and ends at the same tip. Moving one without the other would pull the
            // black off the ear.
            add(root, "head", animalshapes::spike({s * 0.045f, 0.04f, 0.01f}, {s * 0.07f, 0.16f, -0.01f}, 0.07f, coat));
            add(root, "head",
                animalshapes::spike({s * 0.062f, 0.12f, -0.005f}, {s * 0.07f, 0.16f, -0.01f}, 0.03f, dark));
        }
        // The full brush with its white tip.
        add(root, "tail", ws::ellipsoid({0.13f, 0.13f, 0.42f}, alongTail(droop, 0.22f), coat, tailTurn(droop)));
        // The 0.42 is tailLength again, so the white ball sits on the tail's end, where the brush
        // (0.01 to 0.43) runs out.
        add(root, "tail", ws::sphere(0.09f, alongTail(droop, 0.42f), white));
    };
    return l;
}

AnimalLook leopard() {
    AnimalLook l;
    l.hipHeight = 0.5f;
    l.body = {0.32f, 0.36f, 1.05f};
    l.neckLength = 0.24f;
    l.neckRise = 20.f;
    l.neckThickness = 0.19f;
    l.head = {0.24f, 0.21f, 0.25f};
    l.legThickness = 0.085f;
    l.thigh = 1.8f;
    l.tailLength = 0.55f;
    l.tailDroop = 40.f;
    l.coat = {0.87f, 0.68f, 0.36f, 1.f};
    l.belly = {0.96f, 0.92f, 0.8f, 1.f};
    l.dark = {0.13f, 0.1f, 0.08f, 1.f};
    l.walkSpeed = 1.3f;
    l.runSpeed = 11.f;
    l.agentRadius = 0.45f;
    const Vec4 coat = l.coat, cream = l.belly, spot = l.dark;
    // The sizes are copied for the closure because the spots have to land on the surface of the
    // torso, head and legs; resizing the animal then moves its markings too.
    const Vec3 body = l.body, head = l.head;
    const float hip = l.hipHeight, leg = l.legThickness, droop = l.tailDroop, tail = l.tailLength;
    l.extras = [coat, cream, spot, body, head, hip, leg, droop, tail](ws::GameObject& root) {
        // Rosettes: dark rings round a centre a shade darker than the coat.
        addAll(root, "body", animalshapes::spots(body, {0, 0, 0}, 80, 0.06f, spot, 7, 110.f, shade(coat, 0.78f)));
        addAll(root, "neck", animalshapes::spots({0.19f, 0.19f, 0.3f}, {0, 0.04f, 0.11f}, 8, 0.05f, spot, 8));
        // Centred ahead of the part's origin by 0.3 of the head's length, here 0.25 * 0.3 = 0.075.
        addAll(root, "head", animalshapes::spots(head, {0, 0, head.z * 0.3f}, 10, 0.03f, spot, 9, 70.f));
        for (const char* part : {"leg_fl", "leg_fr", "leg_bl", "leg_br"})
            for (int k = 0; k < 4; ++k) {
                // Alternates the spots between the two sides of the leg on the way down.
                const float side = k % 2 ? 1.f : -1.f;
                // Heights are fractions of the leg: with a hip at 0.5 the spots sit 0.125, 0.2,
                // 0.275 and 0.35 below the top, which leaves the paw plain.
                add(root, part,
                    ws::sphere(0.04f, {side * leg * 0.42f, -hip * (0.25f + 0.15f * float(k)), leg * 0.15f}, spot));
            }
        // A short cream muzzle, small round ears, rings down the long tail.
        add(root, "head", ws::ellipsoid({0.14f, 0.1f, 0.1f}, {0, -0.04f, 0.19f}, cream));
        add(root, "head", ws::sphere(0.035f, {0, -0.01f, 0.235f}, kNose));
        for (float s : {-1.f, 1.f}) add(root, "head", ws::sphere(0.07f, {s * 0.08f, 0.09f, -0.02f}, spot));
        // The tail hangs low and curls up at its dark-ringed end.
        const Vec3 end = alongTail(droop, tail);
        addAll(root, "tail",
               animalshapes::chain(
                   {end, end + Vec3(0, -0.05f, -0.12f), end + Vec3(0, 0.02f, -0.24f), end + Vec3(0, 0.14f, -0.28f)},
                   0.05f, 0.045f, coat));
        for (int k = 0; k < 4; ++k)
            add(root, "tail", ws::sphere(0.06f, alongTail(droop, 0.3f + 0.13f * float(k)), spot));
        // Caps the curl, so its offset has to equal the last point of the chain above.
        add(root, "tail", ws::sphere(0.065f, end + Vec3(0, 0.14f, -0.28f), spot));
    };
    return l;
}

// The four legs share one hipHeight; the slope of the back comes entirely from the shoulder shape
// added below.
AnimalLook hyena() {
    AnimalLook l;
    l.hipHeight = 0.5f;
    l.body = {0.38f, 0.44f, 0.95f};
    l.neckLength = 0.2f;
    l.neckRise = 30.f;
    l.neckThickness = 0.26f;
    l.head = {0.27f, 0.27f, 0.36f};
    l.legThickness = 0.09f;
    l.thigh = 1.6f;
    l.tailLength = 0.28f;
    l.tailDroop = 55.f;
    l.coat = {0.7f, 0.6f, 0.44f, 1.f};
    l.belly = {0.8f, 0.73f, 0.6f, 1.f};
    l.dark = {0.2f, 0.16f, 0.12f, 1.f};
    l.headColor = Vec4{0.62f, 0.52f, 0.38f, 1.f};
    l.walkSpeed = 1.3f;
    l.runSpeed = 9.f;
    l.agentRadius = 0.45f;
    const Vec4 coat = l.coat, dark = l.dark;
    const Vec3 body = l.body;
    const float droop = l.tailDroop;
    l.extras = [coat, dark, body, droop](ws::GameObject& root) {
        // Heavy shoulders over a lower rump make the sloping back; a dark mane runs along it.
        const Vec3 withers{0.4f, 0.46f, 0.55f}, at{0, 0.12f, 0.25f};
        // Its top is at 0.12 + 0.23 = 0.35 against the torso's 0.22, and it ends near the middle
        // of the body, so the back falls away behind it.
        add(root, "body", ws::ellipsoid(withers, at, coat));
        // Lightened from the dark colour so the spots stay distinct from the mane.
        const Vec4 spot = shade(dark, 1.5f);
        addAll(root, "body", animalshapes::spots(body, {0, 0, 0}, 45, 0.06f, spot, 11, 120.f));
        // A second scatter over the shoulders, since their shape covers the torso's spots there.
        addAll(root, "body", animalshapes::spots(withers, at, 12, 0.055f, spot, 12, 120.f));
        // Narrow and topping out at 0.39, it shows as a crest 0.04 above the shoulders.
        add(root, "body", ws::ellipsoid({0.07f, 0.5f, 0.6f}, {0, 0.14f, 0.25f}, dark));
        // Direction of the neck, with neckRise's 30 degrees written out: (0, 0.5, 0.87). The mane
        // is set 0.15 along it, lifted by 0.05 and tilted by the same 30, so a new neckRise has to
        // be repeated in all three places.
        const Vec3 along{0.f, std::sin(glm::radians(30.f)), std::cos(glm::radians(30.f))};
        add(root, "neck", ws::ellipsoid({0.07f, 0.34f, 0.42f}, along * 0.15f + Vec3(0, 0.05f, 0), dark, {-30.f, 0, 0}));
        // The blunt dark muzzle and round ears.
        add(root, "head", ws::ellipsoid({0.16f, 0.15f, 0.17f}, {0, -0.03f, 0.26f}, dark));
        add(root, "head", ws::sphere(0.045f, {0, -0.0f, 0.345f}, kNose));
        for (float s : {-1.f, 1.f})
            add(root, "head", ws::ellipsoid({0.1f, 0.12f, 0.04f}, {s * 0.09f, 0.13f, -0.03f}, dark, {0, 0, -s * 20.f}));
        // Covers 0.1 to 0.3 along a tail of 0.28, so the root keeps the coat colour and the end is
        // dark.
        add(root, "tail", ws::ellipsoid({0.09f, 0.09f, 0.2f}, alongTail(droop, 0.2f), dark, tailTurn(droop)));
    };
    return l;
}

}  // namespace looks
