// Front-end sounds: the menu tune, the loading loop and short UI cues.

#include <algorithm>
#include <cmath>

#include "content/sounds/SynthSounds.h"

namespace sounds {

namespace {

/// A soft instrument note: a few harmonics under one envelope.
/// `gateSeconds` is how long the key is held; the note rings `ring` after.
/// The tune has hundreds of notes, so no sin() per sample: the fundamental
/// is a rotating phasor and its harmonics come from the Chebyshev recurrence.
Samples note(int midi, double gateSeconds, float decay, float ring, const std::vector<float>& harmonics,
             float vibrato = 0.0f) {
    const float hz = noteHz(midi);
    Samples s = silence(gateSeconds + ring);
    float c = 1.0f, sn = 0.0f;  // cos and sin of the fundamental's phase
    const float attack = 0.008f;
    const float fall = std::exp(-1.0f / (decay * kRate));
    float decayed = 1.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float t = float(i) / kRate;
        const float gate = t < gateSeconds ? 1.0f : std::max(0.0f, 1.0f - (t - float(gateSeconds)) / ring);
        if (t >= attack) decayed *= fall;
        const float env = (t < attack ? t / attack : decayed) * gate;
        float x = 0.0f, prev = 0.0f, cur = sn;
        for (float h : harmonics) {
            x += h * cur;
            const float next = 2.0f * c * cur - prev;
            prev = cur;
            cur = next;
        }
        s[i] = x * env;
        // Advance the phasor by this sample's phase step (Taylor sin/cos of a small angle).
        const float wobble = vibrato != 0.0f ? 1.0f + vibrato * std::sin(kTwoPi * 5.0f * t) : 1.0f;
        const float a = kTwoPi * hz * wobble / kRate;
        const float a2 = a * a;
        const float ca = 1.0f - a2 * 0.5f + a2 * a2 * (1.0f / 24.0f);
        const float sa = a * (1.0f - a2 * (1.0f / 6.0f) + a2 * a2 * (1.0f / 120.0f));
        const float nc = c * ca - sn * sa;
        sn = c * sa + sn * ca;
        c = nc;
        if ((i & 63) == 63) {
            const float k = 1.0f / std::sqrt(c * c + sn * sn);
            c *= k;
            sn *= k;
        }
    }
    return s;
}

struct Step {
    float beats;
    int midi;
};

}  // namespace

Samples menuMusic(SynthRandom& rng) {
    // 8 bars at 96 bpm over C - G - Am - F, a pentatonic-leaning tune on top.
    const double beat = 60.0 / 96.0;
    const int bars = 8;
    const std::size_t loop = std::size_t(frames(beat * 4 * bars));
    Samples s = silence(beat * 4 * bars + 3.0);

    const int chords[4][3] = {{60, 64, 67}, {55, 59, 62}, {57, 60, 64}, {53, 57, 60}};
    const int roots[4] = {48, 43, 45, 41};
    for (int bar = 0; bar < bars; ++bar) {
        const double at = bar * 4 * beat;
        for (int n : chords[bar % 4]) addAt(s, note(n, 4 * beat - 0.1, 3.0f, 0.5f, {0.5f, 0.15f, 0.05f}), at, 0.14f);
        for (int half = 0; half < 2; ++half)
            addAt(s, note(roots[bar % 4], 2 * beat - 0.05, 0.45f, 0.2f, {1.0f, 0.35f, 0.1f}), at + half * 2 * beat,
                  0.4f);
    }

    const std::vector<Step> melody = {
        {1, 76},    {1, 79},    {0.5f, 81}, {0.5f, 79}, {1, 76},              // C
        {1.5f, 74}, {0.5f, 79}, {1, 74},    {1, 71},                          // G
        {1, 72},    {1, 76},    {1.5f, 81}, {0.5f, 79},                       // Am
        {1, 77},    {1, 76},    {1, 72},    {1, 74},                          // F
        {0.5f, 76}, {0.5f, 79}, {1, 84},    {0.5f, 83}, {0.5f, 79}, {1, 76},  // C
        {1, 74},    {1, 79},    {1, 83},    {1, 79},                          // G
        {1, 81},    {0.5f, 79}, {0.5f, 76}, {1, 72},    {1, 76},              // Am
        {1.5f, 77}, {0.5f, 76}, {1, 74},    {1, 72},                          // F, back home to C
    };
    Samples lead = silence(beat * 4 * bars + 3.0);
    double at = 0.0;
    for (const Step& st : melody) {
        addAt(lead, note(st.midi, st.beats * beat * 0.9, 0.5f, 0.25f, {1.0f, 0.4f, 0.15f, 0.05f}, 0.004f), at, 0.5f);
        at += st.beats * beat;
    }
    echo(lead, beat * 0.75, 0.3f, 0.35f, 3000.0f);
    addAt(s, lead, 0.0);

    // Light percussion: a soft kick on 1 and 3, a shaker on the off-beats.
    for (int b = 0; b < bars * 4; ++b) {
        if (b % 2 == 0) addAt(s, thump(0.25, 120.0f, 50.0f, 0.02f, 0.002f, 0.07f), b * beat, 0.35f);
        addAt(s, noiseBurst(rng, 0.06, 7000.0f, 6000.0f, 0.7f, Pass::High, 0.004f, 0.015f), (b + 0.5) * beat, 0.12f);
    }
    foldTail(s, loop);
    normalize(s, 0.8f);
    return s;
}

