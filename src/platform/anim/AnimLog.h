#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace ws {

/// Where the animation service reports content mistakes (unknown clip, state or parameter
/// names). The service links to nothing of ours, so the scene layer points the sink at the
/// game's log when it starts; until then lines go to stderr.
class AnimLog {
public:
    using Sink = std::function<void(const std::string&)>;
    /// Replaces the sink; an empty sink restores stderr.
    static void setSink(Sink sink);
    static void line(const std::string& text);
};

/// Streams the arguments one after another into one line of the animation log.
template <class... Args>
void animLog(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    AnimLog::line(out.str());
}

}  // namespace ws
