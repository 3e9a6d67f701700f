// Animals 1 and 4: the Grizzly, a giant brown bear up on its hind legs, and the
// Silverback, a giant ape with knuckle-dragging arms and a silver saddle.
#include "content/PlayableLook.h"
#include "content/PlayableLookParts.h"

namespace playable {
using ws::Vec3;
using ws::Vec4;

// Builds the bear from overlapping ellipsoids, where the shape that reaches furthest out decides
// which colour is seen. Sizes are full widths, so half of each counts from the centre when judging
// what will show.
Look grizzly() {
    Look l;
    l.name = "Grizzly";
    Skeleton& s = l.skeleton;
    s.clip.thigh = 0.75f;
    s.clip.shin = 0.7f;
    s.clip.ankle = 0.22f;
    s.clip.upperArm = 0.95f;
    s.clip.forearm = 0.9f;
    s.clip.walkSpeed = 2.f;
    s.clip.walkStride = 2.2f;
    s.clip.runSpeed = 6.5f;
    s.clip.runStride = 4.6f;
    s.clip.lieHeight = 1.f;
    s.legX = 0.5f;
    s.chestAt = {0.f, 0.95f, 0.12f};
    s.shoulder = {1.05f, 0.62f, 0.05f};
    s.neckAt = {0.f, 0.85f, 0.35f};
    s.headAt = {0.f, 0.22f, 0.25f};
    s.jawAt = {0.f, -0.12f, 0.35f};
    // The dressing function puts a shape on j.tail, so this flag has to stay true as long as it
    // does.
    s.tail = true;
    // The joint sits just inside the back of the hips, whose ellipsoid ends at z -0.675. The tail
    // ball reaches -0.825, so about 0.15 m of it shows as a stub.
    s.tailAt = {0.f, 0.1f, -0.6f};
    s.radius = 0.95f;
    l.dress = [](const Joints& j, const Skeleton& sk) {
        const Vec4 fur{0.43f, 0.28f, 0.15f, 1.f}, dark{0.3f, 0.19f, 0.1f, 1.f}, grizzle{0.58f, 0.43f, 0.28f, 1.f};
        const Vec4 muzzle{0.72f, 0.56f, 0.38f, 1.f}, claw{0.9f, 0.87f, 0.78f, 1.f}, black{0.07f, 0.06f, 0.06f, 1.f};
        const Vec4 mouth{0.5f, 0.12f, 0.12f, 1.f};
        const BrawlerClipParams& c = sk.clip;
        wear(j.hips, ws::ellipsoid({1.5f, 1.15f, 1.25f}, {0.f, 0.05f, -0.05f}, fur));
        wear(j.spine, ws::ellipsoid({1.95f, 1.7f, 1.65f}, {0.f, 0.45f, 0.08f}, fur));
        // The lighter belly shows because it reaches z 0.98 while the fur behind it stops at
        // 0.905. Being narrower, 1.5 against 1.95, it leaves the flanks dark.
        wear(j.spine, ws::ellipsoid({1.5f, 1.3f, 1.2f}, {0.f, 0.4f, 0.38f}, tone(fur, 1.12f)));
        wear(j.chest, ws::ellipsoid({2.15f, 1.6f, 1.5f}, {0.f, 0.35f, 0.f}, fur));
        // Its top is at 1.255, about 0.1 above the chest's 1.15, which is what makes the hump
        // visible over the back.
        wear(j.chest, ws::ellipsoid({1.7f, 0.95f, 1.2f}, {0.f, 0.78f, -0.18f}, grizzle));  // the shoulder hump
        wear(j.neck, ws::ellipsoid({1.05f, 0.95f, 0.95f}, {0.f, 0.f, 0.f}, fur));
        wear(j.head, ws::ellipsoid({0.95f, 0.85f, 0.95f}, {0.f, 0.05f, 0.1f}, fur));
        wear(j.head, ws::ellipsoid({0.52f, 0.42f, 0.62f}, {0.f, -0.06f, 0.55f}, muzzle));
        // The muzzle ends at z 0.86 and the nose is centred there, so half of it sticks out.
        wear(j.head, ws::ellipsoid({0.24f, 0.16f, 0.16f}, {0.f, 0.04f, 0.86f}, black));
        for (float x : {-1.f, 1.f}) {
            wear(j.head, ws::sphere(0.32f, {x * 0.38f, 0.42f, -0.05f}, fur));
            wear(j.head, ws::sphere(0.16f, {x * 0.38f, 0.44f, 0.02f}, dark));
            wear(j.head, ws::sphere(0.1f, {x * 0.22f, 0.18f, 0.5f}, black));
        }
        wear(j.jaw, ws::ellipsoid({0.44f, 0.2f, 0.5f}, {0.f, -0.06f, 0.22f}, muzzle));
        // The lining's top is at 0.06 and the jaw's at 0.04, so a thin strip of mouth colour stays
        // above the jaw instead of vanishing inside it.
        wear(j.jaw, ws::box({0.34f, 0.06f, 0.4f}, {0.f, 0.03f, 0.22f}, mouth));
        for (int side = 0; side < 2; ++side) {
            partshape::limb(j.upperArm[side], c.upperArm, 0.78f, fur, 1.05f);
            wear(j.upperArm[side], ws::sphere(0.85f, {0.f, -0.05f, 0.f}, fur));
            partshape::limb(j.forearm[side], c.forearm, 0.74f, fur);
            wear(j.hand[side], ws::ellipsoid({0.72f, 0.5f, 0.78f}, {0.f, -0.22f, 0.06f}, dark));
            for (int k = 0; k < 4; ++k) {
                // Four claws sit 0.16 apart at x -0.24, -0.08, 0.08 and 0.24. Their tips are
                // scaled by 1.1, so the outer ones fan out to 0.264. The row is symmetric, so both
                // paws use the same numbers.
                const float x = -0.24f + 0.16f * float(k);
                wear(j.hand[side], partshape::spike({x, -0.36f, 0.3f}, {x * 1.1f, -0.68f, 0.5f}, 0.1f, claw));
            }
            partshape::limb(j.thigh[side], c.thigh, 0.92f, fur, 1.15f);
            partshape::limb(j.shin[side], c.shin, 0.72f, fur);
            partshape::foot(j.foot[side], c.ankle, {0.72f, 0.26f, 0.95f}, dark, claw);
        }
        wear(j.tail, ws::sphere(0.35f, {0.f, 0.f, -0.05f}, fur));
    };
    return l;
}

// Uses dark fur as the base and lays silver along the back. The long arms and the forward-set neck
// give the ape its stoop without any special case in the dressing.
Look silverback() {
    Look l;
    l.name = "Silverback";
    Skeleton& s = l.skeleton;
    s.clip.thigh = 0.7f;
    s.clip.shin = 0.65f;
    s.clip.ankle = 0.2f;
    // With straight legs and an upright back the shoulder is at 1.55 + 0.95 + 0.8 = 3.3 m. Arms of
    // 2.55 m bring the wrist to 0.75 m and the underside of the fist to about 0.17 m, so a small
    // stoop takes the knuckles to the ground.
    s.clip.upperArm = 1.3f;
    s.clip.forearm = 1.25f;
    s.clip.walkSpeed = 2.f;
    s.clip.walkStride = 2.1f;
    s.clip.runSpeed = 6.8f;
    s.clip.runStride = 4.4f;
    s.clip.lieHeight = 0.95f;
    s.legX = 0.5f;
    s.chestAt = {0.f, 0.95f, 0.35f};
    s.shoulder = {1.2f, 0.8f, 0.1f};
    s.neckAt = {0.f, 0.8f, 0.62f};
    s.headAt = {0.f, 0.12f, 0.3f};
    s.jawAt = {0.f, -0.18f, 0.3f};
    s.radius = 0.95f;
    l.dress = [](const Joints& j, const Skeleton& sk) {
        const Vec4 fur{0.2f, 0.19f, 0.21f, 1.f}, silver{0.68f, 0.69f, 0.72f, 1.f}, skin{0.38f, 0.34f, 0.35f, 1.f};
        const Vec4 eye{0.85f, 0.55f, 0.2f, 1.f}, black{0.05f, 0.05f, 0.05f, 1.f}, mouth{0.45f, 0.12f, 0.14f, 1.f};
        const Vec4 tooth{0.93f, 0.9f, 0.8f, 1.f};
        const BrawlerClipParams& c = sk.clip;
        wear(j.hips, ws::ellipsoid({1.4f, 1.f, 1.15f}, {0.f, 0.05f, -0.05f}, silver));
        wear(j.spine, ws::ellipsoid({1.7f, 1.4f, 1.35f}, {0.f, 0.5f, 0.05f}, silver));
        // The dark belly reaches z 0.88 in front, past the silver's 0.725, but ends at -0.12
        // behind. The trunk therefore looks dark from the front and silver from the back.
        wear(j.spine, ws::ellipsoid({1.4f, 1.2f, 1.f}, {0.f, 0.45f, 0.38f}, fur));
        wear(j.chest, ws::ellipsoid({2.5f, 1.7f, 1.65f}, {0.f, 0.4f, 0.f}, fur));
        // The saddle reaches back to z -0.98 while the chest fur ends at -0.825, so the silver
        // shows behind the shoulders.
        wear(j.chest, ws::ellipsoid({1.9f, 0.9f, 1.4f}, {0.f, 0.75f, -0.28f}, silver));  // the silver saddle
        for (float x : {-1.f, 1.f})
            wear(j.chest, ws::ellipsoid({0.85f, 0.7f, 0.35f}, {x * 0.45f, 0.35f, 0.74f}, skin, {0.f, x * 12.f, 0.f}));
        wear(j.neck, ws::ellipsoid({1.f, 0.8f, 0.8f}, {0.f, -0.05f, 0.f}, fur));
        // The head: a tall crest, a heavy brow ridge, a broad dark face.
        wear(j.head, ws::ellipsoid({0.85f, 0.8f, 0.85f}, {0.f, 0.05f, 0.05f}, fur));
        // The crest is half as wide as the skull but rises to 0.71 against 0.45, leaving a tall
        // narrow ridge.
        wear(j.head, ws::ellipsoid({0.4f, 0.62f, 0.7f}, {0.f, 0.4f, -0.1f}, fur));
        wear(j.head, ws::ellipsoid({0.7f, 0.55f, 0.4f}, {0.f, -0.02f, 0.35f}, skin));
        wear(j.head, ws::ellipsoid({0.84f, 0.22f, 0.34f}, {0.f, 0.21f, 0.42f}, tone(fur, 0.8f),
                                   {10.f, 0.f, 0.f}));  // brow ridge
        for (float x : {-1.f, 1.f}) {
            wear(j.head, ws::sphere(0.1f, {x * 0.17f, 0.1f, 0.55f}, eye));
            wear(j.head, ws::sphere(0.1f, {x * 0.09f, -0.08f, 0.6f}, black));  // nostrils
        }
        wear(j.jaw, ws::ellipsoid({0.68f, 0.3f, 0.5f}, {0.f, -0.08f, 0.15f}, skin));
        wear(j.jaw, ws::box({0.5f, 0.06f, 0.35f}, {0.f, 0.06f, 0.2f}, mouth));
        // The canines stand on the jaw and point up, so they drop with it when the mouth opens.
        for (float x : {-1.f, 1.f})
            wear(j.jaw, partshape::spike({x * 0.2f, 0.04f, 0.34f}, {x * 0.2f, 0.24f, 0.36f}, 0.09f, tooth));
        for (int side = 0; side < 2; ++side) {
            partshape::limb(j.upperArm[side], c.upperArm, 0.82f, fur, 1.05f);
            wear(j.upperArm[side], ws::sphere(0.95f, {0.f, -0.05f, 0.f}, fur));
            partshape::limb(j.forearm[side], c.forearm, 0.85f, fur);
            wear(j.hand[side], ws::ellipsoid({0.75f, 0.6f, 0.75f}, {0.f, -0.28f, 0.05f}, skin));
            wear(j.hand[side], ws::ellipsoid({0.7f, 0.24f, 0.3f}, {0.f, -0.45f, 0.28f}, tone(skin, 0.8f)));
            partshape::limb(j.thigh[side], c.thigh, 0.85f, fur, 1.1f);
            partshape::limb(j.shin[side], c.shin, 0.68f, fur);
            // The claw colour is a darker shade of the skin, so the shared foot's claws pass for
            // nails.
            partshape::foot(j.foot[side], c.ankle, {0.7f, 0.25f, 0.9f}, skin, tone(skin, 0.7f));
        }
    };
    return l;
}

}  // namespace playable
