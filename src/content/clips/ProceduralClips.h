#pragma once
// Shared pieces of the procedural clip makers (private to the clips folder).
#include <algorithm>
#include <cmath>

#include "content/clips/ClipLibrary.h"
#include "platform/anim/ClipBuilder.h"

namespace procedural {

// The makers are written in the animation service's terms.
using ws::ClipBuilder;
using ws::ClipPtr;
using ws::WrapMode;

constexpr float kTau = 6.28318531f;

/// sin of `cycles` full turns over the clip, shifted by `phase` of a turn.
inline float wave(float u, float phase = 0.f, float cycles = 1.f) {
    return std::sin(kTau * (cycles * u + phase));
}
/// 0..1 while a limb swinging as wave(u, phase) moves forward: the foot is off the ground.
inline float lift(float u, float phase) {
    return std::max(0.f, -std::cos(kTau * (u + phase)));
}
/// Progress u of a footfall (the leg at its most forward point) for a leg at `phase`.
inline float footfall(float phase) {
    const float u = 0.75f - phase;
    return u < 0.f ? u + 1.f : u;
}

ClipPtr quadruped(CreatureClip clip, const CreatureClipParams& p);
ClipPtr biped(CreatureClip clip, const CreatureClipParams& p);
ClipPtr flyer(CreatureClip clip, const CreatureClipParams& p);

}  // namespace procedural
