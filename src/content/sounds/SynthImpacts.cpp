// Bullet hits, explosions and the things the rampaging animal smashes.

#include <cmath>

#include "content/sounds/SynthSounds.h"

namespace sounds {

// Layers are summed into one silent buffer: a thump for the body of the hit, then noise for its
// texture. The rng is shared by reference, so adding or reordering random layers can change what
// the later ones draw.
Samples impactFlesh(SynthRandom& rng) {
    Samples s = silence(0.35);
    addAt(s, thump(0.3, 140.0f, 70.0f, 0.02f, 0.001f, 0.05f), 0.0, 1.0f);
    addAt(s, noiseBurst(rng, 0.3, 900.0f, 250.0f, 0.8f, Pass::Low, 0.001f, 0.04f), 0.0, 0.9f);
    // Wet smack on top.
    addAt(s, noiseBurst(rng, 0.1, 1600.0f, 700.0f, 2.5f, Pass::Band, 0.0005f, 0.015f), 0.004, 0.8f);
    // Runs after the last layer so that it shapes the whole mix. The zero fade-in leaves the
    // attack of the hit sharp, while the fade-out brings the end down to silence instead of a
    // click.
    fadeEdges(s, 0.0, 0.05);
    return s;
}

Samples impactGround(SynthRandom& rng) {
    Samples s = silence(0.6);
    addAt(s, thump(0.3, 120.0f, 55.0f, 0.015f, 0.001f, 0.04f), 0.0, 0.8f);
    addAt(s, noiseBurst(rng, 0.4, 3000.0f, 500.0f, 0.7f, Pass::Low, 0.0005f, 0.06f), 0.0, 1.0f);
    // Dirt and grit raining back down.
    addAt(s, crackle(rng, 0.5, 400.0f, 0.12f, 2500.0f), 0.03, 0.35f);
    fadeEdges(s, 0.0, 0.08);
    return s;
}

Samples impactWood(SynthRandom& rng) {
    // The ringing modes make the buffer here, so their 0.35 s sets the length of the clip; the
    // layers added below are shorter.
    Samples s = modes(
        rng, 0.35, {{420.0f, 0.6f, 0.05f}, {970.0f, 0.4f, 0.035f}, {1810.0f, 0.25f, 0.02f}, {2650.0f, 0.12f, 0.012f}});
    addAt(s, noiseBurst(rng, 0.05, 4000.0f, 1500.0f, 1.0f, Pass::Band, 0.0003f, 0.004f), 0.0, 1.0f);
    addAt(s, crackle(rng, 0.2, 120.0f, 0.05f, 3000.0f), 0.01, 0.2f);  // splinters
    fadeEdges(s, 0.0, 0.05);
    return s;
}

Samples impactMetal(SynthRandom& rng) {
    // Inharmonic partials ring on like a plate.
    Samples s = modes(rng, 1.0,
                      {{1240.0f, 0.5f, 0.35f},
                       {2870.0f, 0.35f, 0.22f},
                       {4330.0f, 0.25f, 0.15f},
                       {5910.0f, 0.15f, 0.09f},
                       {7420.0f, 0.1f, 0.05f}});
    addAt(s, noiseBurst(rng, 0.04, 9000.0f, 5000.0f, 0.8f, Pass::High, 0.0002f, 0.003f), 0.0, 1.2f);
    fadeEdges(s, 0.0, 0.15);
    return s;
}

Samples explosion(SynthRandom& rng) {
    Samples s = silence(3.2);
    addAt(s, noiseBurst(rng, 3.0, 5000.0f, 180.0f, 0.7f, Pass::Low, 0.003f, 0.45f), 0.0, 1.2f);
    addAt(s, thump(2.0, 70.0f, 28.0f, 0.15f, 0.004f, 0.5f), 0.0, 1.1f);
    addAt(s, crackle(rng, 2.5, 300.0f, 0.5f, 1800.0f), 0.05, 0.5f);  // burning debris
    // Comes after all layers, so the blast, boom and debris all echo, and before the fade, so the
    // echoes die away with the rest.
    echo(s, 0.33, 0.3f, 0.35f, 700.0f);
    fadeEdges(s, 0.0, 0.4);
    return s;
}

// Also the base layer of woodCrack and treeFall; woodCrack adds its splitting noise straight into
// this buffer, so the 0.9 s length matters there too.
Samples crashWood(SynthRandom& rng) {
    Samples s = silence(0.9);
    // Boards crack one after another, then splinter.
    const double cracks[] = {0.0, 0.05, 0.13};
    for (double at : cracks) {
        // One factor scales all three modes of a crack, keeping their ratios while the pitch
        // varies: the 380 Hz mode lands between 323 and 456 Hz.
        const float k = rng.range(0.85f, 1.2f);
        addAt(s, modes(rng, 0.3, {{380.0f * k, 0.5f, 0.04f}, {880.0f * k, 0.35f, 0.03f}, {1700.0f * k, 0.2f, 0.02f}}),
              at, 0.8f);
        addAt(s, noiseBurst(rng, 0.05, 3500.0f, 1200.0f, 1.0f, Pass::Band, 0.0003f, 0.006f), at, 1.0f);
    }
    addAt(s, crackle(rng, 0.7, 300.0f, 0.2f, 2600.0f), 0.05, 0.4f);
    fadeEdges(s, 0.0, 0.1);
    return s;
}

Samples crashMetal(SynthRandom& rng) {
    Samples s = silence(1.4);
    addAt(
        s,
        modes(rng, 1.3, {{610.0f, 0.5f, 0.3f}, {1330.0f, 0.4f, 0.25f}, {2290.0f, 0.3f, 0.18f}, {3870.0f, 0.2f, 0.1f}}),
        0.0, 1.0f);
    addAt(s, noiseBurst(rng, 0.3, 6000.0f, 1500.0f, 0.8f, Pass::Low, 0.0005f, 0.05f), 0.0, 0.9f);
    // Loose parts rattle as it settles.
    addAt(s, crackle(rng, 1.0, 90.0f, 0.3f, 4200.0f), 0.1, 0.3f);
    fadeEdges(s, 0.0, 0.15);
    return s;
}

// brickWallCrumble drops more bricks into this buffer, the last ending by about 1.16 s, so
// shortening the 1.6 s would crowd them.
Samples crashBrick(SynthRandom& rng) {
    Samples s = silence(1.6);
    addAt(s, thump(0.6, 100.0f, 45.0f, 0.05f, 0.002f, 0.15f), 0.0, 1.0f);
    addAt(s, noiseBurst(rng, 1.2, 2500.0f, 300.0f, 0.7f, Pass::Low, 0.002f, 0.25f), 0.0, 0.9f);
    addAt(s, crackle(rng, 1.4, 500.0f, 0.35f, 1500.0f), 0.02, 0.6f);  // bricks tumbling
    fadeEdges(s, 0.0, 0.2);
    return s;
}

Samples buildingCollapse(SynthRandom& rng) {
    Samples s = silence(4.5);
    // A long roar of falling masonry, swelling then dying away.
    Samples rumble = noiseBurst(rng, 4.3, 900.0f, 200.0f, 0.7f, Pass::Low, 0.4f, 1.4f);
    addAt(s, rumble, 0.0, 1.2f);
    addAt(s, thump(3.0, 55.0f, 30.0f, 0.6f, 0.3f, 1.0f), 0.0, 0.8f);
    addAt(s, crackle(rng, 4.0, 700.0f, 1.5f, 1300.0f), 0.1, 0.6f);
    // The spacing is drawn anew for each thud, so the first is fixed at 0.3 s, the second falls at
    // 0.6 to 0.9 s and the fifth at 1.5 to 2.7 s. Neighbours may swap order, which keeps the falls
    // irregular.
    for (int i = 0; i < 5; ++i)
        addAt(s, thump(0.5, 90.0f, 40.0f, 0.04f, 0.002f, 0.12f), 0.3 + i * rng.range(0.3f, 0.6f), 0.5f);
    fadeEdges(s, 0.0, 0.5);
    return s;
}

}  // namespace sounds
