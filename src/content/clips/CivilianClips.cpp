// The civilians' clips: a stroll, a panicked sprint with the arms up, waving for help and
// standing about.
#include "content/clips/CivilianClips.h"

#include "content/clips/ProceduralClips.h"

namespace procedural {
namespace {
using glm::vec3;

// One cycle lasts 1 s and holds one step of each leg. No root motion is set, so at the agent's 3
// m/s a cycle has to cover 3 m; a change to the length or the leg swing makes the feet slide.
ClipPtr walk() {
    ClipBuilder b("walk", 1.f, WrapMode::Loop);
    b.rotation("thigh_l", [](float u) { return vec3(-28.f * wave(u), 0.f, 0.f); });
    b.rotation("thigh_r", [](float u) { return vec3(-28.f * wave(u, 0.5f), 0.f, 0.f); });
    // The knee bends as the leg swings through.
    b.rotation("shin_l", [](float u) { return vec3(35.f * lift(u, 0.25f), 0.f, 0.f); });
    // Half a cycle after the left knee's 0.25, the same offset the thighs have. Each shin must
    // keep step with its own thigh.
    b.rotation("shin_r", [](float u) { return vec3(35.f * lift(u, 0.75f), 0.f, 0.f); });
    // Same phase as the left thigh but the opposite sign: when wave is 1 the leg is 28 degrees
    // forward and this arm 20 back.
    b.rotation("arm_l", [](float u) { return vec3(20.f * wave(u), 0.f, -4.f); });
    b.rotation("arm_r", [](float u) { return vec3(20.f * wave(u, 0.5f), 0.f, 4.f); });
    b.rotation("forearm_l", [](float u) { return vec3(-15.f - 10.f * lift(u, 0.f), 0.f, 0.f); });
    b.rotation("forearm_r", [](float u) { return vec3(-15.f - 10.f * lift(u, 0.5f), 0.f, 0.f); });
    // The cosine runs twice per cycle, one bob per step: 3 cm up at u = 0 and 0.5, 3 cm down at
    // 0.25 and 0.75.
    b.position("hips", [](float u) { return vec3(0.f, 0.03f * std::cos(kTau * 2.f * u), 0.f); });
    b.rotation("hips", [](float u) { return vec3(0.f, 6.f * wave(u), 0.f); });
    // The spine hangs from the hips, so the yaws add up: 6 - 8 leaves the chest about 2 degrees
    // the other way, countering the hips.
    b.rotation("spine", [](float u) { return vec3(3.f, -8.f * wave(u), 0.f); });
    b.event(footfall(0.f), "footstep");
    b.event(footfall(0.5f), "footstep");
    return b.build();
}

ClipPtr flee() {
    ClipBuilder b("flee", 0.55f, WrapMode::Loop);
    // The -15 shifts the swing forward: 65 degrees ahead when wave is 1, only 35 behind when it is
    // -1.
    b.rotation("thigh_l", [](float u) { return vec3(-50.f * wave(u) - 15.f, 0.f, 0.f); });
    b.rotation("thigh_r", [](float u) { return vec3(-50.f * wave(u, 0.5f) - 15.f, 0.f, 0.f); });
    b.rotation("shin_l", [](float u) { return vec3(20.f + 70.f * lift(u, 0.25f), 0.f, 0.f); });
    b.rotation("shin_r", [](float u) { return vec3(20.f + 70.f * lift(u, 0.75f), 0.f, 0.f); });
    // Arms thrown up and flailing over the head: the panic reads from across the street.
    b.rotation("arm_l", [](float u) { return vec3(-150.f + 25.f * wave(u, 0.f, 2.f), 0.f, -25.f); });
    b.rotation("arm_r", [](float u) { return vec3(-150.f + 25.f * wave(u, 0.5f, 2.f), 0.f, 25.f); });
    b.rotation("forearm_l", [](float u) { return vec3(-20.f - 20.f * lift(u, 0.f), 0.f, 0.f); });
    b.rotation("forearm_r", [](float u) { return vec3(-20.f - 20.f * lift(u, 0.5f), 0.f, 0.f); });
    b.position("hips", [](float u) { return vec3(0.f, -0.05f + 0.06f * std::cos(kTau * 2.f * u), 0.f); });
    // The body leans 14 degrees into the sprint and the head pitches back 18, which leaves the
    // face about 4 degrees above level.
    b.rotation("spine", [](float u) { return vec3(14.f, -6.f * wave(u), 0.f); });
    b.rotation("head", [](float u) { return vec3(-18.f, 25.f * wave(u, 0.2f), 0.f); });  // looking back
    b.event(footfall(0.f), "footstep");
    b.event(footfall(0.5f), "footstep");
    return b.build();
}

ClipPtr help() {
    ClipBuilder b("help", 1.2f, WrapMode::Loop);
    // Both arms up, swung wide side to side together: "over here!".
    b.rotation("arm_l", [](float u) { return vec3(-160.f, 0.f, -20.f - 30.f * wave(u, 0.f, 2.f)); });
    // The wave has the same sign on both arms so that they sway together: rolls of -50 and -10
    // when it is 1, 10 and 50 when it is -1. Mirrored signs would make them open and close
    // instead.
    b.rotation("arm_r", [](float u) { return vec3(-160.f, 0.f, 20.f - 30.f * wave(u, 0.f, 2.f)); });
    b.rotation("forearm_l", [](float u) { return vec3(-10.f - 15.f * wave(u, 0.25f, 2.f), 0.f, 0.f); });
    b.rotation("forearm_r", [](float u) { return vec3(-10.f - 15.f * wave(u, 0.25f, 2.f), 0.f, 0.f); });
    b.rotation("spine", [](float u) { return vec3(-5.f, 0.f, 4.f * wave(u, 0.f, 2.f)); });
    b.rotation("head", [](float u) { return vec3(-15.f, 10.f * wave(u), 0.f); });
    // The absolute value keeps the hips at or above their rest height. The legs have no tracks
    // here, so a dip would push the straight legs into the ground.
    b.position("hips", [](float u) { return vec3(0.f, 0.03f * std::abs(wave(u, 0.f, 2.f)), 0.f); });
    return b.build();
}

ClipPtr idle() {
    ClipBuilder b("idle", 4.f, WrapMode::Loop);
    b.rotation("hips", [](float u) { return vec3(0.f, 0.f, 2.f * wave(u)); });
    // The roll cancels that of the hips, 2 against -2, so the weight shifts below while the chest
    // stays upright.
    b.rotation("spine", [](float u) { return vec3(1.5f * wave(u, 0.3f), 0.f, -2.f * wave(u)); });
    b.rotation("head", [](float u) { return vec3(3.f * wave(u, 0.4f), 30.f * wave(u), 0.f); });
    b.rotation("arm_l", [](float u) { return vec3(3.f * wave(u), 0.f, -5.f); });
    b.rotation("arm_r", [](float u) { return vec3(3.f * wave(u, 0.5f), 0.f, 5.f); });
    b.rotation("forearm_l", [](float) { return vec3(-12.f, 0.f, 0.f); });
    b.rotation("forearm_r", [](float) { return vec3(-12.f, 0.f, 0.f); });
    return b.build();
}
}  // namespace
}  // namespace procedural

const CivilianClips& civilianClips() {
    // Built on the first call, and only once even if several threads make it. The order must match
    // the fields of CivilianClips: they all have the same type, so a swap would still compile.
    static const CivilianClips clips{procedural::idle(), procedural::walk(), procedural::flee(), procedural::help()};
    return clips;
}
