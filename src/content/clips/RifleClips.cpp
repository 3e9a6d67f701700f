// The rifle in the player's hands: idle sway, fire kick, bolt and magazine change.
#include "content/clips/ProceduralClips.h"

namespace {
using glm::vec3;
using procedural::wave;
using ws::ClipBuilder;
using ws::ClipPtr;
using ws::WrapMode;

ClipPtr idle() {
    ClipBuilder b("Idle", 3.f, WrapMode::Loop);
    // Pitch follows a sine and yaw a cosine of the same period, so the muzzle draws a small
    // ellipse instead of a straight line.
    b.rotation("body", [](float u) { return vec3(0.6f * wave(u), 0.5f * wave(u, 0.25f), 0.f); });
    b.position("body", [](float u) { return vec3(0.f, 0.002f * wave(u, 0.f, 2.f), 0.f); });
    return b.build();
}

// The kick peaks at a tenth of the clip and eases off over the rest. The bolt moves just a tenth
// of its travel and is home by 0.4; the full stroke belongs to bolt().
ClipPtr shoot(const RifleClipParams& p) {
    ClipBuilder b("Shoot", p.shootLength, WrapMode::Once);
    // Negative pitch lifts the muzzle.
    b.positionKeys("body", {{0.f, vec3(0.f)}, {0.1f, vec3(0.f, 0.f, -p.kickDistance)}, {1.f, vec3(0.f)}});
    b.rotationKeys("body", {{0.f, vec3(0.f)}, {0.1f, vec3(-p.kickPitchDeg, 0.f, 0.f)}, {1.f, vec3(0.f)}});
    b.positionKeys(
        "bolt", {{0.f, vec3(0.f)}, {0.1f, vec3(0.f, 0.f, -0.1f * p.boltTravel)}, {0.4f, vec3(0.f)}, {1.f, vec3(0.f)}});
    b.event(0.f, "fire");
    return b.build();
}

ClipPtr bolt(const RifleClipParams& p) {
    ClipBuilder b("Bolt", p.boltLength, WrapMode::Once);
    // Handle up, bolt back (the case flies out at 35 %), forward, handle down; the rifle
    // cants towards the shooter meanwhile and is level and still again by 90 %.
    const vec3 up(0.f, 0.f, p.boltLiftDeg);
    const vec3 back(0.f, 0.f, -p.boltTravel);
    b.rotationKeys("bolt", {{0.f, vec3(0.f)}, {0.12f, up}, {0.55f, up}, {0.72f, vec3(0.f)}, {1.f, vec3(0.f)}});
    // The position keys share 0.12 and 0.55 with the rotation keys: the bolt slides only while the
    // handle is fully up. Shifting one track alone would drag a locked bolt backwards.
    b.positionKeys(
        "bolt",
        {{0.f, vec3(0.f)}, {0.12f, vec3(0.f)}, {0.3f, back}, {0.4f, back}, {0.55f, vec3(0.f)}, {1.f, vec3(0.f)}});
    b.rotationKeys("body", {{0.f, vec3(0.f)},
                            {0.15f, vec3(-3.f, 0.f, 12.f)},
                            {0.6f, vec3(-3.f, 0.f, 12.f)},
                            {0.85f, vec3(0.f)},
                            {1.f, vec3(0.f)}});
    b.event(0.12f, "bolt_open");
    // Sits in the middle of the pause from 0.3 to 0.4, when the bolt is fully back.
    b.event(0.35f, "eject");
    b.event(0.72f, "bolt_closed");
    return b.build();
}

ClipPtr reload(const RifleClipParams& p) {
    ClipBuilder b("Reload", p.reloadLength, WrapMode::Once);
    const vec3 tilt(10.f, 0.f, -25.f);
    const float drop = p.magazineDrop;
    b.rotationKeys("body", {{0.f, vec3(0.f)}, {0.15f, tilt}, {0.8f, tilt}, {0.95f, vec3(0.f)}, {1.f, vec3(0.f)}});
    // The magazine waits until the rifle is tilted at 0.15 and is seated at 0.72, before the tilt
    // starts to ease at 0.8. It sinks to three times magazineDrop, then retraces its path.
    b.positionKeys("magazine", {{0.f, vec3(0.f)},
                                {0.15f, vec3(0.f)},
                                {0.3f, vec3(0.f, -drop, 0.f)},
                                {0.45f, vec3(0.f, -3.f * drop, 0.f)},
                                {0.6f, vec3(0.f, -drop, 0.f)},
                                {0.72f, vec3(0.f)},
                                {1.f, vec3(0.f)}});
    b.event(0.3f, "mag_out");
    b.event(0.72f, "mag_in");
    return b.build();
}
}  // namespace

// The order is idle, shoot, bolt, reload. Idle takes no parameters, so its sway is the same for
// any rifle.
std::vector<ws::ClipPtr> ClipLibrary::rifle(const RifleClipParams& params) {
    return {idle(), shoot(params), bolt(params), reload(params)};
}
