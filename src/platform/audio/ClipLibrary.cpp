/*
 * Keeps clips keyed by their own names and hands out handles to them; a lookup that misses yields
 * an empty handle, not an error.
 */
#include "platform/audio/ClipLibrary.h"

#include <cstdio>

namespace ws {

bool ClipLibrary::add(AudioClipPtr clip) {
    if (!clip || clip->name().empty()) {
        std::fprintf(stderr, "[audio] refused a clip without a name\n");
        return false;
    }
    // The key is read through clip before the assignment takes the handle; a second clip of the
    // same name replaces the first.
    clips_[clip->name()] = std::move(clip);
    return true;
}

AudioClipPtr ClipLibrary::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? AudioClipPtr{} : it->second;
}

bool ClipLibrary::contains(const std::string& name) const { return clips_.count(name) != 0; }

std::vector<std::string> ClipLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

} // namespace ws
