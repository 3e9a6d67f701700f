// Footsteps, traffic, people and the player's own body.

#include <cmath>

#include "content/sounds/SynthSounds.h"
#include "platform/audio/SynthFilter.h"
#include "platform/audio/SynthVoice.h"

namespace sounds {

using ws::SynthFilter;

// Three layers make the step: a soft thud, dull noise and a light crackle. The thump takes no
// random source, so steps differ only through the other two.
Samples footstepGrass(SynthRandom& rng) {
    Samples s = silence(0.3);
    addAt(s, thump(0.15, 95.0f, 60.0f, 0.01f, 0.002f, 0.03f), 0.0, 0.5f);
    addAt(s, noiseBurst(rng, 0.2, 1500.0f, 400.0f, 0.7f, Pass::Low, 0.004f, 0.04f), 0.0, 0.7f);
    addAt(s, crackle(rng, 0.22, 600.0f, 0.05f, 3000.0f), 0.005, 0.3f);  // blades of grass
    fadeEdges(s, 0.001, 0.05);
    return s;
}

// The balance is the reverse of grass: crackle and noise at 0.6 carry the step and the thump drops
// to 0.3.
Samples footstepSnow(SynthRandom& rng) {
    Samples s = silence(0.35);
    addAt(s, crackle(rng, 0.3, 2200.0f, 0.07f, 1800.0f), 0.0, 0.6f);  // packed-snow crunch
    addAt(s, noiseBurst(rng, 0.25, 2500.0f, 1200.0f, 1.5f, Pass::Band, 0.01f, 0.05f), 0.0, 0.6f);
    addAt(s, thump(0.12, 80.0f, 55.0f, 0.01f, 0.003f, 0.025f), 0.0, 0.3f);
    fadeEdges(s, 0.001, 0.05);
    return s;
}

Samples footstepHeavy(SynthRandom& rng) {
    Samples s = silence(0.7);
    addAt(s, thump(0.6, 80.0f, 35.0f, 0.03f, 0.003f, 0.12f), 0.0, 1.0f);
    addAt(s, noiseBurst(rng, 0.4, 600.0f, 150.0f, 0.7f, Pass::Low, 0.003f, 0.08f), 0.0, 0.8f);
    addAt(s, crackle(rng, 0.4, 150.0f, 0.1f, 1500.0f), 0.02, 0.3f);
    fadeEdges(s, 0.001, 0.08);
    return s;
}

Samples carEngine(SynthRandom& rng) {
    // 36 Hz firing, a whole number of cycles in the 2 s loop, so the seam is clean.
    const double loop = 2.0, xfade = 0.1;
    // The extra 0.1 s is material for the crossfade. The loop holds 36 x 2 = 72 firing cycles, so
    // a sample 2 s later has the same phase and the tones line up in the blend; only the noise
    // differs.
    Samples s = silence(loop + xfade);
    SynthFilter body(420.0f, 1.2f), rumble(250.0f, 0.7f);
    float phase = 0.0f;
    // Phase and both filters carry over from one sample to the next, so samples must be made in
    // order.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float dt = 36.0f / kRate;
        phase += dt;
        // Wrapping to 0..1 keeps the phase small, where a float is precise. The sine at twice the
        // phase stays continuous because it passes through whole cycles.
        phase -= std::floor(phase);
        const float firing = saw(phase, dt);
        // This runs from 1 at phase 0 to 0 at half a cycle, so the rumble throbs with the firing.
        const float pulse = 0.5f + 0.5f * std::cos(kTwoPi * phase);
        const float x =
            body.low(firing) + 0.4f * std::sin(kTwoPi * 2.0f * phase) + 0.6f * rumble.low(rng.bipolar()) * pulse;
        s[i] = x;
    }
    loopCrossfade(s, xfade);
    // Levelling comes after the crossfade, since blending the ends can change the peak.
    normalize(s, 0.8f);
    return s;
}

