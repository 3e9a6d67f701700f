// Animals 2 and 3: the Chomper, a long-jawed dinosaur biter with a heavy tail, and the
// Bullhorn, a bull-headed brute with sweeping horns, a shaggy mane and hooves.
#include "content/PlayableLook.h"
#include "content/PlayableLookParts.h"

namespace playable {
using ws::Vec3;
using ws::Vec4;

// Lays the body out lengthwise instead of upright. Added up without any pose, the joints put the
// head 2.1 m ahead of the hips, and the tail tip trails 4.2 m behind them as a counterweight to
// the eye.
Look chomper() {
    Look l;
    l.name = "Chomper";
    Skeleton& s = l.skeleton;
    s.clip.thigh = 0.95f;
    s.clip.shin = 0.9f;
    s.clip.ankle = 0.25f;
    s.clip.upperArm = 0.95f;
    s.clip.forearm = 0.85f;
    s.clip.walkSpeed = 2.4f;
    s.clip.walkStride = 2.8f;
    s.clip.runSpeed = 8.f;
    s.clip.runStride = 5.6f;
    s.clip.lieHeight = 0.9f;
    s.legX = 0.55f;
    s.chestAt = {0.f, 0.6f, 0.75f};
    s.shoulder = {0.62f, 0.2f, 0.55f};
    s.neckAt = {0.f, 0.55f, 0.95f};
    s.headAt = {0.f, 0.35f, 0.4f};
    s.jawAt = {0.f, -0.2f, 0.1f};
    // The tail joint carries the cone and stripes added at the end of the dressing, so it must be
    // asked for here.
    s.tail = true;
    s.tailAt = {0.f, 0.2f, -0.6f};
    s.radius = 1.f;
    l.dress = [](const Joints& j, const Skeleton& sk) {
        const Vec4 scales{0.36f, 0.53f, 0.26f, 1.f}, stripe{0.2f, 0.32f, 0.16f, 1.f}, belly{0.86f, 0.78f, 0.46f, 1.f};
        const Vec4 tooth{0.96f, 0.94f, 0.86f, 1.f}, eye{1.f, 0.85f, 0.15f, 1.f}, black{0.05f, 0.05f, 0.05f, 1.f};
        const Vec4 mouth{0.62f, 0.15f, 0.15f, 1.f}, claw{0.2f, 0.18f, 0.15f, 1.f};
        const BrawlerClipParams& c = sk.clip;
        wear(j.hips, ws::ellipsoid({1.5f, 1.3f, 1.6f}, {0.f, 0.15f, -0.1f}, scales));
        // A negative pitch lifts the front end of a shape, so the trunk climbs from the hips
        // towards the chest. The belly shape below shares the angle to stay parallel.
        wear(j.spine, ws::ellipsoid({1.55f, 1.45f, 1.9f}, {0.f, 0.45f, 0.4f}, scales, {-20.f, 0.f, 0.f}));
        // The belly is centred lower than the scales and reaches about 0.07 m further down before
        // the tilt, so the pale colour shows on the underside.
        wear(j.spine, ws::ellipsoid({1.2f, 1.1f, 1.5f}, {0.f, 0.2f, 0.55f}, belly, {-20.f, 0.f, 0.f}));
        wear(j.chest, ws::ellipsoid({1.4f, 1.3f, 1.5f}, {0.f, 0.15f, 0.3f}, scales, {-25.f, 0.f, 0.f}));
        wear(j.chest, ws::ellipsoid({1.f, 0.9f, 1.1f}, {0.f, -0.1f, 0.45f}, belly, {-25.f, 0.f, 0.f}));
        // Dark stripes over the back, and a row of blunt plates along the spine.
        for (int k = 0; k < 4; ++k) {
            // The bands go from front to back at z 0.85, 0.4, -0.05 and -0.5, dropping 0.12 at
            // each step to follow the sloping back. The plates reuse z and the same drop, so both
            // rows have to be changed together.
            const float z = 0.85f - 0.45f * float(k);
            wear(j.spine,
                 ws::box({1.45f, 0.14f, 0.16f}, {0.f, 0.95f - 0.12f * float(k), z}, stripe, {-20.f, 0.f, 0.f}));
            wear(j.spine, partshape::spike({0.f, 1.05f - 0.12f * float(k), z},
                                           {0.f, 1.35f - 0.12f * float(k), z - 0.1f}, 0.28f, stripe));
        }
        wear(j.neck, ws::ellipsoid({0.95f, 1.2f, 0.95f}, {0.f, 0.1f, 0.1f}, scales, {-35.f, 0.f, 0.f}));
        // The head: a long box of a skull and jaws full of teeth.
        wear(j.head, ws::ellipsoid({0.92f, 0.66f, 0.9f}, {0.f, 0.04f, 0.15f}, scales));
        wear(j.head, ws::box({0.72f, 0.44f, 1.f}, {0.f, -0.04f, 0.66f}, scales, {4.f, 0.f, 0.f}));  // the snout
        // Rounds off the square end of the snout: the box stops near z 1.16 and this reaches 1.32.
        wear(j.head, ws::ellipsoid({0.74f, 0.46f, 0.4f}, {0.f, -0.04f, 1.12f}, scales));
        for (float x : {-1.f, 1.f}) wear(j.head, ws::sphere(0.09f, {x * 0.18f, 0.16f, 1.28f}, black));  // nostrils
        wear(j.head, ws::box({0.9f, 0.22f, 0.5f}, {0.f, 0.25f, 0.05f}, stripe));
        // Pupils are moved outwards and forwards from the eye's centre so that they break through
        // its surface. The five upper teeth start at y -0.26, the snout's lower face, and at x
        // 0.36, its side edge, so resizing the snout box means moving them too.
        for (float x : {-1.f, 1.f}) {
            wear(j.head, ws::sphere(0.2f, {x * 0.4f, 0.15f, 0.2f}, eye));
            wear(j.head, ws::sphere(0.1f, {x * 0.47f, 0.16f, 0.24f}, black));
            wear(j.head, ws::box({0.25f, 0.1f, 0.3f}, {x * 0.3f, 0.3f, 0.2f}, stripe, {0.f, 0.f, x * 20.f}));
            for (int k = 0; k < 5; ++k)
                wear(j.head, partshape::spike({x * 0.36f, -0.26f, 0.35f + 0.2f * float(k)},
                                              {x * 0.36f, -0.44f, 0.35f + 0.2f * float(k)}, 0.1f, tooth));
        }
        wear(j.jaw, ws::box({0.68f, 0.26f, 1.15f}, {0.f, -0.1f, 0.5f}, belly));
        // The lining is narrower than the jaw and stands 0.04 above it, which leaves a pale rim
        // around the mouth.
        wear(j.jaw, ws::box({0.56f, 0.06f, 1.f}, {0.f, 0.04f, 0.5f}, mouth));
        // The jaw joint is 0.1 ahead of the head joint, so these teeth line up with the upper ones
        // from the second to the fifth. At x 0.3 they stand inside the upper row and, with the jaw
        // at rest, are hidden in the snout until it opens.
        for (float x : {-1.f, 1.f})
            for (int k = 0; k < 4; ++k)
                wear(j.jaw, partshape::spike({x * 0.3f, 0.02f, 0.45f + 0.2f * float(k)},
                                             {x * 0.3f, 0.18f, 0.45f + 0.2f * float(k)}, 0.09f, tooth));
        for (int side = 0; side < 2; ++side) {
            // The arms are under half the thigh's thickness, which gives the small forelimbs of a
            // biter although the bones themselves are long.
            partshape::limb(j.upperArm[side], c.upperArm, 0.42f, scales);
            partshape::limb(j.forearm[side], c.forearm, 0.36f, scales);
            wear(j.hand[side], ws::ellipsoid({0.36f, 0.3f, 0.36f}, {0.f, -0.12f, 0.04f}, scales));
            // Stepping by 2 skips the middle, so there are two claws, at k -1 and 1.
            for (int k = -1; k <= 1; k += 2)
                wear(j.hand[side],
                     partshape::spike({float(k) * 0.08f, -0.2f, 0.12f}, {float(k) * 0.1f, -0.48f, 0.3f}, 0.1f, claw));
            partshape::limb(j.thigh[side], c.thigh, 1.05f, scales, 1.1f);
            wear(j.thigh[side], ws::box({0.9f, 0.12f, 0.5f}, {0.f, -0.25f, -0.25f}, stripe, {20.f, 0.f, 0.f}));
            partshape::limb(j.shin[side], c.shin, 0.6f, scales);
            partshape::foot(j.foot[side], c.ankle, {0.72f, 0.28f, 1.1f}, stripe, claw);
        }
        // The tail: thick at the hips, sweeping back to a point, striped.
        wear(j.tail, ws::ellipsoid({1.1f, 1.f, 1.6f}, {0.f, -0.05f, -0.5f}, scales));
        // The cone starts at z -0.9, inside the ellipsoid that ends at -1.3, so its flat base is
        // hidden and the tail looks like one piece.
        wear(j.tail, partshape::spike({0.f, -0.1f, -0.9f}, {0.f, -0.45f, -3.6f}, 0.9f, scales));
        // The stripe widths fall from 0.7 to 0.55 and 0.4 as the tail thins towards its tip.
        for (int k = 0; k < 3; ++k)
            wear(j.tail, ws::box({0.7f - 0.15f * float(k), 0.1f, 0.18f},
                                 {0.f, 0.32f - 0.1f * float(k), -1.f - 0.65f * float(k)}, stripe, {-6.f, 0.f, 0.f}));
    };
    return l;
}

// Combines an upright, broad-shouldered body with a long face, horns and hooves. The mane colour
// returns on shoulders, thighs, shins and tail to tie the parts together.
Look bullhorn() {
    Look l;
    l.name = "Bullhorn";
    Skeleton& s = l.skeleton;
    s.clip.thigh = 0.85f;
    s.clip.shin = 0.85f;
    s.clip.ankle = 0.22f;
    s.clip.upperArm = 1.05f;
    s.clip.forearm = 0.95f;
    s.clip.walkSpeed = 2.3f;
    s.clip.walkStride = 2.6f;
    s.clip.runSpeed = 7.4f;
    s.clip.runStride = 5.2f;
    s.clip.lieHeight = 0.9f;
    s.legX = 0.5f;
    s.chestAt = {0.f, 1.f, 0.22f};
    s.shoulder = {1.2f, 0.7f, 0.f};
    s.neckAt = {0.f, 0.8f, 0.55f};
    s.headAt = {0.f, 0.08f, 0.25f};
    s.jawAt = {0.f, -0.22f, 0.4f};
    // Needed by the rod and tuft that the dressing hangs on j.tail.
    s.tail = true;
    s.tailAt = {0.f, 0.f, -0.55f};
    s.radius = 0.95f;
    l.dress = [](const Joints& j, const Skeleton& sk) {
        const Vec4 hide{0.45f, 0.24f, 0.15f, 1.f}, mane{0.24f, 0.14f, 0.09f, 1.f}, muzzle{0.72f, 0.6f, 0.5f, 1.f};
        const Vec4 horn{0.92f, 0.88f, 0.76f, 1.f}, tip{0.2f, 0.18f, 0.16f, 1.f}, gold{0.95f, 0.75f, 0.22f, 1.f};
        const Vec4 eye{0.9f, 0.15f, 0.1f, 1.f}, hoof{0.1f, 0.09f, 0.09f, 1.f}, black{0.06f, 0.05f, 0.05f, 1.f};
        const Vec4 belt{0.3f, 0.2f, 0.12f, 1.f};
        const BrawlerClipParams& c = sk.clip;
        wear(j.hips, ws::ellipsoid({1.45f, 1.f, 1.1f}, {0.f, 0.05f, 0.f}, hide));
        wear(j.hips, ws::cylinder(1.52f, 0.3f, {0.f, 0.25f, 0.f}, belt));  // a studded belt
        wear(j.hips, ws::sphere(0.3f, {0.f, 0.25f, 0.56f}, gold));
        wear(j.spine, ws::ellipsoid({1.65f, 1.3f, 1.2f}, {0.f, 0.55f, 0.f}, hide));
        wear(j.spine, ws::ellipsoid({1.3f, 1.1f, 0.9f}, {0.f, 0.5f, 0.28f}, tone(hide, 1.15f)));
        wear(j.chest, ws::ellipsoid({2.45f, 1.6f, 1.55f}, {0.f, 0.4f, 0.f}, hide));
        // The mane rises to 1.45 over the chest's 1.2 and reaches further back, so it covers the
        // upper chest. The next shape brings it round the front.
        wear(j.chest, ws::ellipsoid({2.f, 1.2f, 1.5f}, {0.f, 0.85f, -0.15f}, mane));  // the shaggy mane
        wear(j.chest, ws::ellipsoid({1.4f, 1.f, 0.8f}, {0.f, 0.75f, 0.45f}, mane));
        wear(j.neck, ws::ellipsoid({1.f, 0.85f, 0.9f}, {0.f, 0.f, 0.f}, mane));
        // The bull's head: a long face, a pale muzzle with a gold ring, horns sweeping out and up.
        wear(j.head, ws::ellipsoid({0.8f, 0.75f, 0.8f}, {0.f, 0.08f, 0.05f}, hide));
        // A positive pitch lowers the front end. Face, muzzle, ring and jaw share the same 22
        // degrees, so change them together or the parts stop lining up.
        wear(j.head, ws::ellipsoid({0.64f, 0.62f, 0.9f}, {0.f, -0.1f, 0.42f}, hide, {22.f, 0.f, 0.f}));
        wear(j.head, ws::ellipsoid({0.66f, 0.42f, 0.46f}, {0.f, -0.33f, 0.78f}, muzzle, {22.f, 0.f, 0.f}));
        // The ring is a solid disc 0.06 thick, hung low enough to show beneath the muzzle.
        wear(j.head, ws::ellipsoid({0.32f, 0.3f, 0.06f}, {0.f, -0.55f, 0.94f}, gold, {22.f, 0.f, 0.f}));  // nose ring
        wear(j.head, ws::ellipsoid({0.3f, 0.3f, 0.25f}, {0.f, 0.4f, 0.05f}, mane));                       // forelock
        for (float x : {-1.f, 1.f}) {
            wear(j.head, ws::sphere(0.12f, {x * 0.26f, 0.12f, 0.4f}, eye));
            wear(j.head, ws::sphere(0.1f, {x * 0.14f, -0.3f, 0.99f}, black));
            wear(j.head, ws::ellipsoid({0.32f, 0.14f, 0.18f}, {x * 0.46f, 0.15f, -0.05f}, hide, {0.f, 0.f, x * 30.f}));
            // Four points make two cylinders and a closing spike, 0.3, 0.23 and 0.16 thick, with
            // balls over the two bends. Multiplying x by the side mirrors the whole curve.
            partshape::horn(j.head,
                            {{x * 0.3f, 0.3f, 0.05f},
                             {x * 0.75f, 0.42f, 0.05f},
                             {x * 1.05f, 0.7f, 0.22f},
                             {x * 1.08f, 1.08f, 0.46f}},
                            0.3f, 0.16f, horn);
            // The dark tip begins 0.02 below the horn's last point at y 1.08, so it swallows the
            // spike's end. Move it whenever that point moves.
            wear(j.head, partshape::spike({x * 1.08f, 1.06f, 0.45f}, {x * 1.04f, 1.3f, 0.6f}, 0.15f, tip));
        }
        wear(j.jaw, ws::box({0.5f, 0.14f, 0.4f}, {0.f, -0.04f, 0.2f}, muzzle, {22.f, 0.f, 0.f}));
        for (int side = 0; side < 2; ++side) {
            const float x = side == 0 ? -1.f : 1.f;
            partshape::limb(j.upperArm[side], c.upperArm, 0.8f, hide, 1.05f);
            wear(j.upperArm[side], ws::sphere(0.95f, {0.f, 0.f, 0.f}, mane));
            partshape::limb(j.forearm[side], c.forearm, 0.76f, hide);
            wear(j.forearm[side], ws::cylinder(0.8f, 0.22f, {0.f, -0.75f, 0.f}, gold));  // a gold cuff
            wear(j.hand[side], ws::ellipsoid({0.7f, 0.6f, 0.72f}, {0.f, -0.27f, 0.05f}, tone(hide, 0.8f)));
            wear(j.hand[side], ws::ellipsoid({0.66f, 0.24f, 0.3f}, {0.f, -0.42f, 0.3f}, tone(hide, 0.65f)));
            partshape::limb(j.thigh[side], c.thigh, 0.9f, mane, 1.1f);
            partshape::limb(j.shin[side], c.shin, 0.62f, hide);
            // Placed at 0.85 of the shin's length, about 0.13 m above the ankle joint, so it stays
            // by the hoof if the shin is resized.
            wear(j.shin[side], ws::ellipsoid({0.7f, 0.4f, 0.7f}, {0.f, -c.shin * 0.85f, 0.f}, mane));  // fetlock tufts
            // Hooves, split in two.
            wear(j.foot[side], ws::cylinder(0.6f, c.ankle * 1.2f, {x * 0.0f - 0.16f, -c.ankle * 0.45f, 0.15f}, hoof));
            // Two overlapping cylinders 0.32 apart replace the shared clawed foot. They are 1.2
            // ankles tall and centred 0.45 below the joint in the same measure, so they end at
            // -1.05 ankles and leave no gap above the ground.
            wear(j.foot[side], ws::cylinder(0.6f, c.ankle * 1.2f, {0.16f, -c.ankle * 0.45f, 0.15f}, hoof));
        }
        wear(j.tail, partshape::stick({0.f, 0.f, 0.f}, {0.f, -1.2f, -0.5f}, 0.14f, hide));
        // The tuft spans y -1.1 to -1.6 and so hides the rod's end at -1.2.
        wear(j.tail, ws::ellipsoid({0.3f, 0.5f, 0.3f}, {0.f, -1.35f, -0.55f}, mane));
    };
    return l;
}

}  // namespace playable
