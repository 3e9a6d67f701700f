/*
 * Plays sources, each with one main voice and overlapping one-shots, and mixes them to interleaved
 * stereo. Callers hold ids that find() checks against the slot's generation, so an old id doesn't
 * reach a new source in a reused slot. Playback advances in render(): for each source it works out
 * step and gains once per block, hands the voices to renderVoice(), drops finished ones and then
 * applies the master volume. A null output runs the same bookkeeping without samples. Nothing here
 * locks, so callers on several threads must serialise their calls.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ws {

namespace {
constexpr float kMaxPitch = 4.0f;
}

AudioMixer::AudioMixer(int outputRate, int maxOneShots)
    : outputRate_(outputRate > 0 ? outputRate : AudioClip::kSampleRate), maxOneShots_(std::max(1, maxOneShots)) {}

// Null for an empty id, an index out of range, a freed slot or an older generation. Don't keep the
// pointer across createSource(), which can grow sources_.
AudioMixer::Source* AudioMixer::find(AudioSourceId id) {
    if (!id || id.index >= sources_.size()) return nullptr;
    Source& s = sources_[id.index];
    return (s.alive && s.generation == id.generation) ? &s : nullptr;
}

const AudioMixer::Source* AudioMixer::find(AudioSourceId id) const {
    return const_cast<AudioMixer*>(this)->find(id);
}

AudioSourceId AudioMixer::createSource(const AudioSourceSettings& settings) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = std::uint32_t(sources_.size());
        sources_.emplace_back();
    }
    Source& s = sources_[index];
    const std::uint32_t generation = s.generation;
    // Clears whatever the slot held but keeps its generation, which destroySource() has already
    // moved on.
    s = Source{};
    s.generation = generation;
    s.alive = true;
    s.settings = settings;
    return {index, generation};
}

void AudioMixer::destroySource(AudioSourceId id) {
    Source* s = find(id);
    if (!s) return;
    // Wrapping skips 0: after 0xFFFFFFFF comes 1.
    const std::uint32_t next = s->generation + 1 == 0 ? 1 : s->generation + 1;
    *s = Source{};
    s->generation = next;
    freeSlots_.push_back(id.index);
}

bool AudioMixer::setClip(AudioSourceId id, AudioClipPtr clip) {
    Source* s = find(id);
    if (!s) return false;
    s->clip = std::move(clip);
    // Only the main voice ends with the old clip; one-shots play on, and a pause stays in force.
    s->playing = false;
    s->main = Voice{};
    s->startTime = 0.0;
    return true;
}

AudioClipPtr AudioMixer::clip(AudioSourceId id) const {
    const Source* s = find(id);
    return s ? s->clip : AudioClipPtr{};
}

const AudioSourceSettings* AudioMixer::settings(AudioSourceId id) const {
    const Source* s = find(id);
    return s ? &s->settings : nullptr;
}

bool AudioMixer::setSettings(AudioSourceId id, const AudioSourceSettings& settings) {
    Source* s = find(id);
    if (!s) return false;
    s->settings = settings;
    return true;
}

bool AudioMixer::play(AudioSourceId id) {
    Source* s = find(id);
    if (!s || !s->clip || s->clip->empty()) return false;
    s->main = Voice{};
    s->main.clip = s->clip;
    // Starts where setTime() left the stopped source, for example sample 22050 for 0.5 s. The
    // start time is cleared below, so the following play() begins at 0 again.
    s->main.position = std::min(s->startTime * AudioClip::kSampleRate, double(s->clip->sampleCount() - 1));
    s->main.serial = nextSerial_++;
    s->playing = true;
    s->paused = false;
    s->startTime = 0.0;
    return true;
}

void AudioMixer::stop(AudioSourceId id) {
    Source* s = find(id);
    if (!s) return;
    s->playing = false;
    s->paused = false;
    s->main = Voice{};
    s->oneShots.clear();
    s->startTime = 0.0;
}

void AudioMixer::pause(AudioSourceId id) {
    // The flag covers the whole source: render() skips it, freezing the main voice and the
    // one-shots together. A one-shot added meanwhile waits until the flag is cleared by unpause(),
    // play() or stop().
    if (Source* s = find(id)) s->paused = true;
}

void AudioMixer::unpause(AudioSourceId id) {
    if (Source* s = find(id)) s->paused = false;
}

int AudioMixer::oneShotTotal() const {
    int n = 0;
    for (const Source& s : sources_) n += int(s.oneShots.size());
    return n;
}

void AudioMixer::stealOldestOneShot() {
    Source* owner = nullptr;
    std::size_t at = 0;
    // Serials rise with every voice started, so the smallest one marks the oldest one-shot. Main
    // voices are never taken.
    std::uint64_t oldest = UINT64_MAX;
    for (Source& s : sources_)
        for (std::size_t i = 0; i < s.oneShots.size(); ++i)
            if (s.oneShots[i].serial < oldest) {
                oldest = s.oneShots[i].serial;
                owner = &s;
                at = i;
            }
    if (owner) owner->oneShots.erase(owner->oneShots.begin() + std::ptrdiff_t(at));
}

bool AudioMixer::playOneShot(AudioSourceId id, AudioClipPtr clip, float volumeScale) {
    Source* s = find(id);
    if (!s || !clip || clip->empty()) return false;
    // The limit counts one-shots over all sources, so the one that makes room may belong to
    // another source.
    if (oneShotTotal() >= maxOneShots_) stealOldestOneShot();
    Voice v;
    v.clip = std::move(clip);
    v.volumeScale = std::clamp(volumeScale, 0.0f, 1.0f);
    v.serial = nextSerial_++;
    s->oneShots.push_back(std::move(v));
    return true;
}

AudioSourceId AudioMixer::playAtPoint(AudioClipPtr clip, const glm::vec3& position, float volume) {
    if (!clip || clip->empty()) return {};
    AudioSourceSettings settings;
    settings.spatial = true;
    settings.position = position;
    settings.volume = volume;
    AudioSourceId id = createSource(settings);
    Source* s = find(id);
    // render() destroys the source once its voice has ended, so the caller needn't.
    s->autoRelease = true;
    s->clip = std::move(clip);
    play(id);
    return id;
}

bool AudioMixer::isPlaying(AudioSourceId id) const {
    const Source* s = find(id);
    return s && !s->paused && (s->playing || !s->oneShots.empty());
}

bool AudioMixer::isMainPlaying(AudioSourceId id) const {
    const Source* s = find(id);
    return s && !s->paused && s->playing;
}

bool AudioMixer::isPaused(AudioSourceId id) const {
    const Source* s = find(id);
    return s && s->paused;
}

int AudioMixer::oneShotCount(AudioSourceId id) const {
    const Source* s = find(id);
    return s ? int(s->oneShots.size()) : 0;
}

double AudioMixer::time(AudioSourceId id) const {
    const Source* s = find(id);
    if (!s) return 0.0;
    // While stopped this is where the next play() will start; after a clip runs out it is 0 unless
    // setTime() was called since.
    return s->playing ? s->main.position / AudioClip::kSampleRate : s->startTime;
}

bool AudioMixer::setTime(AudioSourceId id, double seconds) {
    Source* s = find(id);
    if (!s || !s->clip || s->clip->empty()) return false;
    // The limit is the last sample, not the length: 44100 samples allow up to 44099/44100 s. That
    // keeps the position a valid index for renderVoice().
    const double last = double(s->clip->sampleCount() - 1) / AudioClip::kSampleRate;
    seconds = std::clamp(seconds, 0.0, last);
    if (s->playing)
        s->main.position = seconds * AudioClip::kSampleRate;
    else
        s->startTime = seconds;
    return true;
}

void AudioMixer::setMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
}

int AudioMixer::sourceCount() const {
    int n = 0;
    for (const Source& s : sources_) n += s.alive ? 1 : 0;
    return n;
}

int AudioMixer::voiceCount() const {
    int n = 0;
    for (const Source& s : sources_)
        if (s.alive && !s.paused) n += (s.playing ? 1 : 0) + int(s.oneShots.size());
    return n;
}

float AudioMixer::takePeak() {
    const float p = peak_;
    peak_ = 0.0f;
    return p;
}

// Adds one voice to the output, moving it by step clip samples per frame. The position must be
// within [0, n) on entry; it is wrapped back for loops, and false tells the caller to drop the
// voice.
bool AudioMixer::renderVoice(Voice& v, double step, bool loop, StereoGains target, float* out, int frames) {
    const std::vector<float>& s = v.clip->samples();
    const std::size_t n = s.size();
    if (n == 0) return false;
    // A new voice takes its target gains at once, so its attack isn't faded in.
    if (v.fresh) {
        v.gains = target;
        v.fresh = false;
    }
    // Both the old and the target gains must be 0; a voice on its way to silence still needs its
    // ramp.
    const bool silent = v.gains.left == 0.0f && v.gains.right == 0.0f && target.left == 0.0f && target.right == 0.0f;
    if (!out || silent) {
        // Same arithmetic as the sample loop below, without touching samples.
        v.position += step * frames;
        v.gains = target;
        if (v.position < double(n)) return true;
        if (!loop) return false;
        v.position = std::fmod(v.position, double(n));
        return true;
    }
    // Ramp gains over the block so volume, pan and distance changes don't click.
    float gl = v.gains.left, gr = v.gains.right;
    const float dl = (target.left - gl) / float(frames), dr = (target.right - gr) / float(frames);
    bool alive = true;
    for (int i = 0; i < frames; ++i) {
        const std::size_t i0 = std::size_t(v.position);
        const float frac = float(v.position - double(i0));
        const float a = s[i0];
        // Interpolation needs the next sample: position 10.25 takes three quarters of s[10] and
        // one quarter of s[11]. Past the last sample a loop reads the first, and other voices head
        // for 0.
        const float b = i0 + 1 < n ? s[i0 + 1] : (loop ? s[0] : 0.0f);
        const float x = a + (b - a) * frac;
        gl += dl;
        gr += dr;
        out[2 * i] += x * gl;
        out[2 * i + 1] += x * gr;
        v.position += step;
        if (v.position >= double(n)) {
            if (!loop) {
                alive = false;
                break;
            }
            // A step can exceed a very short clip, so one subtraction may not be enough: 7.5 in 3
            // samples becomes 1.5.
            v.position = std::fmod(v.position, double(n));
        }
    }
    v.gains = target;
    return alive;
}

void AudioMixer::render(float* out, int frames) {
    if (frames <= 0) return;
    if (out) std::fill(out, out + 2 * frames, 0.0f);
    // With a 22050 Hz output the ratio is 2, so pitch 1.5 moves 3 clip samples per frame.
    const double rateRatio = double(AudioClip::kSampleRate) / outputRate_;
    for (std::uint32_t index = 0; index < sources_.size(); ++index) {
        Source& src = sources_[index];
        if (!src.alive || src.paused) continue;
        const double step = std::clamp(src.settings.pitch, 0.0f, kMaxPitch) * rateRatio;
        const StereoGains gains = sourceGains(src.settings, listener_);
        if (src.playing && !renderVoice(src.main, step, src.settings.loop, gains, out, frames)) {
            src.playing = false;
            src.main = Voice{};
        }
        for (std::size_t i = 0; i < src.oneShots.size();) {
            Voice& v = src.oneShots[i];
            const StereoGains g{gains.left * v.volumeScale, gains.right * v.volumeScale};
            // The index moves on only if the voice stays; erasing brings the next one to the same
            // place.
            if (renderVoice(v, step, false, g, out, frames))
                ++i;
            else
                src.oneShots.erase(src.oneShots.begin() + std::ptrdiff_t(i));
        }
        // Destroying resets the slot in place without shrinking sources_, so the loop can go on.
        if (src.autoRelease && !src.playing && src.oneShots.empty()) destroySource({index, src.generation});
    }
    if (out) {
        float m = renderedMaster_;
        const float dm = (master_ - m) / float(frames);
        float peak = peak_;
        for (int i = 0; i < frames; ++i) {
            m += dm;
            for (int c = 0; c < 2; ++c) {
                float& x = out[2 * i + c];
                // Clamped after the master volume, so loud sums are cut at full scale and the
                // recorded peak can't exceed 1.
                x = std::clamp(x * m, -1.0f, 1.0f);
                peak = std::max(peak, std::fabs(x));
            }
        }
        peak_ = peak;
    }
    // Also set without output, so the next audible block doesn't ramp from an outdated volume.
    renderedMaster_ = master_;
    framesRendered_ += std::uint64_t(frames);
}

}  // namespace ws
