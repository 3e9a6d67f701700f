// Rifle sounds: the shot and the mechanics around it.

#include <cmath>

#include "content/sounds/SynthSounds.h"
#include "platform/audio/SynthFilter.h"

namespace sounds {

using ws::SynthFilter;

namespace {

/// A steel-on-steel click: a noise tick plus a few bright rings.
Samples metalClick(SynthRandom& rng, float pitch, float weight) {
    Samples s = noiseBurst(rng, 0.08, 5000.0f * pitch, 2500.0f * pitch, 1.2f, Pass::Band, 0.0005f, 0.006f);
    addAt(s,
          modes(rng, 0.08,
                {{2100.0f * pitch, 0.35f, 0.012f}, {3350.0f * pitch, 0.25f, 0.009f}, {5230.0f * pitch, 0.15f, 0.006f}}),
          0.0);
    addAt(s, thump(0.08, 260.0f * pitch, 160.0f * pitch, 0.01f, 0.0005f, 0.015f), 0.0, 0.4f * weight);
    return s;
}

/// Metal sliding on metal: band noise with a scraping flutter.
Samples slide(SynthRandom& rng, double seconds, float hz) {
    Samples s = noiseBurst(rng, seconds, hz * 1.3f, hz * 0.8f, 3.0f, Pass::Band, 0.02f, 1.0f);
    const float n = float(s.size());
    float flutter = 0.0f;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const float x = float(i) / n;
        flutter += (rng.uniform() - flutter) * 0.01f;
        s[i] *= std::sin(3.14159f * x) * (0.4f + flutter);
    }
    return s;
}

}  // namespace

Samples rifleShot(SynthRandom& rng) {
    Samples s = silence(1.6);
    // The supersonic crack: a few milliseconds of very bright noise.
    addAt(s, noiseBurst(rng, 0.02, 7000.0f, 5000.0f, 0.7f, Pass::High, 0.0002f, 0.003f), 0.0, 1.2f);
    // The muzzle blast: broadband noise closing down fast.
    addAt(s, noiseBurst(rng, 0.6, 9000.0f, 350.0f, 0.8f, Pass::Low, 0.0008f, 0.07f), 0.0, 1.4f);
    // Chest-hitting boom.
    addAt(s, thump(0.5, 110.0f, 42.0f, 0.04f, 0.001f, 0.14f), 0.0, 0.9f);
    // Rumble rolling away over the land.
    addAt(s, noiseBurst(rng, 1.5, 420.0f, 160.0f, 0.7f, Pass::Low, 0.01f, 0.45f), 0.0, 0.5f);
    echo(s, 0.21, 0.35f, 0.5f, 1200.0f);
    fadeEdges(s, 0.0, 0.2);
    return s;
}

Samples boltOpen(SynthRandom& rng) {
    Samples s = silence(0.36);
    addAt(s, metalClick(rng, 1.1f, 0.4f), 0.0);          // handle lifts
    addAt(s, slide(rng, 0.17, 1700.0f), 0.05, 0.35f);    // bolt draws back
    addAt(s, metalClick(rng, 0.85f, 1.0f), 0.23, 1.1f);  // hits its stop
    fadeEdges(s, 0.0, 0.03);
    return s;
}

Samples boltClose(SynthRandom& rng) {
    Samples s = silence(0.36);
    addAt(s, slide(rng, 0.14, 1400.0f), 0.0, 0.35f);     // bolt runs home
    addAt(s, metalClick(rng, 0.7f, 1.4f), 0.14, 1.2f);   // chambers the round
    addAt(s, metalClick(rng, 1.25f, 0.3f), 0.24, 0.7f);  // handle locks down
    fadeEdges(s, 0.0, 0.03);
    return s;
}

Samples reloadStart(SynthRandom& rng) {
    Samples s = silence(0.5);
    addAt(s, metalClick(rng, 1.4f, 0.2f), 0.0, 0.8f);                // release catch
    addAt(s, slide(rng, 0.22, 900.0f), 0.06, 0.5f);                  // magazine drops out
    addAt(s, crackle(rng, 0.2, 60.0f, 0.1f, 3800.0f), 0.12, 0.25f);  // rounds rattle inside
    addAt(s, thump(0.1, 220.0f, 140.0f, 0.02f, 0.001f, 0.03f), 0.3, 0.4f);
    fadeEdges(s, 0.0, 0.03);
    return s;
}

Samples reloadEnd(SynthRandom& rng) {
    Samples s = silence(0.45);
    addAt(s, slide(rng, 0.12, 800.0f), 0.0, 0.5f);      // magazine goes in
    addAt(s, metalClick(rng, 0.6f, 1.6f), 0.12, 1.3f);  // seats with a clack
    addAt(s, metalClick(rng, 1.5f, 0.2f), 0.3, 0.5f);   // catch snaps
    fadeEdges(s, 0.0, 0.03);
    return s;
}

Samples shellDrop(SynthRandom& rng) {
    Samples s = silence(0.6);
    const double bounces[] = {0.0, 0.15, 0.26, 0.33, 0.37};
    float gain = 1.0f;
    for (double at : bounces) {
        addAt(s, modes(rng, 0.2, {{3150.0f, 0.4f, 0.05f}, {5080.0f, 0.3f, 0.035f}, {7640.0f, 0.2f, 0.02f}}), at, gain);
        gain *= 0.6f;
    }
    fadeEdges(s, 0.0, 0.05);
    return s;
}

}  // namespace sounds
