#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ws {

/// A sound held in memory: mono float samples in [-1, 1] at kSampleRate.
/// Clips are immutable once made and shared through AudioClipPtr, so the
/// mixer thread can read them while the game drops its own references.
class AudioClip {
  public:
    /// Every clip is stored at this rate (samples per second).
    static constexpr int kSampleRate = 44100;

    AudioClip() = default;
    /// Takes the samples; `name` is the key used by SoundLibrary.
    AudioClip(std::string name, std::vector<float> samples);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    bool empty() const { return samples_.empty(); }
    /// Length in seconds at pitch 1.
    double length() const { return double(samples_.size()) / kSampleRate; }
    /// Largest absolute sample value.
    float peak() const;

  private:
    std::string name_;
    std::vector<float> samples_;
};

/// Shared, read-only handle to a clip; empty means "no clip".
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// Builds a shared clip from samples.
AudioClipPtr makeAudioClip(std::string name, std::vector<float> samples);

}  // namespace ws
