#pragma once

#include <vector>

#include "platform/audio/SynthRandom.h"

/// Building blocks for the start-up sound synthesis: envelopes, noise
/// bursts, ringing modes, echoes and loop seams. Everything works on mono
/// buffers at 44.1 kHz and is deterministic given the SynthRandom.
namespace ws::synth {

using Samples = std::vector<float>;

inline constexpr float kRate = 44100.0f;
inline constexpr float kTwoPi = 6.28318530718f;

/// Whole samples in `seconds`.
int frames(double seconds);
Samples silence(double seconds);

/// Linear rise over `attack`, then exponential fall with time constant `decay` (seconds).
float envAD(float t, float attack, float decay);
/// Rise over `attack`, hold until `holdEnd`, linear fall over `release` (seconds).
float envASR(float t, float attack, float holdEnd, float release);
/// Value at `x` (0..1) on a polyline of (x, y) keys sorted by x.
struct Key {
    float at;
    float value;
};
float keyed(const std::vector<Key>& keys, float x);

/// Adds `src` × `gain` into `dst` starting at `atSeconds`; grows `dst` to fit.
void addAt(Samples& dst, const Samples& src, double atSeconds, float gain = 1.0f);
/// Scales so the loudest sample is `peak` (no-op on silence).
void normalize(Samples& s, float peak);
/// Short linear fades at both ends so a clip never starts or stops with a click.
void fadeEdges(Samples& s, double inSeconds, double outSeconds);

/// Which output of the filter a noise burst uses.
enum class Pass { Low, Band, High };
/// White noise through a filter whose cutoff glides exponentially from
/// `fromHz` to `toHz` over the duration, shaped by envAD(attack, decay).
Samples noiseBurst(SynthRandom& rng, double seconds, float fromHz, float toHz, float q, Pass pass, float attack,
                   float decay);

/// One ringing mode of a struck object.
struct Mode {
    float hz;
    float gain;
    float decay;  ///< time constant, seconds
};
/// Sum of damped sines (a struck plate, bar or shell), random phases.
Samples modes(SynthRandom& rng, double seconds, const std::vector<Mode>& list);
/// A sine whose pitch falls exponentially from `fromHz` to `toHz` (thumps, booms).
Samples thump(double seconds, float fromHz, float toHz, float glide, float attack, float decay);
/// Sparse random clicks (grit, debris, crackle): about `perSecond` of them,
/// each a tiny noise tick, thinning out with time constant `decay`.
Samples crackle(SynthRandom& rng, double seconds, float perSecond, float decay, float toneHz);

/// Feedback echo with a darkening repeat: outdoor slap-back for shots and booms.
void echo(Samples& s, double delaySeconds, float feedback, float wet, float darkHz);
/// Makes a loop of size() - crossfade samples whose end runs into its start:
/// the extra tail is cross-faded over the head.
void loopCrossfade(Samples& s, double crossfadeSeconds);
/// Cuts to `loopSamples` and adds what rang past the end onto the start, for
/// music whose bars repeat: the loop then plays seamlessly.
void foldTail(Samples& s, std::size_t loopSamples);

/// Band-limited sawtooth for phase in [0, 1) with phase step `dt` (PolyBLEP).
float saw(float phase, float dt);
/// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
float noteHz(int midi);

}  // namespace ws::synth
