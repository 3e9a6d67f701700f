#pragma once

#include <cstdint>

namespace ws {

/// Names one audio source of an AudioEngine. A default id is empty; an id
/// whose source was destroyed (or finished, for fire-and-forget sources)
/// stops matching because the slot's generation moves on.
struct AudioSourceId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; ///< 0 means "no source"

    bool empty() const { return generation == 0; }
    friend bool operator==(const AudioSourceId&, const AudioSourceId&) = default;
};

} // namespace ws
