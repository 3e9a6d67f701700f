/*
 * Builds and shapes sample buffers for the synthesised sounds. The generators allocate a silent
 * buffer of the requested length and fill it sample by sample, usually multiplying by an envelope
 * evaluated at the current time. The remaining buffer functions change a caller's buffer in place,
 * some of them changing its length. Nothing is kept between calls except the state of the
 * SynthRandom passed in, so the order of random draws is part of the result.
 */
#include "platform/audio/SynthDsp.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SynthFilter.h"

namespace ws::synth {

int frames(double seconds) {
    // Rounds to the nearest sample and turns negative times into 0; 0.01 s gives 441.
    return std::max(0, int(std::lround(seconds * kRate)));
}

Samples silence(double seconds) {
    return Samples(std::size_t(frames(seconds)), 0.0f);
}

float envAD(float t, float attack, float decay) {
    if (t < 0.0f) return 0.0f;
    // With attack 0 this branch is never reached, so there is no division by zero and the envelope
    // starts at 1.
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / std::max(decay, 1e-5f));
}

float envASR(float t, float attack, float holdEnd, float release) {
    if (t < 0.0f) return 0.0f;
    if (t < attack) return t / attack;
    if (t < holdEnd) return 1.0f;
    // With holdEnd 0.5 and release 0.2, t = 0.6 gives 0.5, and from 0.7 on the result stays 0.
    return std::max(0.0f, 1.0f - (t - holdEnd) / std::max(release, 1e-5f));
}

// Values outside the keys hold the nearest end value. Two keys at the same position make a step: x
// exactly there takes the earlier key's value, and anything above it blends from the later one.
float keyed(const std::vector<Key>& keys, float x) {
    if (keys.empty()) return 0.0f;
    if (x <= keys.front().at) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (x <= keys[i].at) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.at - a.at;
            const float f = span > 0.0f ? (x - a.at) / span : 1.0f;
            return a.value + (b.value - a.value) * f;
        }
    return keys.back().value;
}

void addAt(Samples& dst, const Samples& src, double atSeconds, float gain) {
    const std::size_t start = std::size_t(frames(atSeconds));
    // Grow first, so the loop below can index freely. Overlapping sounds sum without clamping.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void normalize(Samples& s, float peak) {
    float p = 0.0f;
    for (float x : s) p = std::max(p, std::fabs(x));
    if (p <= 0.0f) return;
    // Quiet buffers are raised as well as loud ones lowered: a loudest sample of 1.8 with peak 0.9
    // gives a factor of 0.5.
    const float k = peak / p;
    for (float& x : s) x *= k;
}

void fadeEdges(Samples& s, double inSeconds, double outSeconds) {
    // Fades are cut to the buffer's length; on a very short buffer they overlap and both factors
    // apply.
    const std::size_t in = std::min(s.size(), std::size_t(frames(inSeconds)));
    const std::size_t out = std::min(s.size(), std::size_t(frames(outSeconds)));
    for (std::size_t i = 0; i < in; ++i) s[i] *= float(i) / float(in);
    for (std::size_t i = 0; i < out; ++i) s[s.size() - 1 - i] *= float(i) / float(out);
}

namespace {

/// Pieces are cut at a fixed length while still ringing a little; ending
/// them on a fade keeps the cut from clicking.
void fadeTail(Samples& s) {
    // At most 10 ms and at most a quarter of the piece, so a 100-sample piece fades over its last
    // 25 samples.
    const std::size_t n = std::min(s.size() / 4, std::size_t(frames(0.01)));
    for (std::size_t i = 0; i < n; ++i) s[s.size() - 1 - i] *= float(i) / float(n);
}

}  // namespace

Samples noiseBurst(SynthRandom& rng, double seconds, float fromHz, float toHz, float q, Pass pass, float attack,
                   float decay) {
    Samples out = silence(seconds);
    SynthFilter f(fromHz, q);
    const float ratio = toHz / fromHz;
    const float n = float(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        // Retuning every 16th sample saves a pow and a tan on the others; the filter keeps its
        // state across set. Equal times give equal ratios, so a glide from 8000 to 500 Hz passes
        // 2000 Hz halfway.
        if ((i & 15) == 0) f.set(fromHz * std::pow(ratio, float(i) / n), q);
        const SynthFilter::Out o = f.process(rng.bipolar());
        const float x = pass == Pass::Low ? o.low : pass == Pass::Band ? o.band : o.high;
        out[i] = x * envAD(t, attack, decay);
    }
    fadeTail(out);
    return out;
}

