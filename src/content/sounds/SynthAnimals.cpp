// One call per species: a pitch contour, a throat (growl, breath) and a
// mouth (formants). Loud predators get rough, low voices; prey and birds thin ones.

#include "content/sounds/SynthSounds.h"
#include "platform/audio/SynthVoice.h"

namespace sounds {

// The curve points run from 0 to 1 over the duration, so the pitch peaks at 0.2 of 1.1 s, 0.22 s
// in, then sags below where it began.
Samples deerCall(SynthRandom& rng) {
    VoiceShape v;
    v.duration = 1.1;
    v.pitch = {{0.0f, 330.0f}, {0.2f, 470.0f}, {0.7f, 430.0f}, {1.0f, 280.0f}};
    v.loudness = {{0.0f, 0.7f}, {0.25f, 1.0f}, {1.0f, 0.5f}};
    v.attack = 0.06f;
    v.release = 0.25f;
    v.vibratoHz = 7.0f;
    v.vibratoDepth = 0.03f;
    v.wander = 0.03f;
    v.brightness = 0.6f;
    v.breath = 0.15f;
    v.formants = {{820.0f, 1.0f, 3.0f}, {1900.0f, 0.5f, 4.0f}};
    Samples s = voice(v, rng);
    fadeEdges(s, 0.005, 0.05);
    return s;
}

Samples wolfHowl(SynthRandom& rng) {
    VoiceShape v;
    v.duration = 3.2;
    // The howl climbs quickly, then rises just from 600 to 650 between 0.48 s and 2.24 s, which
    // makes the long held note, before it falls away.
    v.pitch = {{0.0f, 380.0f}, {0.15f, 600.0f}, {0.7f, 650.0f}, {1.0f, 420.0f}};
    v.attack = 0.25f;
    v.release = 0.7f;
    v.vibratoHz = 5.0f;
    v.vibratoDepth = 0.012f;
    v.wander = 0.02f;
    // Low brightness and hardly any breath keep the tone clean, against the full brightness and
    // strong breath of the growling animals.
    v.brightness = 0.15f;
    v.breath = 0.03f;
    v.formants = {{700.0f, 0.8f, 2.0f}, {1400.0f, 0.3f, 3.0f}};
    v.dry = 0.6f;
    Samples s = voice(v, rng);
    echo(s, 0.45, 0.35f, 0.4f, 1500.0f);  // howls carry across a valley
    // The edge fade comes after the echo, so that the echo's tail is faded as well; the other way
    // round the clip could end in a click.
    fadeEdges(s, 0.01, 0.3);
    return s;
}

Samples bearGrowl(SynthRandom& rng) {
    VoiceShape v;
    v.duration = 2.2;
    v.pitch = {{0.0f, 70.0f}, {0.3f, 98.0f}, {1.0f, 60.0f}};
    v.loudness = {{0.0f, 0.6f}, {0.3f, 1.0f}, {1.0f, 0.4f}};
    v.attack = 0.1f;
    v.release = 0.5f;
    v.wander = 0.08f;
    // A strong growl at 25 Hz on a pitch that stays below 100 Hz gives the roughness; the large
    // wander keeps the note from sounding steady.
    v.growl = 0.8f;
    v.growlHz = 25.0f;
    v.brightness = 1.0f;
    v.breath = 0.4f;
    v.formants = {{350.0f, 1.0f, 1.5f}, {800.0f, 0.6f, 2.0f}, {1900.0f, 0.2f, 3.0f}};
    v.dry = 0.2f;
    Samples s = voice(v, rng);
    fadeEdges(s, 0.01, 0.1);
    return s;
}

// Three separate grunts are mixed into one second of silence. Each lasts at most 0.28 s, so the
// last, starting at 0.62, ends by 0.90 and fits. Longer grunts or later starts need a longer
// buffer.
Samples boarGrunt(SynthRandom& rng) {
    Samples s = silence(1.0);
    const double at[] = {0.0, 0.34, 0.62};
    for (double t : at) {
        VoiceShape v;
        // Drawn inside the loop, so the three grunts differ in length and starting pitch.
        v.duration = rng.range(0.2f, 0.28f);
        v.pitch = {{0.0f, rng.range(105.0f, 125.0f)}, {1.0f, 85.0f}};
        v.attack = 0.015f;
        v.release = 0.08f;
        v.growl = 0.6f;
        v.growlHz = 40.0f;
        v.brightness = 1.0f;
        v.breath = 0.5f;
        v.formants = {{500.0f, 1.0f, 2.0f}, {1200.0f, 0.4f, 3.0f}};
        addAt(s, voice(v, rng), t);
    }
    fadeEdges(s, 0.005, 0.05);
    return s;
}

Samples lionRoar(SynthRandom& rng) {
    VoiceShape v;
    v.duration = 2.6;
    v.pitch = {{0.0f, 110.0f}, {0.25f, 190.0f}, {0.5f, 170.0f}, {1.0f, 80.0f}};
    // Loudness peaks at 0.52 s, a little before the pitch does at 0.65 s, and is still at 0.9 by
    // 1.56 s, so the roar keeps its weight while the pitch falls.
    v.loudness = {{0.0f, 0.5f}, {0.2f, 1.0f}, {0.6f, 0.9f}, {1.0f, 0.3f}};
    v.attack = 0.15f;
    v.release = 0.8f;
    v.wander = 0.05f;
    v.growl = 0.55f;
    v.growlHz = 45.0f;
    v.brightness = 1.0f;
    v.breath = 0.35f;
    v.formants = {{300.0f, 1.0f, 1.2f}, {750.0f, 0.7f, 1.8f}, {2000.0f, 0.25f, 3.0f}};
    v.dry = 0.2f;
    Samples s = voice(v, rng);
    echo(s, 0.3, 0.25f, 0.3f, 900.0f);
    fadeEdges(s, 0.01, 0.2);
    return s;
}

Samples elephantTrumpet(SynthRandom& rng) {
    VoiceShape v;
    v.duration = 1.8;
    // Between 0.36 s and 1.44 s the pitch slips just from 520 to 500, which gives the sustained
    // blast; the vibrato keeps it alive.
    v.pitch = {{0.0f, 380.0f}, {0.2f, 520.0f}, {0.8f, 500.0f}, {1.0f, 420.0f}};
    v.attack = 0.05f;
    v.release = 0.3f;
    v.vibratoHz = 9.0f;
    v.vibratoDepth = 0.025f;
    v.wander = 0.02f;
    v.brightness = 1.0f;
    v.breath = 0.25f;
    v.formants = {{1100.0f, 1.0f, 4.0f}, {2300.0f, 0.6f, 5.0f}, {3500.0f, 0.3f, 5.0f}};
    v.dry = 0.4f;
    Samples s = voice(v, rng);
    echo(s, 0.35, 0.3f, 0.3f, 2000.0f);
    fadeEdges(s, 0.005, 0.2);
    return s;
}

// The roar fills the first second and the chest beats follow. The last beat starts at 1.0 + 9 *
// 0.095 = 1.855 s and lasts 0.18 s, so it ends near 2.04 s, inside the 2.2 s buffer.
Samples gorillaRoar(SynthRandom& rng) {
    Samples s = silence(2.2);
    VoiceShape v;
    v.duration = 1.0;
    v.pitch = {{0.0f, 160.0f}, {0.5f, 220.0f}, {1.0f, 130.0f}};
    v.attack = 0.05f;
    v.release = 0.3f;
    v.growl = 0.5f;
    v.growlHz = 35.0f;
    v.brightness = 0.9f;
    v.breath = 0.3f;
    v.formants = {{400.0f, 1.0f, 1.5f}, {900.0f, 0.6f, 2.0f}};
    addAt(s, voice(v, rng), 0.0);
    // Chest beating: hollow thumps, left and right hand alternately.
    for (int i = 0; i < 10; ++i) {
        const float hz = (i % 2) ? 105.0f : 125.0f;
        addAt(s, thump(0.18, hz * 1.5f, hz, 0.01f, 0.001f, 0.05f), 1.0 + i * 0.095, 0.9f);
        // A quiet noise burst at the same start time as the thump gives each beat its slap; the
        // two offsets have to change together.
        addAt(s, noiseBurst(rng, 0.05, 800.0f, 300.0f, 1.0f, Pass::Low, 0.0005f, 0.01f), 1.0 + i * 0.095, 0.4f);
    }
    fadeEdges(s, 0.005, 0.1);
    return s;
}

Samples dinosaurRoar(SynthRandom& rng) {
    VoiceShape low;
    low.duration = 3.2;
    low.pitch = {{0.0f, 55.0f}, {0.3f, 82.0f}, {1.0f, 45.0f}};
    low.loudness = {{0.0f, 0.4f}, {0.25f, 1.0f}, {1.0f, 0.3f}};
    low.attack = 0.2f;
    low.release = 1.0f;
    low.growl = 0.9f;
    low.growlHz = 30.0f;
    low.brightness = 1.0f;
    low.breath = 0.5f;
    low.formants = {{250.0f, 1.0f, 1.0f}, {600.0f, 0.8f, 1.5f}};
    low.dry = 0.3f;
    Samples s = voice(low, rng);
    // A screeching layer on top makes it a monster, not just a big bear.
    VoiceShape high;
    high.duration = 2.6;
    high.pitch = {{0.0f, 500.0f}, {0.25f, 760.0f}, {1.0f, 320.0f}};
    high.loudness = {{0.0f, 0.3f}, {0.2f, 1.0f}, {1.0f, 0.2f}};
    high.attack = 0.15f;
    high.release = 0.9f;
    high.growl = 0.3f;
    high.growlHz = 55.0f;
    high.brightness = 1.0f;
    high.breath = 0.2f;
    high.formants = {{1200.0f, 1.0f, 3.0f}, {2600.0f, 0.5f, 4.0f}};
    // The high layer starts 0.1 s late and lasts 2.6 s, so it is over by 2.7 s and the low voice
    // finishes alone. At gain 0.6 it stays beneath the low voice.
    addAt(s, voice(high, rng), 0.1, 0.6f);
    // Applied to the finished mix, so both layers share one echo.
    echo(s, 0.4, 0.4f, 0.4f, 800.0f);
    fadeEdges(s, 0.01, 0.3);
    return s;
}

// Three falling cries, each at three quarters of the gain before it: 1.0, 0.75, then about 0.56.
// The last ends at 1.10 s, leaving room in the 1.4 s buffer.
Samples eagleCry(SynthRandom& rng) {
    Samples s = silence(1.4);
    const double at[] = {0.0, 0.4, 0.75};
    float gain = 1.0f;
    for (double t : at) {
        VoiceShape v;
        v.duration = 0.35;
        v.pitch = {{0.0f, 2400.0f}, {0.2f, 2650.0f}, {1.0f, 1700.0f}};
        v.attack = 0.02f;
        v.release = 0.12f;
        v.vibratoHz = 28.0f;
        v.vibratoDepth = 0.04f;
        v.brightness = 0.5f;
        v.breath = 0.1f;
        v.formants = {{2500.0f, 1.0f, 2.0f}};
        v.dry = 0.5f;
        addAt(s, voice(v, rng), t, gain);
        gain *= 0.75f;
    }
    fadeEdges(s, 0.005, 0.05);
    return s;
}

Samples birdChirp(SynthRandom& rng) {
    Samples s = silence(0.75);
    const double at[] = {0.0, 0.12, 0.24, 0.5};
    for (double t : at) {
        VoiceShape v;
        v.duration = rng.range(0.06f, 0.09f);
        v.pitch = {{0.0f, rng.range(2800.0f, 3300.0f)}, {1.0f, rng.range(4800.0f, 5400.0f)}};
        v.attack = 0.008f;
        v.release = 0.025f;
        v.brightness = 0.1f;
        addAt(s, voice(v, rng), t, rng.range(0.7f, 1.0f));
    }
    fadeEdges(s, 0.002, 0.05);
    return s;
}

// Two barks of 0.18 s, the second over at 0.50 s of 0.65. The 5 ms attack gives the hard onset,
// and the random starting pitch keeps the pair from being exact copies.
Samples dogBark(SynthRandom& rng) {
    Samples s = silence(0.65);
    const double at[] = {0.0, 0.32};
    for (double t : at) {
        VoiceShape v;
        v.duration = 0.18;
        v.pitch = {{0.0f, rng.range(520.0f, 580.0f)}, {0.3f, 620.0f}, {1.0f, 380.0f}};
        v.attack = 0.005f;
        v.release = 0.06f;
        v.growl = 0.3f;
        v.growlHz = 60.0f;
        v.brightness = 1.0f;
        v.breath = 0.5f;
        v.formants = {{900.0f, 1.0f, 2.0f}, {1900.0f, 0.6f, 3.0f}};
        addAt(s, voice(v, rng), t);
    }
    fadeEdges(s, 0.002, 0.05);
    return s;
}

}  // namespace sounds
