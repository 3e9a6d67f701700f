/*
 * Takes a clip's name and samples by move and scans the samples anew for each peak() call, giving
 * 0 for an empty clip.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace ws {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : name_(std::move(name)), samples_(std::move(samples)) {}

float AudioClip::peak() const {
    float p = 0.0f;
    for (float s : samples_) p = std::max(p, std::fabs(s));
    return p;
}

AudioClipPtr makeAudioClip(std::string name, std::vector<float> samples) {
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

}  // namespace ws