Samples modes(SynthRandom& rng, double seconds, const std::vector<Mode>& list) {
    Samples out = silence(seconds);
    for (const Mode& m : list) {
        const float phase0 = rng.uniform() * kTwoPi;
        const float w = kTwoPi * m.hz / kRate;
        // Recurrence for a damped sine: cheaper than sin/exp per sample.
        const float damp = std::exp(-1.0f / (m.decay * kRate));
        const float c = 2.0f * std::cos(w) * damp;
        // Seeds the recurrence with the samples at times 0 and -1. Dividing by damp undoes one
        // step of decay, so the older sample fits the same curve.
        float y1 = std::sin(phase0) * m.gain, y2 = std::sin(phase0 - w) * m.gain / damp;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float y = c * y1 - damp * damp * y2;
            y2 = y1;
            y1 = y;
            // After the shift y2 holds the current sample and y1 the next one, so the output
            // begins at phase0.
            out[i] += y2;
        }
    }
    // A struck object speaks at once but not with a discontinuity.
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), 44); ++i) out[i] *= float(i) / 44.0f;
    fadeTail(out);
    return out;
}

Samples thump(double seconds, float fromHz, float toHz, float glide, float attack, float decay) {
    Samples out = silence(seconds);
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        const float hz = toHz + (fromHz - toHz) * std::exp(-t / glide);
        // Phase is accumulated from the momentary pitch, which keeps the sine continuous while the
        // pitch moves; wrapping it preserves float precision.
        phase += hz / kRate;
        phase -= std::floor(phase);
        out[i] = std::sin(kTwoPi * phase) * envAD(t, attack, decay);
    }
    fadeTail(out);
    return out;
}

Samples crackle(SynthRandom& rng, double seconds, float perSecond, float decay, float toneHz) {
    Samples out = silence(seconds);
    SynthFilter f(toneHz, 2.0f);
    float tick = 0.0f;
    float tickGain = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kRate;
        // Chance of a new tick in this one sample: 441 per second starts at 0.01.
        const float density = perSecond * std::exp(-t / decay) / kRate;
        if (rng.uniform() < density) {
            tick = 1.0f;
            tickGain = rng.range(0.3f, 1.0f);
        }
        const float x = rng.bipolar() * tick * tickGain;
        // A tick falls to a tenth in about 32 samples, under 1 ms. A new one restarts this
        // envelope instead of adding to it.
        tick *= 0.93f;
        out[i] = f.band(x) * 3.0f;
    }
    return out;
}

// The buffer keeps its length, so repeats past its end are lost unless the caller has appended
// silence.
void echo(Samples& s, double delaySeconds, float feedback, float wet, float darkHz) {
    const std::size_t d = std::size_t(std::max(1, frames(delaySeconds)));
    std::vector<float> line(d, 0.0f);
    SynthFilter dark(darkHz, 0.6f);
    std::size_t at = 0;
    for (float& x : s) {
        const float delayed = line[at];
        // The slot is read before it is overwritten, giving a delay of d samples. The filter sits
        // inside the feedback path, so each further repeat passes it again and gets darker.
        line[at] = dark.low(x + delayed * feedback);
        x += delayed * wet;
        at = (at + 1) % d;
    }
}

void loopCrossfade(Samples& s, double crossfadeSeconds) {
    const std::size_t xf = std::min(s.size() / 2, std::size_t(frames(crossfadeSeconds)));
    if (xf == 0) return;
    const std::size_t loop = s.size() - xf;
    for (std::size_t i = 0; i < xf; ++i) {
        const float f = float(i) / float(xf) * 1.5707963f;
        // At i = 0 the result is exactly s[loop], the sample that followed the new last one, so
        // the seam is continuous. The squared sine and cosine weights sum to 1, which holds the
        // loudness of unrelated material steady.
        s[i] = s[i] * std::sin(f) + s[loop + i] * std::cos(f);
    }
    s.resize(loop);
}

void foldTail(Samples& s, std::size_t loopSamples) {
    // Short input is padded with silence, and a zero length leaves here before the modulo below.
    if (loopSamples == 0 || s.size() <= loopSamples) {
        s.resize(loopSamples, 0.0f);
        return;
    }
    // Tails longer than the loop wrap repeatedly: with a loop of 100, sample 230 lands on 30.
    for (std::size_t i = loopSamples; i < s.size(); ++i) s[i % loopSamples] += s[i];
    s.resize(loopSamples);
}

float saw(float phase, float dt) {
    float v = 2.0f * phase - 1.0f;
    // Within one step of the wrap a curve bends the ramp so both sides meet at 0 instead of
    // jumping from 1 to -1. dt must stay below 0.5 or the two ranges overlap.
    if (phase < dt) {
        const float t = phase / dt;
        v -= t + t - t * t - 1.0f;
    } else if (phase > 1.0f - dt) {
        const float t = (phase - 1.0f) / dt;
        v -= t * t + t + t + 1.0f;
    }
    return v;
}

float noteHz(int midi) {
    return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
}

}  // namespace ws::synth
