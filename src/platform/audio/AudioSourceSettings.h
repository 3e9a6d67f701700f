#pragma once

#include <glm/vec3.hpp>

namespace ws {

/// How a spatial source fades between its minimum and maximum distance.
enum class AudioRolloff {
    Logarithmic,  ///< inverse distance (natural), shifted so it reaches 0 at the maximum
    Linear,       ///< straight line from full volume at the minimum to 0 at the maximum
};

/// Everything about a source except its clip and play state.
struct AudioSourceSettings {
    float volume = 1.0f;         ///< 0..1, clamped
    float pitch = 1.0f;          ///< playback speed factor, 0..4, clamped; 0.5 plays an octave lower and twice as long
    bool loop = false;           ///< the main clip starts over at its end
    bool spatial = false;        ///< attenuated by distance and panned from the listener; otherwise heard as-is
    glm::vec3 position{0.0f};    ///< world position, metres (spatial sources)
    float minDistance = 1.0f;    ///< full volume up to here, metres
    float maxDistance = 500.0f;  ///< silent from here on, metres
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
};

}  // namespace ws
