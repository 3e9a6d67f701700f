/*
 * Stores one pose slot per clip track, in track order, and later uses that list to add weighted
 * samples to a sum.
 */
#include "platform/anim/ClipBinding.h"

#include <algorithm>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Pose.h"
#include "platform/anim/PoseAccumulator.h"

namespace ws {

ClipBinding::ClipBinding(const AnimationClip& clip, Pose& pose) {
    slots_.reserve(clip.tracks().size());
    for (const ClipTrack& t : clip.tracks()) slots_.push_back(static_cast<uint32_t>(pose.addPart(t.part())));
}

void ClipBinding::sampleInto(const AnimationClip& clip, float localTime, float weight, PoseAccumulator& sum) const {
    if (weight <= 0.f) return;
    PartTransform value;
    // Takes the smaller count, so a clip with a different number of tracks than the bound one
    // cannot index past either list.
    const size_t n = std::min(slots_.size(), clip.tracks().size());
    for (size_t i = 0; i < n; ++i) {
        clip.sampleTrack(i, localTime, value);
        sum.add(slots_[i], value, weight);
    }
}

}  // namespace ws
