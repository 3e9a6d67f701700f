#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace {
bool parseInt(const char* text, long long& out) {
    if (text == nullptr || *text == '\0') return false;
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *end == '\0';
}
}  // namespace

const char* Options::usage() {
    return "Usage: wildshot [options]\n"
           "  --headless          run without a window, sound or input\n"
           "  --scene NAME        open this scene first (default: the start screen)\n"
           "  --frames N          stop after N frames and print the open scene's name\n"
           "  --save-dir DIR      keep the saved progress in DIR (default: $XDG_DATA_HOME/wildshot)\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --screenshot FILE   render the last frame to a PNG file and exit (with --scene and --frames;\n"
           "                      needs no X server)\n"
           "  --timedemo          play a scene the same way every time (default: the test meadow) and print\n"
           "                      frame times: frames, mean, median, 95th percentile, frames per second\n"
           "  --help              show this text\n";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        long long n = 0;
        if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--timedemo")) {
            o.timedemo = true;
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            o.help = true;
        } else if (!std::strcmp(a, "--scene")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.scene = v;
        } else if (!std::strcmp(a, "--save-dir")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.saveDir = v;
        } else if (!std::strcmp(a, "--screenshot")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            o.screenshot = v;
        } else if (!std::strcmp(a, "--frames")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            if (!parseInt(v, n) || n < 0 || n > 100000000) {
                error = std::string("--frames takes a whole number of frames, not \"") + v + "\"";
                return std::nullopt;
            }
            o.frames = int(n);
        } else if (!std::strcmp(a, "--seed")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            if (!parseInt(v, n) || n < 0) {
                error = std::string("--seed takes a whole number, not \"") + v + "\"";
                return std::nullopt;
            }
            o.seed = uint64_t(n);
        } else {
            error = std::string("unknown option \"") + a + "\"";
            return std::nullopt;
        }
    }
    return o;
}
