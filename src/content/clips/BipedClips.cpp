// Two-legged animals: gorillas and apes, dinosaurs that walk upright.
#include "content/clips/ProceduralClips.h"

namespace procedural {
namespace {
using glm::vec3;

// Builds both walk and run; a lean above zero is what marks a run and selects the stronger arm
// swing and body bob. The functions take u, the fraction of the clip from 0 to 1, and give angles
// in degrees. Shifts are scaled by hip height so that animals of different sizes move alike.
ClipPtr stride(const char* name, float length, float speed, float swing, float lean, const CreatureClipParams& p) {
    const float h = p.hipHeight;
    const bool run = lean > 0.f;
    ClipBuilder b(name, length, WrapMode::Loop);
    // Legs half a stride apart; each arm swings with the opposite leg. A forward lean of the
    // body is taken back out of the legs so the feet stay under the hips.
    b.rotation("leg_l", [=](float u) { return vec3(swing * wave(u) - lean, 0.f, 0.f); });
    b.rotation("leg_r", [=](float u) { return vec3(swing * wave(u, 0.5f) - lean, 0.f, 0.f); });
    b.position("leg_l", [=](float u) { return vec3(0.f, 0.06f * h * lift(u, 0.f), 0.f); });
    b.position("leg_r", [=](float u) { return vec3(0.f, 0.06f * h * lift(u, 0.5f), 0.f); });
    // For a leg swing of 20 degrees a walk swings the arms by 12; a run, whose leg swing biped has
    // already raised to 32, swings them by 38.4.
    const float arm = (run ? 1.2f : 0.6f) * swing;
    b.rotation("arm_l", [=](float u) { return vec3(arm * wave(u, 0.5f) - lean, 0.f, 0.f); });
    b.rotation("arm_r", [=](float u) { return vec3(arm * wave(u) - lean, 0.f, 0.f); });
    b.rotation("body", [=](float u) { return vec3(lean, 4.f * wave(u), 2.f * wave(u)); });
    // The cosine runs twice per loop, once for each step: the body is highest at u 0 and 0.5,
    // lowest at 0.25 and 0.75. At a hip height of 1 m a run moves it 5 cm either way.
    b.position("body", [=](float u) { return vec3(0.f, (run ? 0.05f : 0.02f) * h * std::cos(kTau * 2.f * u), 0.f); });
    // Turns against the body's 4 degrees, so the head keeps looking nearly straight ahead.
    b.rotation("head", [](float u) { return vec3(0.f, -3.f * wave(u), 0.f); });
    // The footfalls use the same phases, 0 and 0.5, as the lift of the left and right leg above.
    // Shift one and the other must shift too, or the sound leaves the step.
    b.event(footfall(0.f), "footstep");
    b.event(footfall(0.5f), "footstep");
    // The same speed sets the clip's length in biped, so one loop carries the animal exactly one
    // stride and the feet do not slide.
    b.rootMotion(vec3(0.f, 0.f, speed));
    return b.build();
}

ClipPtr idle(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("idle", 3.f, WrapMode::Loop);
    b.position("body", [=](float u) { return vec3(0.f, 0.01f * h * wave(u), 0.f); });
    // The nod is offset from the turn, so the head wanders in a loop instead of along one slanted
    // line.
    b.rotation("head", [](float u) { return vec3(2.f * wave(u, 0.3f), 10.f * wave(u), 0.f); });
    b.rotation("arm_l", [](float u) { return vec3(2.f * wave(u), 0.f, -3.f); });
    b.rotation("arm_r", [](float u) { return vec3(2.f * wave(u, 0.5f), 0.f, 3.f); });
    return b.build();
}

// Uses rotations alone, so it needs no measurements from the parameters.
ClipPtr forage(const CreatureClipParams&) {
    ClipBuilder b("graze", 2.4f, WrapMode::Loop);
    // Bent over, one hand picking at the ground and lifting food to the mouth.
    b.rotation("body", [](float u) { return vec3(35.f + 2.f * wave(u), 0.f, 0.f); });
    // The legs hang on the body, so they are turned back by its 35 degree bend to stay upright.
    b.rotation("leg_l", [](float) { return vec3(-35.f, 0.f, 0.f); });
    b.rotation("leg_r", [](float) { return vec3(-35.f, 0.f, 0.f); });
    b.rotation("arm_r", [](float u) { return vec3(-50.f + 15.f * wave(u, 0.f, 2.f), 0.f, 0.f); });
    b.rotation("arm_l", [](float) { return vec3(-30.f, 0.f, 0.f); });
    b.rotation("head", [](float u) { return vec3(15.f + 5.f * wave(u, 0.25f, 2.f), 0.f, 0.f); });
    return b.build();
}

// Key times are fractions of the clip. Each track starts and ends at zero, so the strike leaves
// from the rest pose and returns to it.
ClipPtr attack(const CreatureClipParams&) {
    ClipBuilder b("attack", 1.f, WrapMode::Once);
    // Both arms up over the head, smash down in front, recover.
    for (const char* arm : {"arm_l", "arm_r"})
        b.rotationKeys(
            arm, {{0.f, vec3(0.f)}, {0.35f, vec3(-160.f, 0.f, 0.f)}, {0.55f, vec3(-20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("body",
                   {{0.f, vec3(0.f)}, {0.35f, vec3(-10.f, 0.f, 0.f)}, {0.55f, vec3(20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    // The legs mirror the body's pitch key by key, 10 against -10 and -20 against 20, which keeps
    // them upright while the torso rocks.
    for (const char* leg : {"leg_l", "leg_r"})
        b.rotationKeys(
            leg, {{0.f, vec3(0.f)}, {0.35f, vec3(10.f, 0.f, 0.f)}, {0.55f, vec3(-20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("head",
                   {{0.f, vec3(0.f)}, {0.35f, vec3(-15.f, 0.f, 0.f)}, {0.55f, vec3(10.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    // Fires at the key where the arms have come down; move the two together.
    b.event(0.55f, "strike");
    return b.build();
}

// The jolt peaks at a fifth of the clip, 0.09 s in, and the remaining time eases back to rest. The
// backward shift follows the hip height: 0.12 m for hips at 1.5 m.
ClipPtr hit(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("hit", 0.45f, WrapMode::Once);
    b.rotationKeys("body", {{0.f, vec3(0.f)}, {0.2f, vec3(-12.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.positionKeys("body", {{0.f, vec3(0.f)}, {0.2f, vec3(0.f, 0.f, -0.08f * h)}, {1.f, vec3(0.f)}});
    b.rotationKeys("head", {{0.f, vec3(0.f)}, {0.2f, vec3(-20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("arm_l", {{0.f, vec3(0.f)}, {0.2f, vec3(-30.f, 0.f, -20.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("arm_r", {{0.f, vec3(0.f)}, {0.2f, vec3(-30.f, 0.f, 20.f)}, {1.f, vec3(0.f)}});
    return b.build();
}

ClipPtr death(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    // A lying height of zero or less counts as not given, and a fifth of the hip height stands in
    // for it. With hips at 1 m the body then sinks by 0.8 m.
    const float lie = p.sideLieHeight > 0.f ? p.sideLieHeight : 0.2f * h;
    // Kept from going negative, so a lying height above the hips cannot lift the body.
    const float drop = std::max(0.f, h - lie);
    const float side = p.fallRight ? -1.f : 1.f;  // rolls, turns and sideways shifts, mirrored for the right side
    // ClampForever holds the last pose, so the body stays down after the clip ends.
    ClipBuilder b("death", 1.6f, WrapMode::ClampForever);
    // Knocked back, then down on the left side; the hips end a little above the ground.
    b.rotationKeys("body", {{0.f, vec3(0.f)},
                            {0.25f, vec3(-10.f, 0.f, 0.f)},
                            {0.75f, vec3(0.f, 0.f, side * 90.f)},
                            {0.88f, vec3(0.f, 0.f, side * 85.f)},
                            {1.f, vec3(0.f, 0.f, side * 90.f)}});
    // The body is fully down at 0.75 and stays at that height, while the roll above rocks back
    // from 90 to 85 degrees and settles again.
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.25f, vec3(0.f, -0.05f * h, -0.05f * h)},
                            {0.75f, vec3(-side * 0.1f * h, -drop, 0.f)},
                            {1.f, vec3(-side * 0.1f * h, -drop, 0.f)}});
    // Roles are swapped as well as signs: falling right makes arm_r the one underneath, with the
    // mirrored roll.
    const char* lower = p.fallRight ? "arm_r" : "arm_l";
    const char* upper = p.fallRight ? "arm_l" : "arm_r";
    // The arm it falls on ends stretched ahead along the ground, not dug into it.
    b.rotationKeys(lower,
                   {{0.f, vec3(0.f)}, {0.25f, vec3(-40.f, 0.f, -side * 30.f)}, {1.f, vec3(-80.f, 0.f, side * 5.f)}});
    b.rotationKeys(upper,
                   {{0.f, vec3(0.f)}, {0.25f, vec3(-40.f, 0.f, side * 30.f)}, {1.f, vec3(-60.f, 0.f, side * 10.f)}});
    // The legs only pitch, so they need no mirroring for the side.
    b.rotationKeys("leg_l", {{0.f, vec3(0.f)}, {0.75f, vec3(-20.f, 0.f, 0.f)}, {1.f, vec3(-20.f, 0.f, 0.f)}});
    b.rotationKeys("leg_r", {{0.f, vec3(0.f)}, {0.75f, vec3(10.f, 0.f, 0.f)}, {1.f, vec3(10.f, 0.f, 0.f)}});
    b.rotationKeys("head",
                   {{0.f, vec3(0.f)}, {0.75f, vec3(10.f, 0.f, side * 10.f)}, {1.f, vec3(10.f, 0.f, side * 10.f)}});
    // Matches the key at which the body reaches the ground, 1.2 s into the clip.
    b.event(0.75f, "down");
    return b.build();
}

ClipPtr collapse(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    const float lie = p.frontLieHeight > 0.f ? p.frontLieHeight : 0.2f * h;
    const float drop = std::max(0.f, h - lie);
    ClipBuilder b("collapse", 1.3f, WrapMode::ClampForever);
    // The knees give way and it pitches forward onto its front, arms flung ahead, the
    // head turned onto one cheek.
    const float tip = 85.f - p.hunchDeg;  // from its stance to lying level on its front
    b.rotationKeys("body", {{0.f, vec3(0.f)},
                            {0.3f, vec3(0.18f * tip, 0.f, 0.f)},
                            {0.75f, vec3(tip, 0.f, 0.f)},
                            {0.88f, vec3(tip - 5.f, 0.f, 0.f)},
                            {1.f, vec3(tip, 0.f, 0.f)}});
    // The hips sink by 0.3 of their height while the body has made just 0.18 of its tip, so the
    // knees go before the fall forward.
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.3f, vec3(0.f, -0.3f * h, 0.f)},
                            {0.75f, vec3(0.f, -drop, 0.f)},
                            {1.f, vec3(0.f, -drop, 0.f)}});
    // Limbs and head keep their own stance against the lean the torso began with.
    const float lean = p.hunchDeg;
    // With a hunch of 30 the arms end at -142 instead of -172; legs and head get the same 30 added
    // to their final keys.
    for (const char* arm : {"arm_l", "arm_r"})
        b.rotationKeys(arm, {{0.f, vec3(0.f)}, {0.3f, vec3(-60.f, 0.f, 0.f)}, {1.f, vec3(-172.f + lean, 0.f, 0.f)}});
    // Buckling forward at first; lying, the legs stretch out behind along the ground.
    b.rotationKeys("leg_l", {{0.f, vec3(0.f)}, {0.3f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(5.f + lean, 0.f, -4.f)}});
    b.rotationKeys("leg_r", {{0.f, vec3(0.f)}, {0.3f, vec3(-30.f, 0.f, 0.f)}, {1.f, vec3(3.f + lean, 0.f, 6.f)}});
    // The head is already turned 60 degrees when the body lands and rolls on to 70 as it settles.
    b.rotationKeys("head",
                   {{0.f, vec3(0.f)}, {0.75f, vec3(-50.f + lean, 60.f, 0.f)}, {1.f, vec3(-50.f + lean, 70.f, 0.f)}});
    b.event(0.75f, "down");
    return b.build();
}

// Crouch, leap, landing dip, rest: with hips at 1 m the body goes to -0.2, 0.6 and -0.05 m. The
// rise is in the body track; the clip sets no root motion.
ClipPtr jump(const CreatureClipParams& p) {
    const float h = p.hipHeight;
    ClipBuilder b("jump", 0.9f, WrapMode::Once);
    b.positionKeys("body", {{0.f, vec3(0.f)},
                            {0.2f, vec3(0.f, -0.2f * h, 0.f)},
                            {0.5f, vec3(0.f, 0.6f * h, 0.f)},
                            {0.85f, vec3(0.f, -0.05f * h, 0.f)},
                            {1.f, vec3(0.f)}});
    for (const char* arm : {"arm_l", "arm_r"})
        b.rotationKeys(
            arm, {{0.f, vec3(0.f)}, {0.2f, vec3(30.f, 0.f, 0.f)}, {0.45f, vec3(-150.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("leg_l",
                   {{0.f, vec3(0.f)}, {0.2f, vec3(-20.f, 0.f, 0.f)}, {0.5f, vec3(-40.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    // Both legs bend alike in the crouch, cancelling the body's 20 degree pitch, then part at the
    // top, the left to -40 and the right to 20.
    b.rotationKeys("leg_r",
                   {{0.f, vec3(0.f)}, {0.2f, vec3(-20.f, 0.f, 0.f)}, {0.5f, vec3(20.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("body",
                   {{0.f, vec3(0.f)}, {0.2f, vec3(20.f, 0.f, 0.f)}, {0.5f, vec3(-5.f, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    return b.build();
}
}  // namespace

// Picks the builder for a clip and returns null for Fly and Glide, which these animals do not
// have, so a caller must check the result.
ClipPtr biped(CreatureClip clip, const CreatureClipParams& p) {
    switch (clip) {
        case CreatureClip::Idle:
            return idle(p);
        case CreatureClip::Walk:
            // The length is stride over speed, so the speed must not be zero: a stride of 1.5 m at
            // 1.2 m/s lasts 1.25 s.
            return stride("walk", p.walkStride / p.walkSpeed, p.walkSpeed, p.legSwingDeg, 0.f, p);
        case CreatureClip::Run:
            // The lean of 10 also tells stride that this is a run, so it has to stay above zero.
            return stride("run", p.runStride / p.runSpeed, p.runSpeed, 1.6f * p.legSwingDeg, 10.f, p);
        case CreatureClip::Graze:
            return forage(p);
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
        case CreatureClip::Fly:
        case CreatureClip::Glide:
            break;
    }
    return nullptr;
}

}  // namespace procedural
