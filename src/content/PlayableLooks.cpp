// Animal 0, the Brute: a slate-skinned giant with a bony hump, bone-plated shoulders and
// forearms like tree trunks; its small head with glowing eyes and tusks sits low between
// the shoulders. About 4.4 m to the top of the hump.
#include "content/PlayableLook.h"
#include "content/PlayableLookParts.h"

namespace playable {
using ws::Vec3;
using ws::Vec4;

// Fills in the measurements first and then stores a dressing function that runs later, once the
// joints exist. The tail flag keeps its default of false, so the dressing leaves j.tail alone.
Look brute() {
    Look l;
    l.name = "Brute";
    Skeleton& s = l.skeleton;
    // The leg lengths fix the standing height: 0.85 + 0.85 + 0.25 puts the hips at 1.95 m on
    // straight legs. The chest joint is 1 m higher and the hump rises 1.495 m above that, which
    // gives the 4.4 m named at the top.
    s.clip.thigh = 0.85f;
    s.clip.shin = 0.85f;
    s.clip.ankle = 0.25f;
    s.clip.upperArm = 1.15f;
    s.clip.forearm = 1.05f;
    s.clip.walkSpeed = 2.2f;
    s.clip.walkStride = 2.6f;
    s.clip.runSpeed = 7.f;
    s.clip.runStride = 5.2f;
    s.clip.lieHeight = 0.95f;
    s.legX = 0.55f;
    s.chestAt = {0.f, 1.f, 0.3f};
    s.shoulder = {1.3f, 0.7f, 0.05f};
    s.neckAt = {0.f, 0.72f, 0.72f};
    s.headAt = {0.f, 0.08f, 0.3f};
    s.jawAt = {0.f, -0.12f, 0.22f};
    s.radius = 1.f;
    // The lambda captures nothing and takes the skeleton as an argument. Capturing s instead would
    // leave it holding a reference into the local l after this function returns.
    l.dress = [](const Joints& j, const Skeleton& sk) {
        const Vec4 hide{0.32f, 0.36f, 0.42f, 1.f}, dark{0.22f, 0.25f, 0.3f, 1.f}, pale{0.6f, 0.57f, 0.52f, 1.f};
        const Vec4 bone{0.9f, 0.85f, 0.72f, 1.f}, claw{0.16f, 0.14f, 0.13f, 1.f}, eye{1.f, 0.6f, 0.12f, 1.f};
        const Vec4 mouth{0.42f, 0.08f, 0.08f, 1.f}, paint{0.86f, 0.33f, 0.12f, 1.f};
        const BrawlerClipParams& c = sk.clip;
        wear(j.hips, ws::ellipsoid({1.55f, 1.f, 1.15f}, {0.f, 0.05f, 0.f}, dark));
        wear(j.spine, ws::ellipsoid({1.8f, 1.35f, 1.25f}, {0.f, 0.55f, -0.02f}, hide));
        wear(j.spine, ws::ellipsoid({1.5f, 1.2f, 1.f}, {0.f, 0.45f, 0.28f}, pale));
        // The chest: a barrel of muscle, the hump above it, plates on the shoulders.
        wear(j.chest, ws::ellipsoid({2.7f, 1.7f, 1.7f}, {0.f, 0.4f, 0.05f}, hide));
        wear(j.chest, ws::ellipsoid({2.f, 1.15f, 0.7f}, {0.f, 0.3f, 0.7f}, pale));
        // The hump tops out at 1.495 m over the chest joint, against 1.25 m for the barrel, and
        // its centre is set back so that it rises behind the low head.
        wear(j.chest, ws::ellipsoid({2.1f, 1.15f, 1.45f}, {0.f, 0.92f, -0.3f}, dark));
        for (int i = 0; i < 4; ++i) {
            // Four spikes run from back to front at z -0.75, -0.43, -0.11 and 0.21. The min()
            // raises the middle two, giving y 1.35, 1.47, 1.47, 1.35, so the row follows the curve
            // of the hump. The bases start 0.15 lower to stay sunk in it.
            const float z = -0.75f + 0.32f * float(i), y = 1.35f + 0.12f * float(std::min(i, 3 - i));
            wear(j.chest, partshape::spike({0.f, y - 0.15f, z}, {0.f, y + 0.38f, z - 0.22f}, 0.3f, bone));
        }
        // x is the side, -1 left and 1 right. It multiplies the sideways positions and also the
        // roll angles, because a mirrored shape has to lean the opposite way.
        for (float x : {-1.f, 1.f}) {
            wear(j.chest, ws::ellipsoid({1.15f, 0.5f, 1.15f}, {x * 1.2f, 1.02f, 0.f}, bone, {0.f, 0.f, -x * 24.f}));
            wear(j.chest, partshape::spike({x * 1.35f, 1.15f, -0.1f}, {x * 1.75f, 1.6f, -0.3f}, 0.32f, bone));
            // War paint: three slashes across each side of the chest.
            for (int k = 0; k < 3; ++k)
                wear(j.chest,
                     ws::box({0.42f, 0.07f, 0.1f}, {x * 0.5f, 0.55f - 0.17f * float(k), 1.03f - 0.02f * float(k)},
                             paint, {-12.f, 0.f, x * 18.f}));
        }
        wear(j.neck, ws::ellipsoid({1.f, 0.75f, 0.8f}, {0.f, -0.05f, 0.05f}, hide));
        // The head: heavy brow, glowing eyes under it, small back-swept horns.
        wear(j.head, ws::ellipsoid({0.85f, 0.68f, 0.85f}, {0.f, 0.05f, 0.15f}, dark));
        wear(j.head, ws::ellipsoid({0.98f, 0.26f, 0.42f}, {0.f, 0.24f, 0.42f}, tone(dark, 0.8f), {12.f, 0.f, 0.f}));
        for (float x : {-1.f, 1.f}) {
            wear(j.head, ws::sphere(0.15f, {x * 0.2f, 0.12f, 0.54f}, eye));
            wear(j.head, partshape::spike({x * 0.3f, 0.28f, 0.05f}, {x * 0.62f, 0.6f, -0.2f}, 0.2f, bone));
        }
        wear(j.head, ws::ellipsoid({0.46f, 0.32f, 0.32f}, {0.f, -0.02f, 0.58f}, tone(hide, 1.3f)));    // snout
        for (float x : {-1.f, 1.f}) wear(j.head, ws::sphere(0.08f, {x * 0.09f, 0.04f, 0.73f}, claw));  // nostrils
        // What belongs to the lower jaw, the chin, mouth lining and tusks included, goes on j.jaw
        // rather than j.head so that it swings along when the mouth opens.
        wear(j.jaw, ws::ellipsoid({0.8f, 0.34f, 0.78f}, {0.f, -0.1f, 0.25f}, hide));
        wear(j.jaw, ws::ellipsoid({0.6f, 0.2f, 0.5f}, {0.f, -0.2f, 0.36f}, pale));  // the pale chin
        wear(j.jaw, ws::box({0.56f, 0.08f, 0.5f}, {0.f, 0.f, 0.24f}, mouth));
        for (float x : {-1.f, 1.f})
            wear(j.jaw, partshape::spike({x * 0.26f, 0.f, 0.52f}, {x * 0.33f, 0.38f, 0.58f}, 0.13f, bone));
        for (int side = 0; side < 2; ++side) {
            // Index 0 is the left limb, so x is -1 there. The forearm spurs need it to point away
            // from the body on both arms.
            const float x = side == 0 ? -1.f : 1.f;
            // Limb shapes take their length from the clip parameters, so they stay as long as the
            // bones being animated. Bracers, fists and claws use fixed offsets and need moving by
            // hand if those lengths change.
            partshape::limb(j.upperArm[side], c.upperArm, 0.85f, hide, 1.05f);
            wear(j.upperArm[side], ws::sphere(1.f, {0.f, -0.05f, 0.f}, hide));
            // A bulge of 0.8 makes the forearm narrower sideways than it is deep, so the 0.98 m
            // bracer stands out at the sides.
            partshape::limb(j.forearm[side], c.forearm, 1.f, hide, 0.8f);
            // Bone bracers with spurs on the outside of the forearms.
            wear(j.forearm[side], ws::cylinder(0.98f, 0.35f, {0.f, -0.62f, 0.02f}, bone));
            wear(j.forearm[side], partshape::spike({x * 0.4f, -0.55f, -0.05f}, {x * 0.8f, -0.3f, -0.2f}, 0.2f, bone));
            wear(j.hand[side], ws::ellipsoid({0.82f, 0.66f, 0.82f}, {0.f, -0.3f, 0.06f}, dark));
            wear(j.hand[side], ws::ellipsoid({0.72f, 0.26f, 0.3f}, {0.f, -0.45f, 0.34f}, tone(dark, 0.85f)));
            for (int k = -1; k <= 1; ++k)
                wear(j.hand[side],
                     partshape::spike({float(k) * 0.2f, -0.5f, 0.42f}, {float(k) * 0.22f, -0.7f, 0.55f}, 0.12f, claw));
            partshape::limb(j.thigh[side], c.thigh, 0.95f, hide, 1.15f);
            partshape::limb(j.shin[side], c.shin, 0.7f, hide, 1.f);
            // The shin's origin is the knee, so this ball caps it, pushed 0.14 m forward.
            wear(j.shin[side], ws::sphere(0.55f, {0.f, 0.f, 0.14f}, dark));
            partshape::foot(j.foot[side], c.ankle, {0.75f, 0.32f, 1.05f}, dark, claw);
        }
    };
    return l;
}

}  // namespace playable