Samples carHorn(SynthRandom& rng) {
    Samples s = silence(0.95);
    const float tones[] = {415.0f, 495.0f};
    // Both notes start together and hold their pitch, so they sound as one steady chord.
    for (float hz : tones) {
        VoiceShape v;
        v.duration = 0.9;
        v.pitch = {{0.0f, hz}, {1.0f, hz}};
        v.attack = 0.01f;
        v.release = 0.1f;
        v.brightness = 1.0f;
        v.formants = {{1000.0f, 1.0f, 2.0f}, {2500.0f, 0.4f, 3.0f}};
        v.dry = 0.3f;
        addAt(s, voice(v, rng), 0.0);
    }
    fadeEdges(s, 0.002, 0.02);
    return s;
}

namespace {

/// One frightened person: an "ah" scream with a wavering pitch.
Samples scream(SynthRandom& rng, double seconds, float baseHz) {
    VoiceShape v;
    v.duration = seconds;
    // The contour scales with the base pitch: 900 Hz rises to 1215, eases to 1125 and drops to
    // 765.
    v.pitch = {{0.0f, baseHz}, {0.15f, baseHz * 1.35f}, {0.8f, baseHz * 1.25f}, {1.0f, baseHz * 0.85f}};
    v.loudness = {{0.0f, 0.6f}, {0.15f, 1.0f}, {1.0f, 0.6f}};
    v.attack = 0.05f;
    v.release = 0.25f;
    // A rate drawn per scream keeps the voices of a crowd from wavering in step.
    v.vibratoHz = rng.range(5.5f, 7.5f);
    v.vibratoDepth = 0.035f;
    v.wander = 0.04f;
    v.brightness = 0.9f;
    v.breath = 0.3f;
    v.formants = {{850.0f, 1.0f, 3.0f}, {1250.0f, 0.7f, 4.0f}, {2800.0f, 0.3f, 5.0f}};
    v.dry = 0.15f;
    return voice(v, rng);
}

}  // namespace

Samples crowdScream(SynthRandom& rng) {
    // The latest start, 0.5 s, plus the longest scream, 2.2 s, ends at 2.7 s, so each voice fits.
    Samples s = silence(2.8);
    for (int i = 0; i < 6; ++i)
        addAt(s, scream(rng, rng.range(1.2f, 2.2f), rng.range(550.0f, 1050.0f)), rng.range(0.0f, 0.5f),
              rng.range(0.6f, 1.0f));
    fadeEdges(s, 0.01, 0.2);
    return s;
}

Samples screamFemale(SynthRandom& rng) {
    Samples s = scream(rng, 1.6, 900.0f);
    fadeEdges(s, 0.01, 0.1);
    return s;
}

Samples heartbeat(SynthRandom& rng) {
    // 67 beats a minute; "lub" then the softer "dub".
    const std::size_t loop = std::size_t(frames(0.9));
    // The second thump ends at 0.46 s, so everything past the 0.9 s loop point is silent when the
    // tail is folded.
    Samples s = silence(1.2);
    addAt(s, thump(0.2, 70.0f, 45.0f, 0.02f, 0.004f, 0.05f), 0.0, 1.0f);
    addAt(s, thump(0.18, 85.0f, 55.0f, 0.02f, 0.004f, 0.04f), 0.28, 0.7f);
    addAt(s, noiseBurst(rng, 0.1, 300.0f, 120.0f, 0.7f, Pass::Low, 0.004f, 0.03f), 0.0, 0.3f);
    foldTail(s, loop);
    return s;
}

Samples breath(SynthRandom& rng) {
    const std::size_t loop = std::size_t(frames(3.2));
    Samples s = silence(3.4);
    Samples in = noiseBurst(rng, 1.2, 1100.0f, 1500.0f, 1.0f, Pass::Band, 1.0f, 10.0f);
    Samples out = noiseBurst(rng, 1.6, 800.0f, 600.0f, 0.8f, Pass::Band, 1.0f, 10.0f);
    // Half a sine swells each breath from zero to full at its middle and back to almost zero, so
    // neither starts nor stops abruptly.
    for (std::size_t i = 0; i < in.size(); ++i) in[i] *= std::sin(3.14159f * float(i) / float(in.size()));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] *= std::sin(3.14159f * float(i) / float(out.size()));
    addAt(s, in, 0.1, 0.6f);
    // Breathing in lasts from 0.1 to 1.3 s and out from 1.45 to 3.05 s. Both end before the 3.2 s
    // loop point, leaving a short rest across the seam.
    addAt(s, out, 1.45, 1.0f);
    foldTail(s, loop);
    return s;
}

}  // namespace sounds
