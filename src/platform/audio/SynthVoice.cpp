/*
 * Renders a voice-like sound from a VoiceShape in one pass. A pitch curve with vibrato and random
 * drift drives a saw and sine mix, breath noise is added, and an optional growl modulates the
 * level. That source feeds the formant filters in parallel, and their sum is softened and shaped
 * by the loudness curve.
 */
#include "platform/audio/SynthVoice.h"

#include <cmath>

#include "platform/audio/SynthFilter.h"

namespace ws::synth {

Samples voice(const VoiceShape& shape, SynthRandom& rng) {
    Samples out = silence(shape.duration);
    std::vector<SynthFilter> bank;
    for (const auto& f : shape.formants) bank.emplace_back(f.hz, f.q);
    SynthFilter tame(9000.0f, 0.7f);
    float phase = 0.0f;
    float wander = 0.0f, wanderTarget = 0.0f;
    float growl = 0.0f;
    const float n = float(out.size());
    const float duration = float(shape.duration);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const float x = float(i) / n;
        // Slow random drift of pitch: a new target every ~80 ms, followed smoothly.
        if (i % 3528 == 0) wanderTarget = rng.bipolar();
        wander += (wanderTarget - wander) * 0.0004f;
        float hz = keyed(shape.pitch, x);
        hz *= 1.0f + shape.vibratoDepth * std::sin(kTwoPi * shape.vibratoHz * t) + shape.wander * wander;
        // Stays under half a cycle per sample, as the corrected ranges in saw require.
        const float dt = std::min(hz / kRate, 0.45f);
        phase += dt;
        phase -= std::floor(phase);
        const float tone = shape.brightness * saw(phase, dt) + (1.0f - shape.brightness) * std::sin(kTwoPi * phase);
        float src = tone + shape.breath * rng.bipolar();
        if (shape.growl > 0.0f) {
            // Flutter with a jittered rate reads as a throat rattling, not a tremolo.
            growl += shape.growlHz * (1.0f + 0.6f * rng.bipolar()) / kRate;
            growl -= std::floor(growl);
            src *= 1.0f - shape.growl * (0.5f + 0.5f * std::sin(kTwoPi * growl));
        }
        // Without formants the source passes at full level and dry is ignored.
        float y = shape.formants.empty() ? src : src * shape.dry;
        for (std::size_t f = 0; f < bank.size(); ++f) y += bank[f].band(src) * shape.formants[f].gain;
        // Loudness follows the fraction of the duration, attack and release run in seconds; the
        // release ends with the buffer.
        const float env = keyed(shape.loudness, x) * envASR(t, shape.attack, duration - shape.release, shape.release);
        out[i] = tame.low(y) * env;
    }
    return out;
}

}  // namespace ws::synth
