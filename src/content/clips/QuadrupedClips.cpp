// Four-legged animals: deer, boar, wolf, lion, elephant.
#include "content/clips/ProceduralClips.h"

namespace procedural {
namespace {
using glm::vec3;

// One leg's part name and its place in the stride cycle. gait() feeds phase to wave(), lift() and
// footfall() alike, so the swing, the raised foot and the footstep stay in step with one another.
struct Leg {
    const char* part;
    float phase;  // of a turn, when the leg is straight down swinging back
};

// Builds one looping stride for either gait. The clip lasts stride / speed seconds, so moving at
// speed covers one stride per loop: a stride of 1.5 at speed 3 gives 0.5 s. Speed must not be
// zero. The wave cycles used here are whole numbers, which makes u = 0 and u = 1 the same pose; a
// fractional count would make the loop jump.
ClipPtr gait(const char* name, float stride, float speed, float swing, float bob, const Leg (&legs)[4],
             const CreatureClipParams& p, bool run) {
    ClipBuilder b(name, stride / speed, WrapMode::Loop);
    const float h = p.hipHeight;
    for (const Leg& leg : legs) {
        const float phase = leg.phase;
        // Positive pitch swings the leg back, negative forward. With phase 0 it is furthest back
        // at u = 0.25 and furthest forward at 0.75.
        b.rotation(leg.part, [=](float u) { return vec3(swing * wave(u, phase), 0.f, 0.f); });
        // Above zero just while the leg travels forward, so the foot keeps its rest height on the
        // backward stroke. With phase 0 it rises after u = 0.25, peaks at 0.5 and is down again by
        // 0.75.
        b.position(leg.part, [=](float u) { return vec3(0.f, (run ? 0.1f : 0.06f) * h * lift(u, phase), 0.f); });
        // The event falls where lift() is back at zero: phase 0 gives u = 0.75, phase 0.5 gives
        // 0.25.
        b.event(footfall(phase), "footstep");
    }
    if (run) {
        // A gallop rocks the body nose-down and nose-up once per stride.
        b.rotation("body", [](float u) { return vec3(6.f * wave(u), 0.f, 0.f); });
        // The quarter-turn shift makes this a cosine: the body is highest at u = 0 and lowest at
        // 0.5, where its pitch passes through level.
        b.position("body", [=](float u) { return vec3(0.f, bob * h * wave(u, 0.25f), 0.f); });
        // Opposite in sign to the body's pitch, so the neck works against the rocking: at u = 0.25
        // the body is at +6 degrees and the neck at -8.
        b.rotation("neck", [](float u) { return vec3(-8.f * wave(u), 0.f, 0.f); });
        b.rotation("tail", [](float u) { return vec3(20.f + 10.f * wave(u), 0.f, 0.f); });
    } else {
        // A walk dips twice per stride and sways from side to side once.
        b.rotation("body", [](float u) { return vec3(0.f, 0.f, 2.f * wave(u)); });
        // Two cosine turns put the high points at u = 0 and 0.5 and the dips at 0.25 and 0.75.
        b.position("body", [=](float u) { return vec3(0.f, bob * h * std::cos(kTau * 2.f * u), 0.f); });
        b.rotation("neck", [](float u) { return vec3(3.f * wave(u, 0.f, 2.f), 0.f, 0.f); });
        b.rotation("tail", [](float u) { return vec3(0.f, 10.f * wave(u), 0.f); });
    }
    b.rotation("head", [](float u) { return vec3(2.f * wave(u, 0.25f, 2.f), 0.f, 0.f); });
    b.rootMotion(vec3(0.f, 0.f, speed));
    return b.build();
}

ClipPtr idle(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("idle", 3.f, WrapMode::Loop);
    b.position("body", [=](float u) { return vec3(0.f, 0.01f * h * wave(u), 0.f); });
    b.rotation("neck", [](float u) { return vec3(3.f * wave(u), 0.f, 0.f); });
    // The 0.1 shift keeps the head out of step with the neck. It is already turned about 7 degrees
    // at u = 0 (12 times the sine of a tenth of a turn) and ends there too, so the loop still
    // closes.
    b.rotation("head", [](float u) { return vec3(0.f, 12.f * wave(u, 0.1f), 0.f); });
    b.rotation("tail", [](float u) { return vec3(0.f, 8.f * wave(u, 0.f, 2.f), 0.f); });
    return b.build();
}

ClipPtr graze(const CreatureClipParams& p) {
    ClipBuilder b("graze", 2.4f, WrapMode::Loop);
    // The neck reaches forward and up at rest: tipping it takes it below level and lets the
    // head hang to the grass, nodding a little.
    const float neck = p.grazeNeckDeg;
    // The nod rides on the animal's own angle: with grazeNeckDeg at 60 the neck moves between 57
    // and 63, twice per loop.
    b.rotation("neck", [neck](float u) { return vec3(neck + 3.f * wave(u, 0.f, 2.f), 0.f, 0.f); });
    const float head = p.grazeHeadDeg;
    b.rotation("head", [head](float u) { return vec3(head + 4.f * wave(u, 0.f, 4.f), 6.f * wave(u), 0.f); });
    b.rotation("body", [](float) { return vec3(3.f, 0.f, 0.f); });
    b.rotation("tail", [](float u) { return vec3(0.f, 6.f * wave(u), 0.f); });
    return b.build();
}

// Key times are fractions of the clip, not seconds. The tracks start and end at zero, so the
// animal returns to its rest pose. The lunge is a body offset scaled by hip height, with no root
// motion behind it.
ClipPtr attack(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("attack", 0.9f, WrapMode::Once);
    // Rear back, lunge forward with the head low, recover.
    b.rotationKeys("body",
                   {{0.f, vec3(0.f)}, {0.3f, vec3(-12.f, 0.f, 0.f)}, {0.5f, vec3(8.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.3f, vec3(0.f, 0.05f * h, -0.1f * h)},
                            {0.5f, vec3(0.f, 0.f, 0.35f * h)},
                            {1.f, vec3(0.f)}});
    b.rotationKeys("neck",
                   {{0.f, vec3(0.f)}, {0.3f, vec3(-20.f, 0.f, 0.f)}, {0.5f, vec3(25.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("head",
                   {{0.f, vec3(0.f)}, {0.3f, vec3(-10.f, 0.f, 0.f)}, {0.5f, vec3(20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    for (const char* leg : {"leg_fl", "leg_fr"})
        b.rotationKeys(
            leg, {{0.f, vec3(0.f)}, {0.3f, vec3(-35.f, 0.f, 0.f)}, {0.5f, vec3(10.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    for (const char* leg : {"leg_bl", "leg_br"})
        b.rotationKeys(
            leg, {{0.f, vec3(0.f)}, {0.3f, vec3(10.f, 0.f, 0.f)}, {0.5f, vec3(-10.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    // Tied to the 0.5 keys, where the lunge is at full reach, 0.45 s in. Retiming the lunge means
    // moving this as well.
    b.event(0.5f, "strike");
    return b.build();
}

// A quick flinch and a slower recovery: the peak at 0.2 comes 0.09 s in and leaves 0.36 s to
// return to rest.
ClipPtr hit(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("hit", 0.45f, WrapMode::Once);
    b.rotationKeys("body", {{0.f, vec3(0.f)}, {0.2f, vec3(-8.f, 0.f, 6.f)}, {1.f, vec3(0.f)}});
    b.positionKeys("body", {{0.f, vec3(0.f)}, {0.2f, vec3(0.f, 0.f, -0.08f * h)}, {1.f, vec3(0.f)}});
    b.rotationKeys("neck", {{0.f, vec3(0.f)}, {0.2f, vec3(-15.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("head", {{0.f, vec3(0.f)}, {0.2f, vec3(-10.f, 15.f, 0.f)}, {1.f, vec3(0.f)}});
    return b.build();
}

/// How far the body's pivot sinks from standing to lying on its side.
float lyingDrop(const CreatureClipParams& p) {
    // A sideLieHeight of zero or less counts as unset and falls back to 35 % of hip height, so a
    // hip at 1.0 sinks by 0.65. The clamp below stops an animal that lies higher than it stands
    // from being lifted.
    const float lie = p.sideLieHeight > 0.f ? p.sideLieHeight : 0.35f * p.hipHeight;
    return std::max(0.f, p.hipHeight - lie);
}

ClipPtr death(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    const float drop = lyingDrop(p);
    const float side = p.fallRight ? -1.f : 1.f;  // roll and sideways shift, mirrored for the right side
    // ClampForever holds the last key, so the body stays down once the clip has run out; that is
    // why these tracks do not return to zero.
    ClipBuilder b("death", 1.4f, WrapMode::ClampForever);
    // Stumble forward, roll onto the left side (legs end up pointing to +X), settle.
    b.rotationKeys("body", {{0.f, vec3(0.f)},
                            {0.2f, vec3(8.f, 0.f, 0.f)},
                            {0.7f, vec3(4.f, 0.f, side * 90.f)},
                            {0.85f, vec3(0.f, 0.f, side * 84.f)},
                            {1.f, vec3(0.f, 0.f, side * 90.f)}});
    // The full drop arrives together with the 90 degree roll at 0.7 and is then held. The settling
    // bounce, back to 84 degrees at 0.85, is in the roll alone.
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.2f, vec3(0.f, -0.1f * h, 0.05f * h)},
                            {0.7f, vec3(-side * 0.1f * h, -drop, 0.05f * h)},
                            {1.f, vec3(-side * 0.1f * h, -drop, 0.05f * h)}});
    for (const char* leg : {"leg_fl", "leg_fr"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)},
                             {0.2f, vec3(-10.f, 0.f, 0.f)},
                             {0.7f, vec3(-15.f, 0.f, side * 5.f)},
                             {1.f, vec3(-20.f, 0.f, side * 5.f)}});
    for (const char* leg : {"leg_bl", "leg_br"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)},
                             {0.2f, vec3(10.f, 0.f, 0.f)},
                             {0.7f, vec3(15.f, 0.f, side * 5.f)},
                             {1.f, vec3(20.f, 0.f, side * 5.f)}});
    b.rotationKeys(
        "neck",
        {{0.f, vec3(0.f)}, {0.2f, vec3(-15.f, 0.f, 0.f)}, {0.7f, vec3(10.f, 0.f, 0.f)}, {1.f, vec3(20.f, 0.f, 0.f)}});
    b.rotationKeys("head", {{0.f, vec3(0.f)}, {0.7f, vec3(10.f, 0.f, 0.f)}, {1.f, vec3(10.f, 0.f, 0.f)}});
    b.rotationKeys("tail", {{0.f, vec3(0.f)}, {0.7f, vec3(-10.f, 0.f, 0.f)}, {1.f, vec3(-10.f, 0.f, 0.f)}});
    // Marks the key where the body lands, 0.98 s into the clip.
    b.event(0.7f, "down");
    return b.build();
}

// The fall is fixed to the right: fallRight is not read, and the roll and sideways shift carry the
// signs that death() gets with side at -1. The lying height comes from lyingDrop() as in death(),
// so both end at the same level.
ClipPtr collapse(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    const float drop = lyingDrop(p);
    ClipBuilder b("collapse", 1.1f, WrapMode::ClampForever);
    // No stagger: the legs give way where it stands, it drops onto the right side and the
    // neck folds down until the head rests on the ground by the chest.
    b.rotationKeys("body", {{0.f, vec3(0.f)},
                            {0.3f, vec3(6.f, 0.f, -10.f)},
                            {0.75f, vec3(2.f, 0.f, -90.f)},
                            {0.88f, vec3(0.f, 0.f, -86.f)},
                            {1.f, vec3(0.f, 0.f, -90.f)}});
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.3f, vec3(0.f, -0.3f * h, 0.f)},
                            {0.75f, vec3(0.1f * h, -drop, 0.f)},
                            {1.f, vec3(0.1f * h, -drop, 0.f)}});
    for (const char* leg : {"leg_fl", "leg_fr"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)},
                             {0.3f, vec3(25.f, 0.f, 0.f)},
                             {0.75f, vec3(30.f, 0.f, -5.f)},
                             {1.f, vec3(35.f, 0.f, -5.f)}});
    for (const char* leg : {"leg_bl", "leg_br"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)},
                             {0.3f, vec3(-20.f, 0.f, 0.f)},
                             {0.75f, vec3(-10.f, 0.f, -5.f)},
                             {1.f, vec3(-15.f, 0.f, -5.f)}});
    // The neck goes on folding after the body lands at 0.75, from 55 to 60 degrees, while the head
    // adds its own last 5.
    b.rotationKeys(
        "neck",
        {{0.f, vec3(0.f)}, {0.3f, vec3(30.f, 0.f, 0.f)}, {0.75f, vec3(55.f, 0.f, 0.f)}, {1.f, vec3(60.f, 0.f, 0.f)}});
    b.rotationKeys("head", {{0.f, vec3(0.f)}, {0.75f, vec3(20.f, 0.f, 0.f)}, {1.f, vec3(25.f, 0.f, 0.f)}});
    b.rotationKeys("tail", {{0.f, vec3(0.f)}, {0.75f, vec3(15.f, 0.f, 0.f)}, {1.f, vec3(15.f, 0.f, 0.f)}});
    b.event(0.75f, "down");
    return b.build();
}

// Forward travel comes from root motion, while the height is a body offset that returns to zero.
// Crouch, take-off, peak and landing dip are separate keys, so a change of timing has to be
// carried through the body, leg and root tracks together.
ClipPtr jump(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    const float v = 0.8f * p.runSpeed;
    ClipBuilder b("jump", 0.9f, WrapMode::Once);
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.15f, vec3(0.f, -0.15f * h, 0.f)},
                            {0.45f, vec3(0.f, 0.5f * h, 0.f)},
                            {0.75f, vec3(0.f, 0.1f * h, 0.f)},
                            {0.9f, vec3(0.f, -0.08f * h, 0.f)},
                            {1.f, vec3(0.f)}});
    b.rotationKeys("body", {{0.f, vec3(0.f)},
                            {0.15f, vec3(5.f, 0.f, 0.f)},
                            {0.35f, vec3(-12.f, 0.f, 0.f)},
                            {0.6f, vec3(8.f, 0.f, 0.f)},
                            {1.f, vec3(0.f)}});
    for (const char* leg : {"leg_fl", "leg_fr"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)},
                             {0.15f, vec3(15.f, 0.f, 0.f)},
                             {0.35f, vec3(-45.f, 0.f, 0.f)},
                             {0.6f, vec3(-10.f, 0.f, 0.f)},
                             {0.8f, vec3(10.f, 0.f, 0.f)},
                             {1.f, vec3(0.f)}});
    // Opposed to the front legs: at 0.35 the front pair reaches forward at -45 degrees while the
    // hind pair trails at +40.
    for (const char* leg : {"leg_bl", "leg_br"})
        b.rotationKeys(leg, {{0.f, vec3(0.f)},
                             {0.15f, vec3(-15.f, 0.f, 0.f)},
                             {0.35f, vec3(40.f, 0.f, 0.f)},
                             {0.6f, vec3(20.f, 0.f, 0.f)},
                             {1.f, vec3(0.f)}});
    // Speed builds up during the crouch, holds at v from 0.2 to 0.8 and falls to zero at the end.
    // With runSpeed 10 the held speed is 8.
    b.rootMotionKeys({{0.f, glm::vec4(0.f)},
                      {0.2f, glm::vec4(0.f, 0.f, v, 0.f)},
                      {0.8f, glm::vec4(0.f, 0.f, v, 0.f)},
                      {1.f, glm::vec4(0.f)}});
    return b.build();
}
}  // namespace

// Picks the maker for a clip. Callers must be ready for a null pointer, the answer for clips a
// four-legged animal does not have.
ClipPtr quadruped(CreatureClip clip, const CreatureClipParams& p) {
    // Walk: each leg a quarter turn after the one before (back left, front left, back right,
    // front right). Gallop: back legs, then front legs half a stride later.
    static const Leg kWalk[4] = {{"leg_bl", 0.f}, {"leg_fl", 0.25f}, {"leg_br", 0.5f}, {"leg_fr", 0.75f}};
    // Within each pair the legs are a tenth of a turn apart, and the pairs half a turn. gait()
    // takes an array of exactly four legs, so the tables must keep that size.
    static const Leg kGallop[4] = {{"leg_bl", 0.f}, {"leg_br", 0.1f}, {"leg_fl", 0.5f}, {"leg_fr", 0.6f}};
    switch (clip) {
        case CreatureClip::Idle:
            return idle(p);
        case CreatureClip::Walk:
            return gait("walk", p.walkStride, p.walkSpeed, p.legSwingDeg, 0.02f, kWalk, p, false);
        case CreatureClip::Run:
            // The run widens the walking swing: 25 degrees become 40.
            return gait("run", p.runStride, p.runSpeed, 1.6f * p.legSwingDeg, 0.05f, kGallop, p, true);
        case CreatureClip::Graze:
            return graze(p);
        case CreatureClip::Attack:
            return attack(p);
        case CreatureClip::Hit:
            return hit(p);
        case CreatureClip::Death:
            return death(p);
        case CreatureClip::Collapse:
            return collapse(p);
        case CreatureClip::Jump:
            return jump(p);
        // Listed by name instead of under a default, so a compiler that checks switches can point
        // out a newly added clip.
        case CreatureClip::Fly:
        case CreatureClip::Glide:
            break;
    }
    return nullptr;
}

}  // namespace procedural
