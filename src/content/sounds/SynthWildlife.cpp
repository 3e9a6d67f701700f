// The calls of the hunting ground's other species, made like the first ones: a pitch
// contour, a throat and a mouth. Each is shaped so a player can tell who called.

#include "content/sounds/SynthSounds.h"
#include "platform/audio/SynthVoice.h"

namespace sounds {

// A single voice makes the whole call, so its own length sets the buffer. The echo is added next
// and the edges are faded last, so the fade also covers what the echo leaves at the end.
Samples mooseCall(SynthRandom& rng) {
    // A long, nasal, falling moan.
    VoiceShape v;
    v.duration = 1.8;
    // Each point pairs a fraction of the call with a pitch in hertz: 0.15 of 1.8 s puts the 240 Hz
    // peak at 0.27 s, and the fall ends an octave lower at 120 Hz.
    v.pitch = {{0.0f, 190.0f}, {0.15f, 240.0f}, {0.8f, 170.0f}, {1.0f, 120.0f}};
    v.loudness = {{0.0f, 0.6f}, {0.2f, 1.0f}, {1.0f, 0.4f}};
    v.attack = 0.12f;
    v.release = 0.5f;
    v.wander = 0.04f;
    v.growl = 0.15f;
    v.growlHz = 20.0f;
    v.brightness = 0.8f;
    v.breath = 0.2f;
    v.formants = {{450.0f, 1.0f, 3.0f}, {1100.0f, 0.7f, 5.0f}, {2400.0f, 0.2f, 4.0f}};
    v.dry = 0.2f;
    Samples s = voice(v, rng);
    echo(s, 0.4, 0.2f, 0.25f, 1200.0f);
    fadeEdges(s, 0.01, 0.2);
    return s;
}

// Yelps are mixed into a fixed 1.1 s buffer. The last starts at 0.62 s and lasts at most 0.22 s,
// so it ends by 0.84 s.
Samples foxYelp(SynthRandom& rng) {
    // Three sharp rising-falling yelps.
    Samples s = silence(1.1);
    const double at[] = {0.0, 0.33, 0.62};
    for (double t : at) {
        VoiceShape v;
        // Length and starting pitch are drawn afresh for each yelp, so the three are not copies of
        // one another.
        v.duration = rng.range(0.16f, 0.22f);
        v.pitch = {{0.0f, rng.range(820.0f, 900.0f)}, {0.35f, 1350.0f}, {1.0f, 700.0f}};
        v.attack = 0.006f;
        v.release = 0.05f;
        v.brightness = 0.75f;
        v.breath = 0.35f;
        v.growl = 0.15f;
        v.growlHz = 70.0f;
        v.formants = {{1300.0f, 1.0f, 3.0f}, {2700.0f, 0.5f, 4.0f}};
        addAt(s, voice(v, rng), t);
    }
    fadeEdges(s, 0.002, 0.05);
    return s;
}

// The whistle fills 0 to 1.7 s and the grunts follow at 1.75 and 2.0 s. The second ends at 2.14 s,
// so a longer whistle or later grunts must be checked against the 2.4 s buffer.
Samples elkBugle(SynthRandom& rng) {
    // Low at first, sliding up into a high whistle, ending in grunts.
    Samples s = silence(2.4);
    VoiceShape v;
    v.duration = 1.7;
    v.pitch = {{0.0f, 260.0f}, {0.25f, 900.0f}, {0.7f, 1250.0f}, {1.0f, 1100.0f}};
    v.loudness = {{0.0f, 0.5f}, {0.3f, 1.0f}, {1.0f, 0.7f}};
    v.attack = 0.08f;
    v.release = 0.25f;
    v.vibratoHz = 6.0f;
    v.vibratoDepth = 0.01f;
    v.brightness = 0.25f;
    v.breath = 0.25f;
    v.formants = {{1200.0f, 1.0f, 2.5f}, {2500.0f, 0.4f, 3.0f}};
    v.dry = 0.5f;
    addAt(s, voice(v, rng), 0.0);
    for (double t : {1.75, 2.0}) {
        VoiceShape g;
        g.duration = 0.14;
        g.pitch = {{0.0f, 160.0f}, {1.0f, 120.0f}};
        g.attack = 0.01f;
        g.release = 0.05f;
        g.growl = 0.5f;
        g.brightness = 1.0f;
        g.breath = 0.4f;
        g.formants = {{500.0f, 1.0f, 2.0f}};
        addAt(s, voice(g, rng), t, 0.7f);
    }
    // Echoing the finished mix, not each voice, puts whistle and grunts in the same space.
    echo(s, 0.5, 0.3f, 0.35f, 1800.0f);
    fadeEdges(s, 0.01, 0.2);
    return s;
}

Samples bisonGrunt(SynthRandom& rng) {
    // A deep rolling bellow.
    VoiceShape v;
    v.duration = 1.5;
    v.pitch = {{0.0f, 75.0f}, {0.3f, 92.0f}, {1.0f, 58.0f}};
    v.loudness = {{0.0f, 0.7f}, {0.25f, 1.0f}, {1.0f, 0.5f}};
    v.attack = 0.06f;
    v.release = 0.4f;
    v.wander = 0.05f;
    v.growl = 0.65f;
    // At 18 Hz the growl is far slower than the 58 to 92 Hz pitch, about three to five pitch
    // cycles to each growl cycle, which is heard as rolling.
    v.growlHz = 18.0f;
    v.brightness = 1.0f;
    v.breath = 0.45f;
    v.formants = {{280.0f, 1.0f, 1.5f}, {650.0f, 0.5f, 2.0f}};
    v.dry = 0.3f;
    Samples s = voice(v, rng);
    fadeEdges(s, 0.01, 0.15);
    return s;
}

Samples goatBleat(SynthRandom& rng) {
    // A quavering "maa".
    VoiceShape v;
    v.duration = 0.8;
    v.pitch = {{0.0f, 420.0f}, {0.2f, 520.0f}, {1.0f, 430.0f}};
    v.attack = 0.03f;
    v.release = 0.15f;
    // Over 0.8 s, 11 Hz gives almost nine wavers. Rate and depth are both well above the elk's 6
    // Hz and 0.01, and this makes the quaver.
    v.vibratoHz = 11.0f;
    v.vibratoDepth = 0.06f;
    v.brightness = 0.8f;
    v.breath = 0.2f;
    v.formants = {{900.0f, 1.0f, 3.0f}, {1700.0f, 0.6f, 4.0f}};
    Samples s = voice(v, rng);
    fadeEdges(s, 0.005, 0.08);
    return s;
}

Samples leopardGrowl(SynthRandom& rng) {
    // Rasping "sawing": breaths in and out, rough and throaty.
    Samples s = silence(1.6);
    // Strokes of 0.2 s start every 0.3 s, leaving gaps of 0.1 s. The fifth starts at 1.2 s and
    // ends at 1.4 s, inside the 1.6 s buffer.
    for (int i = 0; i < 5; ++i) {
        VoiceShape v;
        v.duration = 0.2;
        v.pitch = {{0.0f, rng.range(140.0f, 160.0f)}, {1.0f, 110.0f}};
        v.attack = 0.03f;
        v.release = 0.07f;
        v.growl = 0.85f;
        v.growlHz = 55.0f;
        v.brightness = 1.0f;
        v.breath = 0.7f;
        v.formants = {{600.0f, 1.0f, 1.5f}, {1500.0f, 0.4f, 2.0f}};
        // Odd strokes are quieter, so the levels run 1, 0.7, 1, 0.7, 1 and suggest breath going
        // out and in.
        addAt(s, voice(v, rng), 0.3 * i, i % 2 ? 0.7f : 1.0f);
    }
    fadeEdges(s, 0.005, 0.1);
    return s;
}

Samples rhinoSnort(SynthRandom& rng) {
    // Two blasts of air through the nose, then a low grunt.
    Samples s = silence(1.2);
    // The parts follow without overlap: blasts at 0 to 0.3 s and 0.36 to 0.71 s, then the grunt
    // from 0.75 to 1.15 s.
    addAt(s, noiseBurst(rng, 0.3, 1800.0f, 500.0f, 0.8f, Pass::Band, 0.01f, 0.2f), 0.0);
    addAt(s, noiseBurst(rng, 0.35, 1500.0f, 400.0f, 0.8f, Pass::Band, 0.01f, 0.25f), 0.36, 0.9f);
    VoiceShape v;
    v.duration = 0.4;
    v.pitch = {{0.0f, 95.0f}, {1.0f, 70.0f}};
    v.attack = 0.02f;
    v.release = 0.12f;
    v.growl = 0.5f;
    v.growlHz = 30.0f;
    v.brightness = 1.0f;
    v.breath = 0.5f;
    v.formants = {{400.0f, 1.0f, 2.0f}};
    addAt(s, voice(v, rng), 0.75, 0.8f);
    fadeEdges(s, 0.005, 0.08);
    return s;
}

Samples hyenaWhoop(SynthRandom& rng) {
    // Rising whoops, then the giggling chatter.
    Samples s = silence(2.2);
    VoiceShape w;
    w.duration = 0.9;
    w.pitch = {{0.0f, 320.0f}, {0.7f, 880.0f}, {1.0f, 950.0f}};
    w.attack = 0.05f;
    w.release = 0.15f;
    w.brightness = 0.35f;
    w.breath = 0.1f;
    w.formants = {{900.0f, 1.0f, 2.0f}, {1900.0f, 0.4f, 3.0f}};
    w.dry = 0.5f;
    addAt(s, voice(w, rng), 0.0);
    for (int i = 0; i < 7; ++i) {
        VoiceShape g;
        g.duration = 0.08;
        g.pitch = {{0.0f, rng.range(700.0f, 780.0f)}, {1.0f, 560.0f}};
        g.attack = 0.005f;
        g.release = 0.03f;
        g.brightness = 0.8f;
        g.breath = 0.3f;
        g.formants = {{1100.0f, 1.0f, 3.0f}};
        // Chatter begins 0.15 s after the whoop ends. With 0.08 s notes every 0.13 s, the seventh
        // starts at 1.83 s and ends at 1.91 s, within the 2.2 s buffer.
        addAt(s, voice(g, rng), 1.05 + 0.13 * i, 0.8f);
    }
    fadeEdges(s, 0.005, 0.1);
    return s;
}

}  // namespace sounds