Samples loadingLoop(SynthRandom& rng) {
    // A calm rising arpeggio over a breathing swell, two seconds round.
    const std::size_t loop = std::size_t(frames(2.0));
    Samples s = silence(3.0);
    const int arp[8] = {72, 76, 79, 84, 79, 76, 72, 67};
    for (int i = 0; i < 8; ++i) addAt(s, note(arp[i], 0.2, 0.3f, 0.3f, {1.0f, 0.2f, 0.08f}), i * 0.25, 0.5f);
    Samples swell = noiseBurst(rng, 2.0, 900.0f, 1600.0f, 1.5f, Pass::Band, 1.0f, 10.0f);
    for (std::size_t i = 0; i < swell.size(); ++i) swell[i] *= std::sin(3.14159f * float(i) / float(swell.size()));
    addAt(s, swell, 0.0, 0.25f);
    foldTail(s, loop);
    normalize(s, 0.7f);
    return s;
}

Samples buttonClick(SynthRandom& rng) {
    Samples s = modes(rng, 0.06, {{1800.0f, 0.6f, 0.008f}, {3700.0f, 0.3f, 0.004f}});
    addAt(s, noiseBurst(rng, 0.01, 6000.0f, 4000.0f, 1.0f, Pass::High, 0.0002f, 0.002f), 0.0, 0.5f);
    fadeEdges(s, 0.0, 0.01);
    return s;
}

Samples coinChime(SynthRandom& rng) {
    Samples s = silence(1.0);
    const int notes[2] = {83, 88};  // B5 then E6
    for (int i = 0; i < 2; ++i) {
        const float f = noteHz(notes[i]);
        addAt(s, modes(rng, 0.9, {{f, 0.6f, 0.4f}, {2.01f * f, 0.3f, 0.25f}, {3.0f * f, 0.12f, 0.12f}}), i * 0.09);
    }
    fadeEdges(s, 0.0, 0.1);
    return s;
}

Samples levelComplete(SynthRandom&) {
    Samples s = silence(1.6);
    const int notes[4] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const double gate = i == 3 ? 0.8 : 0.11;
        addAt(s,
              note(notes[i], gate, i == 3 ? 1.0f : 0.3f, 0.2f, {1.0f, 0.6f, 0.4f, 0.25f, 0.1f}, i == 3 ? 0.006f : 0.0f),
              i * 0.12, 0.5f);
    }
    echo(s, 0.18, 0.25f, 0.3f, 3000.0f);
    fadeEdges(s, 0.0, 0.1);
    return s;
}

Samples levelFail(SynthRandom&) {
    Samples s = silence(2.2);
    const int notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        const double gate = i == 3 ? 1.0 : 0.26;
        addAt(s, note(notes[i], gate, 1.2f, 0.3f, {1.0f, 0.5f, 0.3f, 0.15f}, i == 3 ? 0.012f : 0.0f), i * 0.3, 0.5f);
    }
    fadeEdges(s, 0.0, 0.15);
    return s;
}

}  // namespace sounds
