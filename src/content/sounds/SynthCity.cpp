// The rampage city: what its streets sound like when an animal wrecks them, the people
// calling for help, and the drive of the rampage music.

#include <cmath>

#include "content/sounds/SynthSounds.h"
#include "platform/audio/SynthVoice.h"

namespace sounds {

namespace {

/// A hollow steel drum or bin struck: low inharmonic shell modes and a dull knock.
Samples shell(SynthRandom& rng, double seconds, float baseHz) {
    Samples s = modes(rng, seconds,
                      {{baseHz, 0.6f, 0.35f},
                       {baseHz * 2.32f, 0.45f, 0.25f},
                       {baseHz * 3.91f, 0.3f, 0.15f},
                       {baseHz * 5.4f, 0.18f, 0.08f}});
    addAt(s, thump(0.2, baseHz * 0.8f, baseHz * 0.5f, 0.02f, 0.001f, 0.05f), 0.0, 0.7f);
    addAt(s, noiseBurst(rng, 0.05, 5000.0f, 2000.0f, 0.8f, Pass::Band, 0.0003f, 0.006f), 0.0, 0.8f);
    return s;
}

/// Takes away what lies below `hz` (a two-pole high-pass). The deepest part of a boom is felt
/// rather than heard, and no phone plays it, yet it sets the clip's peak: without it the
/// clip is normalised louder where it is heard.
void lowCut(Samples& s, float hz) {
    const float w = kTwoPi * hz / kRate, c = std::cos(w), alpha = std::sin(w) / (2.0f * 0.7071f);
    const float a0 = 1.0f + alpha, b0 = (1.0f + c) * 0.5f / a0, b1 = -(1.0f + c) / a0, b2 = b0;
    const float a1 = -2.0f * c / a0, a2 = (1.0f - alpha) / a0;
    float x1 = 0.0f, x2 = 0.0f, y1 = 0.0f, y2 = 0.0f;
    for (float& x : s) {
        const float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = y;
    }
}

/// Rounds off the tallest peaks (a soft limiter): a blast's first instant no longer sets the
/// level of all that follows, so the roar and the crunch after it come through. `drive` 1 is
/// gentle, 3 is hard.
void punch(Samples& s, float drive) {
    normalize(s, 1.0f);
    const float k = 1.0f / std::tanh(drive);
    for (float& x : s) x = std::tanh(drive * x) * k;
}

/// The crunch of a blast or of a floor landing: a burst of broken noise in the range a phone's
/// speaker plays (booms alone live below it), fading over `seconds`.
Samples blastCrunch(SynthRandom& rng, float seconds) {
    Samples s = noiseBurst(rng, seconds, 3200.0f, 700.0f, 0.9f, Pass::Band, 0.001f, seconds * 0.3f);
    addAt(s, crackle(rng, seconds, 900.0f, seconds * 0.4f, 1600.0f), 0.0, 0.8f);
    return s;
}

/// Glass panes breaking: a bright crack, then shards tinkling down for a while.
Samples shards(SynthRandom& rng, double seconds) {
    Samples s = silence(seconds);
    addAt(s, noiseBurst(rng, 0.12, 9000.0f, 4000.0f, 0.9f, Pass::High, 0.0002f, 0.02f), 0.0, 1.0f);
    for (int i = 0; i < 28; ++i) {
        const float hz = rng.range(2800.0f, 7500.0f);
        const float at = 0.02f + float(seconds) * 0.7f * std::pow(rng.range(0.0f, 1.0f), 1.6f);
        addAt(s, modes(rng, 0.25, {{hz, 0.5f, 0.05f}, {hz * 1.71f, 0.3f, 0.03f}, {hz * 2.6f, 0.15f, 0.02f}}), at,
              rng.range(0.15f, 0.45f));
    }
    return s;
}

/// A person shouting "help!": two syllables, the second higher and held.
Samples helpCall(SynthRandom& rng, float baseHz, std::vector<VoiceShape::Formant> formants) {
    Samples s = silence(1.5);
    for (int syllable = 0; syllable < 2; ++syllable) {
        VoiceShape v;
        v.duration = syllable == 0 ? 0.28 : 0.6;
        const float hz = baseHz * (syllable == 0 ? 1.0f : 1.3f);
        v.pitch = {{0.0f, hz * 0.9f}, {0.3f, hz * 1.1f}, {1.0f, hz * 0.8f}};
        v.loudness = {{0.0f, 0.7f}, {0.2f, 1.0f}, {1.0f, 0.5f}};
        v.attack = 0.02f;
        v.release = 0.12f;
        v.vibratoHz = 6.0f;
        v.vibratoDepth = 0.02f;
        v.wander = 0.03f;
        v.brightness = 0.85f;
        v.breath = 0.35f;
        v.formants = formants;
        v.dry = 0.15f;
        addAt(s, voice(v, rng), syllable == 0 ? 0.0 : 0.34, 1.0f);
    }
    // A second, farther shout behind the first: a street in panic.
    Samples far = s;
    for (float& x : far) x *= 0.3f;
    addAt(s, far, 0.75, 1.0f);
    echo(s, 0.21, 0.25f, 0.3f, 2500.0f);
    return s;
}

}  // namespace

Samples woodCrack(SynthRandom& rng) {
    Samples s = crashWood(rng);
    // Boards splitting lengthwise after the first break.
    addAt(s, noiseBurst(rng, 0.35, 2500.0f, 900.0f, 1.8f, Pass::Band, 0.01f, 0.09f), 0.12, 0.5f);
    fadeEdges(s, 0.0, 0.1);
    return s;
}

Samples glassShatter(SynthRandom& rng) {
    Samples s = shards(rng, 1.6);
    fadeEdges(s, 0.0, 0.2);
    return s;
}

Samples barrelClang(SynthRandom& rng) {
    Samples s = shell(rng, 1.2, 180.0f);
    // It rolls and bumps once more.
    addAt(s, shell(rng, 0.6, 195.0f), 0.35, 0.4f);
    fadeEdges(s, 0.0, 0.15);
    return s;
}

Samples metalFenceRattle(SynthRandom& rng) {
    Samples s = silence(1.3);
    // Wire mesh: many small bright rattles over a springing post.
    for (int i = 0; i < 22; ++i) {
        const float hz = rng.range(1800.0f, 4200.0f);
        addAt(s, modes(rng, 0.15, {{hz, 0.5f, 0.04f}, {hz * 1.5f, 0.3f, 0.025f}}), rng.range(0.0f, 0.8f),
              rng.range(0.2f, 0.5f));
    }
    addAt(s, modes(rng, 1.0, {{320.0f, 0.5f, 0.3f}, {870.0f, 0.35f, 0.18f}, {1540.0f, 0.2f, 0.1f}}), 0.0, 0.9f);
    addAt(s, noiseBurst(rng, 0.08, 7000.0f, 3000.0f, 0.8f, Pass::High, 0.0003f, 0.01f), 0.0, 0.8f);
    fadeEdges(s, 0.0, 0.15);
    return s;
}

Samples mailboxClang(SynthRandom& rng) {
    Samples s = shell(rng, 0.9, 420.0f);
    fadeEdges(s, 0.0, 0.1);
    return s;
}

Samples brickWallCrumble(SynthRandom& rng) {
    Samples s = crashBrick(rng);
    // Bricks tumbling onto the pavement one after another.
    for (int i = 0; i < 10; ++i) {
        const double at = 0.15 + 0.09 * i + rng.range(0.0f, 0.05f);
        addAt(s, thump(0.15, rng.range(160.0f, 240.0f), 90.0f, 0.01f, 0.001f, 0.03f), at, 0.5f);
        addAt(s, noiseBurst(rng, 0.08, 2500.0f, 800.0f, 1.0f, Pass::Band, 0.0005f, 0.015f), at, 0.8f);
    }
    lowCut(s, 70.0f);
    punch(s, 1.2f);  // gently: a wall is hit again and again
    fadeEdges(s, 0.0, 0.15);
    return s;
}

Samples gasCylinderBlast(SynthRandom& rng) {
    Samples s = silence(2.6);
    addAt(s, thump(1.2, 110.0f, 35.0f, 0.05f, 0.002f, 0.3f), 0.0, 0.8f);
    addAt(s, noiseBurst(rng, 1.5, 6000.0f, 400.0f, 0.7f, Pass::Low, 0.002f, 0.3f), 0.0, 1.0f);
    addAt(s, shell(rng, 0.8, 240.0f), 0.0, 0.6f);
    addAt(s, blastCrunch(rng, 0.5f), 0.0, 0.7f);
    // The gas catching: a roaring whoomph of flame that burns on, then a little hiss (a long
    // bright hiss would drown the blast on a phone's speaker).
    addAt(s, noiseBurst(rng, 2.0, 500.0f, 1400.0f, 1.0f, Pass::Band, 0.12f, 0.7f), 0.08, 0.7f);
    addAt(s, noiseBurst(rng, 1.6, 4500.0f, 3000.0f, 1.2f, Pass::High, 0.3f, 0.6f), 0.3, 0.1f);
    addAt(s, crackle(rng, 2.2, 200.0f, 0.9f, 2000.0f), 0.1, 0.4f);
    lowCut(s, 70.0f);
    punch(s, 2.5f);
    fadeEdges(s, 0.0, 0.3);
    return s;
}

Samples treeFall(SynthRandom& rng) {
    Samples s = silence(2.4);
    // The trunk cracks, the crown swishes down through the air, the trunk lands.
    addAt(s, crashWood(rng), 0.0, 0.9f);
    addAt(s, crackle(rng, 0.9, 180.0f, 0.5f, 1800.0f), 0.1, 0.4f);
    addAt(s, noiseBurst(rng, 1.1, 900.0f, 2500.0f, 0.7f, Pass::Band, 0.6f, 0.4f), 0.4, 0.45f);
    addAt(s, thump(0.6, 90.0f, 40.0f, 0.05f, 0.002f, 0.15f), 1.45, 0.8f);
    addAt(s, noiseBurst(rng, 0.7, 3500.0f, 600.0f, 0.7f, Pass::Low, 0.003f, 0.12f), 1.45, 0.7f);
    addAt(s, blastCrunch(rng, 0.4f), 1.45, 0.6f);  // branches breaking as the crown lands
    lowCut(s, 70.0f);
    punch(s, 2.0f);
    fadeEdges(s, 0.0, 0.25);
    return s;
}

Samples carExplosion(SynthRandom& rng) {
    Samples s = explosion(rng);
    // The body panels and the glass of the car fly apart in the blast, and bits rain down.
    addAt(s, blastCrunch(rng, 0.6f), 0.0, 0.9f);
    addAt(s, crashMetal(rng), 0.02, 0.8f);
    addAt(s, shards(rng, 1.2), 0.05, 0.4f);
    addAt(s, crackle(rng, 1.5, 120.0f, 0.6f, 2600.0f), 0.4, 0.35f);
    lowCut(s, 70.0f);
    punch(s, 2.5f);
    fadeEdges(s, 0.0, 0.3);
    return s;
}

Samples buildingCollapseRumble(SynthRandom& rng) {
    Samples s = silence(4.5);
    // A deep groan of the frame giving way, then the floors coming down. The roar of masonry
    // and the crunch of each floor carry it on a small speaker, where the rumble is not heard.
    addAt(s, noiseBurst(rng, 4.2, 260.0f, 90.0f, 0.8f, Pass::Low, 0.4f, 1.6f), 0.0, 0.7f);
    addAt(s, thump(3.0, 55.0f, 28.0f, 0.8f, 0.3f, 1.2f), 0.0, 0.5f);
    addAt(s, buildingCollapse(rng), 0.5, 0.9f);
    addAt(s, noiseBurst(rng, 3.4, 700.0f, 1800.0f, 0.9f, Pass::Band, 0.5f, 1.4f), 0.5, 0.9f);
    for (int floor = 0; floor < 4; ++floor) {
        addAt(s, thump(0.5, 80.0f, 35.0f, 0.04f, 0.003f, 0.12f), 0.8 + 0.45 * floor, 0.6f);
        addAt(s, blastCrunch(rng, 0.35f), 0.8 + 0.45 * floor, 0.6f - 0.08f * float(floor));
    }
    addAt(s, crackle(rng, 3.5, 400.0f, 1.2f, 2200.0f), 0.6, 0.6f);
    addAt(s, shards(rng, 1.5), 0.9, 0.3f);
    echo(s, 0.28, 0.3f, 0.3f, 600.0f);
    lowCut(s, 60.0f);
    punch(s, 3.0f);
    fadeEdges(s, 0.05, 0.5);
    return s;
}

Samples poleClang(SynthRandom& rng) {
    // A tall hollow steel pole: a long low ring with a high shimmer.
    Samples s = modes(rng, 1.8,
                      {{260.0f, 0.5f, 0.6f},
                       {715.0f, 0.4f, 0.45f},
                       {1390.0f, 0.3f, 0.3f},
                       {2290.0f, 0.2f, 0.2f},
                       {3420.0f, 0.1f, 0.12f}});
    addAt(s, noiseBurst(rng, 0.05, 8000.0f, 4000.0f, 0.8f, Pass::High, 0.0002f, 0.004f), 0.0, 1.0f);
    // Its lamp breaks with it.
    addAt(s, shards(rng, 0.8), 0.05, 0.3f);
    fadeEdges(s, 0.0, 0.2);
    return s;
}

Samples helpCallMale(SynthRandom& rng) {
    Samples s = helpCall(rng, 190.0f, {{600.0f, 1.0f, 4.0f}, {1050.0f, 0.7f, 5.0f}, {2450.0f, 0.3f, 6.0f}});
    fadeEdges(s, 0.01, 0.1);
    return s;
}

Samples helpCallFemale(SynthRandom& rng) {
    Samples s = helpCall(rng, 360.0f, {{750.0f, 1.0f, 4.0f}, {1300.0f, 0.7f, 5.0f}, {2900.0f, 0.35f, 6.0f}});
    // She screams as she runs.
    addAt(s, screamFemale(rng), 0.9, 0.5f);
    fadeEdges(s, 0.01, 0.1);
    return s;
}

Samples rampageMusic(SynthRandom& rng) {
    // 8 bars at 132 bpm in D minor: pounding drums and a growling bass riff, doubled an octave
    // up with a fifth on top (a power chord) and a chord stab on each bar's downbeat. The
    // doubling, the snare's crack and the kick's click are what a phone's speaker plays: the
    // bass and the boom of the kick lie below it.
    const double beat = 60.0 / 132.0;
    const int bars = 8;
    const std::size_t loop = std::size_t(frames(beat * 4 * bars));
    Samples s = silence(beat * 4 * bars + 2.0);
    const int riff[8] = {38, 38, 41, 38, 43, 38, 41, 36};
    const int roots[4] = {0, 0, -2, -4};
    auto sawNote = [](float hz, double seconds, float decay) {
        Samples n = silence(seconds);
        float phase = 0.0f;
        const float dt = hz / kRate;
        for (std::size_t k = 0; k < n.size(); ++k) {
            n[k] = saw(phase, dt) * envAD(float(k) / kRate, 0.004f, decay);
            phase += dt;
            if (phase >= 1.0f) phase -= 1.0f;
        }
        return n;
    };
    for (int bar = 0; bar < bars; ++bar) {
        const int root = roots[bar % 4];
        for (int i = 0; i < 8; ++i) {
            const double at = (bar * 4 + i * 0.5) * beat;
            const int note = riff[i] + root;
            addAt(s, sawNote(noteHz(note), beat * 0.45, 0.12f), at, 0.3f);
            addAt(s, sawNote(noteHz(note + 12), beat * 0.42, 0.1f), at, 0.24f);
            addAt(s, sawNote(noteHz(note + 19), beat * 0.42, 0.1f), at, 0.14f);
        }
        for (int chord : {50, 57, 62}) addAt(s, sawNote(noteHz(chord + root), beat * 0.9, 0.25f), bar * 4 * beat, 0.1f);
        for (int b = 0; b < 4; ++b) {
            const double at = (bar * 4 + b) * beat;
            addAt(s, thump(0.3, 130.0f, 45.0f, 0.02f, 0.002f, 0.08f), at, 0.7f);
            addAt(s, noiseBurst(rng, 0.02, 4000.0f, 2000.0f, 0.8f, Pass::Band, 0.0005f, 0.004f), at, 0.4f);
            if (b % 2 == 1) {
                addAt(s, noiseBurst(rng, 0.2, 3000.0f, 1500.0f, 0.8f, Pass::Band, 0.001f, 0.05f), at, 0.7f);
                addAt(s, thump(0.12, 230.0f, 170.0f, 0.02f, 0.001f, 0.04f), at, 0.35f);
            }
            addAt(s, noiseBurst(rng, 0.05, 9000.0f, 8000.0f, 0.7f, Pass::High, 0.001f, 0.012f), at + 0.5 * beat, 0.25f);
        }
    }
    foldTail(s, loop);
    punch(s, 1.5f);
    normalize(s, 0.8f);
    return s;
}

}  // namespace sounds
