// Winged animals: birds and the dragon.
#include "content/clips/ProceduralClips.h"

namespace procedural {
namespace {
using glm::vec3;

// Wings folded back along the body: the right wing turns back (+yaw) and down (-roll), the
// left one mirrors it.
const vec3 kFoldedRight(0.f, 70.f, -30.f);
const vec3 kFoldedLeft(0.f, -70.f, 30.f);
// Legs tucked back under the body in the air.
const vec3 kTucked(70.f, 0.f, 0.f);

// Adds constant tracks for both wings. The loops on the ground (idle, walk, run, graze) need them
// because the rest pose has the wings spread.
void foldWings(ClipBuilder& b) {
    b.rotation("wing_r", [](float) { return kFoldedRight; });
    b.rotation("wing_l", [](float) { return kFoldedLeft; });
}

// One loop is one wing beat, so the length is the inverse of the rate: 2.5 beats per second give
// 0.4 s. The floor of 0.1 guards against a division by zero and caps the loop at 10 s.
ClipPtr fly(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    const float flap = p.wingFlapDeg;
    ClipBuilder b("fly", 1.f / std::max(0.1f, p.flapsPerSecond), WrapMode::Loop);
    // Positive roll lifts the right wing's tip; the left wing mirrors it. The body rises
    // on the down-stroke.
    b.rotation("wing_r", [=](float u) { return vec3(8.f * std::cos(kTau * u), 0.f, flap * wave(u)); });
    // Mirroring across the body's middle flips yaw and roll but keeps pitch, so only the roll
    // changes sign.
    b.rotation("wing_l", [=](float u) { return vec3(8.f * std::cos(kTau * u), 0.f, -flap * wave(u)); });
    // The sign is opposite to the wing's roll: with a hip height of 0.8 and the wings fully up,
    // the body sits 3.2 cm low.
    b.position("body", [=](float u) { return vec3(0.f, -0.04f * h * wave(u), 0.f); });
    b.rotation("tail", [](float u) { return vec3(-5.f + 3.f * wave(u, 0.25f), 0.f, 0.f); });
    b.rotation("neck", [](float u) { return vec3(-10.f + 2.f * wave(u), 0.f, 0.f); });
    b.rotation("leg_l", [](float) { return kTucked; });
    b.rotation("leg_r", [](float) { return kTucked; });
    b.event(0.25f, "flap");
    // The speed does not depend on the beat: at 8 m/s a 0.4 s loop covers 3.2 m, and a faster flap
    // only shortens the distance per beat.
    b.rootMotion(vec3(0.f, 0.f, p.flySpeed));
    return b.build();
}

ClipPtr glide(const CreatureClipParams& p) {
    ClipBuilder b("glide", 2.f, WrapMode::Loop);
    // The wings stay raised above level, between 3 and 7 degrees, and the left one mirrors this.
    b.rotation("wing_r", [](float u) { return vec3(0.f, 0.f, 5.f + 2.f * wave(u)); });
    b.rotation("wing_l", [](float u) { return vec3(0.f, 0.f, -5.f - 2.f * wave(u)); });
    b.rotation("body", [](float u) { return vec3(0.f, 0.f, 4.f * wave(u)); });
    b.rotation("tail", [](float u) { return vec3(0.f, 5.f * wave(u, 0.25f), 0.f); });
    b.rotation("leg_l", [](float) { return kTucked; });
    b.rotation("leg_r", [](float) { return kTucked; });
    b.rootMotion(vec3(0.f, 0.f, p.flySpeed));
    return b.build();
}

ClipPtr idle(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("idle", 3.f, WrapMode::Loop);
    foldWings(b);
    // Scaled by the hip height, like the other offsets here, so that small birds and a dragon move
    // in proportion: 8 mm for a hip height of 0.8.
    b.position("body", [=](float u) { return vec3(0.f, 0.01f * h * wave(u), 0.f); });
    b.rotation("neck", [](float u) { return vec3(4.f * wave(u), 0.f, 0.f); });
    b.rotation("head", [](float u) { return vec3(0.f, 20.f * wave(u, 0.1f), 0.f); });
    b.rotation("tail", [](float u) { return vec3(0.f, 4.f * wave(u, 0.f, 2.f), 0.f); });
    return b.build();
}

// Serves both walk and run. The length is stride / speed, so the root covers exactly one stride
// per loop: 1.2 m at 1.5 m/s takes 0.8 s. The speed must be above zero.
ClipPtr walk(const char* name, float stride, float speed, float swing, const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b(name, stride / speed, WrapMode::Loop);
    foldWings(b);
    b.rotation("leg_l", [=](float u) { return vec3(swing * wave(u), 0.f, 0.f); });
    b.rotation("leg_r", [=](float u) { return vec3(swing * wave(u, 0.5f), 0.f, 0.f); });
    // The leg is one piece without a knee, so the whole part is raised to bring the foot clear of
    // the ground as it swings: up to 6 % of the hip height, 4.8 cm for 0.8.
    b.position("leg_l", [=](float u) { return vec3(0.f, 0.06f * h * lift(u, 0.f), 0.f); });
    b.position("leg_r", [=](float u) { return vec3(0.f, 0.06f * h * lift(u, 0.5f), 0.f); });
    // A waddle from side to side, the head bobbing forward and back with each step.
    b.rotation("body", [](float u) { return vec3(0.f, 0.f, 4.f * wave(u)); });
    // Two bobs per cycle, because a cycle holds one step of each leg.
    b.rotation("neck", [](float u) { return vec3(8.f * wave(u, 0.f, 2.f), 0.f, 0.f); });
    b.rotation("tail", [](float u) { return vec3(0.f, 6.f * wave(u), 0.f); });
    // The phases 0 and 0.5 are those of the left and right leg lifts above; shift them together or
    // the sound leaves the step.
    b.event(footfall(0.f), "footstep");
    b.event(footfall(0.5f), "footstep");
    b.rootMotion(vec3(0.f, 0.f, speed));
    return b.build();
}

// Only angles are used, so the size of the bird does not matter. The clip carries the name that
// ClipLibrary::clipName gives for Graze.
ClipPtr peck(const CreatureClipParams&) {
    ClipBuilder b("graze", 1.6f, WrapMode::Loop);
    foldWings(b);
    // Swings between 30 and 60 degrees. Body, neck and head form a chain, so at the lowest point
    // the head is pitched 8 + 60 + 20 = 88 degrees, nearly straight down.
    b.rotation("neck", [](float u) { return vec3(45.f + 15.f * wave(u, 0.f, 2.f), 0.f, 0.f); });
    b.rotation("head", [](float u) { return vec3(20.f, 8.f * wave(u), 0.f); });
    b.rotation("body", [](float) { return vec3(8.f, 0.f, 0.f); });
    return b.build();
}

// Key times are fractions of the clip. Every track winds up until 0.3, strikes at 0.55 (0.44 s)
// and is back in the rest pose at 1.
ClipPtr attack(const CreatureClipParams&) {
    ClipBuilder b("attack", 0.8f, WrapMode::Once);
    // Wings up, then swept back as the talons and the head strike forward.
    b.rotationKeys("wing_r",
                   {{0.f, vec3(0.f)}, {0.3f, vec3(0.f, 0.f, 60.f)}, {0.55f, vec3(0.f, 50.f, -10.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys(
        "wing_l", {{0.f, vec3(0.f)}, {0.3f, vec3(0.f, 0.f, -60.f)}, {0.55f, vec3(0.f, -50.f, 10.f)}, {1.f, vec3(0.f)}});
    // Both legs draw back 20 degrees, then swing 70 forward.
    for (const char* leg : {"leg_l", "leg_r"})
        b.rotationKeys(
            leg, {{0.f, vec3(0.f)}, {0.3f, vec3(20.f, 0.f, 0.f)}, {0.55f, vec3(-70.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("neck",
                   {{0.f, vec3(0.f)}, {0.3f, vec3(-20.f, 0.f, 0.f)}, {0.55f, vec3(30.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("body",
                   {{0.f, vec3(0.f)}, {0.3f, vec3(-10.f, 0.f, 0.f)}, {0.55f, vec3(15.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    // Must stay on the time of the strike keys, or the blow lands before or after it is seen.
    b.event(0.55f, "strike");
    return b.build();
}

// The flinch peaks at 0.2 of the clip, 0.09 s in, and the remaining 0.36 s lead back to rest.
ClipPtr hit(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("hit", 0.45f, WrapMode::Once);
    b.rotationKeys("body", {{0.f, vec3(0.f)}, {0.2f, vec3(-10.f, 0.f, 8.f)}, {1.f, vec3(0.f)}});
    // Knocked up and back: 4 cm and 6.4 cm for a hip height of 0.8.
    b.positionKeys("body", {{0.f, vec3(0.f)}, {0.2f, vec3(0.f, 0.05f * h, -0.08f * h)}, {1.f, vec3(0.f)}});
    b.rotationKeys("wing_r", {{0.f, vec3(0.f)}, {0.2f, vec3(0.f, 0.f, 40.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("wing_l", {{0.f, vec3(0.f)}, {0.2f, vec3(0.f, 0.f, -40.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("neck", {{0.f, vec3(0.f)}, {0.2f, vec3(-20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    return b.build();
}

// The clip holds its last frame for good, so the final keys are the pose the body keeps lying in.
// Body, neck and legs repeat their 0.8 keys at 1, so they lie still from there on.
ClipPtr death(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("death", 1.5f, WrapMode::ClampForever);
    // Wings go limp, the body rolls onto its left side and drops: the upper (right) wing
    // drapes over the body, the lower (left) one is turned up against the roll so it ends
    // flat on the ground instead of through it.
    b.rotationKeys("wing_r", {{0.f, vec3(0.f)}, {0.4f, vec3(0.f, 0.f, -50.f)}, {1.f, vec3(0.f, 20.f, -60.f)}});
    // The wing droops first, then turns up as the body rolls over. Its roll adds to the body's: 90
    // - 85 leaves 5 degrees, almost level with the ground.
    b.rotationKeys("wing_l", {{0.f, vec3(0.f)},
                              {0.4f, vec3(0.f, 0.f, 50.f)},
                              {0.8f, vec3(0.f, -20.f, -80.f)},
                              {1.f, vec3(0.f, -20.f, -85.f)}});
    b.rotationKeys(
        "body",
        {{0.f, vec3(0.f)}, {0.3f, vec3(15.f, 0.f, 10.f)}, {0.8f, vec3(0.f, 0.f, 90.f)}, {1.f, vec3(0.f, 0.f, 90.f)}});
    // Comes down together with the roll, by 0.6 of the hip height: 0.48 m for 0.8. The drop ends
    // at the same key as the roll.
    b.positionKeys("body",
                   {{0.f, vec3(0.f)}, {0.8f, vec3(-0.1f * h, -0.6f * h, 0.f)}, {1.f, vec3(-0.1f * h, -0.6f * h, 0.f)}});
    b.rotationKeys("neck", {{0.f, vec3(0.f)}, {0.8f, vec3(30.f, 0.f, 0.f)}, {1.f, vec3(30.f, 0.f, 0.f)}});
    for (const char* leg : {"leg_l", "leg_r"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)}, {0.8f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(-30.f, 0.f, 0.f)}});
    // Fires 1.2 s in, on the key where the body reaches its side and its lowest point.
    b.event(0.8f, "down");
    return b.build();
}

ClipPtr takeOff(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    // Beats 1.3 times as wide as in level flight: 58.5 degrees for the default 45.
    const float flap = p.wingFlapDeg * 1.3f;
    ClipBuilder b("jump", 0.8f, WrapMode::Once);
    // Crouch, spring up with two strong beats, legs tucking as the ground falls away.
    b.rotationKeys("wing_r", {{0.f, vec3(0.f)},
                              {0.15f, vec3(0.f, 0.f, flap)},
                              {0.35f, vec3(0.f, 0.f, -flap)},
                              {0.55f, vec3(0.f, 0.f, flap)},
                              {0.75f, vec3(0.f, 0.f, -flap)},
                              {1.f, vec3(0.f)}});
    b.rotationKeys("wing_l", {{0.f, vec3(0.f)},
                              {0.15f, vec3(0.f, 0.f, -flap)},
                              {0.35f, vec3(0.f, 0.f, flap)},
                              {0.55f, vec3(0.f, 0.f, -flap)},
                              {0.75f, vec3(0.f, 0.f, flap)},
                              {1.f, vec3(0.f)}});
    // The body dips 0.12 m and springs 0.24 m above rest for a hip height of 0.8, then returns to
    // its pivot. The lasting climb comes from the root motion, so the end adds no offset of its
    // own.
    b.positionKeys(
        "body",
        {{0.f, vec3(0.f)}, {0.15f, vec3(0.f, -0.15f * h, 0.f)}, {0.5f, vec3(0.f, 0.3f * h, 0.f)}, {1.f, vec3(0.f)}});
    // These tracks end tucked rather than at rest, in the pose fly and glide hold, so the legs do
    // not jump when one of those follows.
    for (const char* leg : {"leg_l", "leg_r"})
        b.rotationKeys(
            leg, {{0.f, vec3(0.f)}, {0.15f, vec3(-20.f, 0.f, 0.f)}, {0.4f, vec3(30.f, 0.f, 0.f)}, {1.f, kTucked}});
    // The climb is strongest at 0.3 and eases off while the forward speed keeps growing: with a
    // fly speed of 8 it is 2.4 at 0.3 and 4.8 at the end, still short of full flight.
    b.rootMotionKeys({{0.f, glm::vec4(0.f)},
                      {0.3f, glm::vec4(0.f, 4.f, 0.3f * p.flySpeed, 0.f)},
                      {1.f, glm::vec4(0.f, 1.f, 0.6f * p.flySpeed, 0.f)}});
    return b.build();
}
}  // namespace

ClipPtr flyer(CreatureClip clip, const CreatureClipParams& p) {
    switch (clip) {
        case CreatureClip::Idle:
            return idle(p);
        case CreatureClip::Walk:
            return walk("walk", p.walkStride, p.walkSpeed, p.legSwingDeg, p);
        case CreatureClip::Run:
            // A run is the same gait with its own stride and speed and a wider swing: 40 degrees
            // for the default 25.
            return walk("run", p.runStride, p.runSpeed, 1.6f * p.legSwingDeg, p);
        case CreatureClip::Graze:
            return peck(p);
        case CreatureClip::Attack:
            return attack(p);
        case CreatureClip::Hit:
            return hit(p);
        case CreatureClip::Death:
            return death(p);
        case CreatureClip::Jump:
            return takeOff(p);
        case CreatureClip::Collapse:  // a bird shot down falls as it falls from anything else
            return death(p);
        case CreatureClip::Fly:
            return fly(p);
        case CreatureClip::Glide:
            return glide(p);
    }
    // Every enumerator returns above, so only a value outside the enum gets here.
    return nullptr;
}

}  // namespace procedural
