/*
 * Files clips under the name each one carries and answers lookups from that map, reporting refused
 * clips through the log.
 */
#include "platform/audio/SoundLibrary.h"

#include "platform/base/LogSink.h"

namespace ws {

bool SoundLibrary::add(AudioClipPtr clip) {
    if (!clip || clip->name().empty()) {
        log("[audio] refused a clip without a name");
        return false;
    }
    clips_[clip->name()] = std::move(clip);
    return true;
}

AudioClipPtr SoundLibrary::find(const std::string& name) const {
    auto it = clips_.find(name);
    // A miss must not go through operator[], which would insert an empty entry and make contains
    // and names report it.
    return it == clips_.end() ? AudioClipPtr{} : it->second;
}

bool SoundLibrary::contains(const std::string& name) const {
    return clips_.count(name) != 0;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace ws
