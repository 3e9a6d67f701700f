#pragma once

#include <vector>

#include "platform/audio/SynthDsp.h"

namespace ws::synth {

/// A voiced call — animal or human: a buzzing source with a pitch contour,
/// vibrato, wander and growl, shaped by a few formant resonances.
struct VoiceShape {
    double duration = 1.0;                                  ///< seconds
    std::vector<Key> pitch;                                 ///< Hz over time as a fraction 0..1 of the duration
    std::vector<Key> loudness{{0.0f, 1.0f}, {1.0f, 1.0f}};  ///< 0..1 over the same fraction
    float attack = 0.02f;                                   ///< seconds
    float release = 0.1f;                                   ///< seconds
    float vibratoHz = 0.0f;
    float vibratoDepth = 0.0f;  ///< fraction of the pitch
    float wander = 0.0f;        ///< slow random pitch drift, fraction of the pitch
    float growl = 0.0f;         ///< 0..1: rough amplitude flutter (throaty roar)
    float growlHz = 30.0f;
    float brightness = 0.7f;  ///< 0 pure sine .. 1 full sawtooth
    float breath = 0.0f;      ///< noise mixed into the source, 0..1
    struct Formant {
        float hz;
        float gain;
        float q;
    };
    std::vector<Formant> formants;  ///< empty: the source is heard unfiltered
    float dry = 0.25f;              ///< share of the unfiltered source next to the formants
};

/// Renders one call.
Samples voice(const VoiceShape& shape, SynthRandom& rng);

}  // namespace ws::synth
