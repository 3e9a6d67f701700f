#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ws {

/// The game's clips by name. Owned by the audio service and used from the
/// game thread only; the clips themselves are shared and may outlive it.
class SoundLibrary {
  public:
    /// Adds a clip under its own name, replacing any clip of that name.
    /// An empty handle or an unnamed clip is refused (logged, returns false).
    bool add(AudioClipPtr clip);
    /// The clip called `name`, or an empty handle when there is none.
    AudioClipPtr find(const std::string& name) const;
    bool contains(const std::string& name) const;
    /// All names in alphabetical order.
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

  private:
    std::map<std::string, AudioClipPtr> clips_;
};

}  // namespace ws
