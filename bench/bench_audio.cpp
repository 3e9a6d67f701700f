// Cost of the software mixer per device buffer, and of making every sound at start-up.

#include <benchmark/benchmark.h>

#include <cmath>

#include "content/sounds/SoundSynth.h"
#include "platform/audio/AudioEngine.h"

namespace {

ws::AudioClipPtr tone() {
    std::vector<float> s(ws::AudioClip::kSampleRate);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.5f * std::sin(0.05f * float(i));
    return ws::makeAudioClip("tone", std::move(s));
}

/// One 512-frame buffer with N looping spatial voices at odd pitches, as in a busy hunt.
void BM_MixBuffer(benchmark::State& state) {
    ws::AudioEngine engine;
    ws::AudioClipPtr clip = tone();
    for (int i = 0; i < state.range(0); ++i) {
        ws::AudioSourceSettings s;
        s.spatial = true;
        s.loop = true;
        s.pitch = 0.6f + 0.013f * float(i);
        s.position = {float(i % 9) - 4.0f, 0.0f, float(i)};
        ws::AudioSourceId id = engine.createSource(s);
        engine.setClip(id, clip);
        engine.play(id);
    }
    std::vector<float> out(2 * ws::AudioEngine::kBufferFrames);
    for (auto _ : state) {
        engine.mix(out.data(), ws::AudioEngine::kBufferFrames);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = double(state.range(0));
    // How many times faster than the card consumes it (a buffer lasts 11.6 ms).
    const double buffersPerSecond = double(ws::AudioClip::kSampleRate) / ws::AudioEngine::kBufferFrames;
    state.counters["x_realtime"] =
        benchmark::Counter(1.0 / buffersPerSecond, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixBuffer)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseEveryClip(benchmark::State& state) {
    for (auto _ : state) {
        ws::SoundLibrary library;
        benchmark::DoNotOptimize(SoundSynth::addAll(library));
    }
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
