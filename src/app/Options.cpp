/*
 * Turns the command line into a checked Options value. parse() walks argv once, reading one option
 * and its value at a time, and stops at the first bad one; number ranges are enforced there
 * through parseCount(). Rules that span several options wait for conflicts(), which runs after the
 * walk, so the order on the command line does not matter to them. Both kinds of failure end up as
 * a text in parse()'s error, and no Options is returned then. An option that was not given is
 * recognised by its default, such as -1 or an empty text.
 */
#include "app/Options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

/// A whole number in [0, max]; false for anything else (signs, spaces, overflow).
bool parseCount(const char* text, uint64_t max, uint64_t& out) {
    // strtoull itself would skip leading spaces and accept a sign, turning "-1" into a huge value,
    // so the first character must be a digit. This also refuses an empty text.
    if (text == nullptr || *text < '0' || *text > '9') return false;
    // strtoull sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const unsigned long long n = std::strtoull(text, &end, 10);
    // Overflow, trailing characters as in "12x", and values above max all fail, and out keeps its
    // old value. ERANGE matters most when max is UINT64_MAX, because n > max cannot catch an
    // overflow then.
    if (errno == ERANGE || *end != '\0' || n > max) return false;
    out = n;
    return true;
}

// Splits at the first x: "1280x720" gives 1280 and 720, while "800x600x2" fails because "600x2" is
// no whole number. Both sides must lie in 64 to 16384, and w and h are written only when both do.
bool parseSize(const char* text, int& w, int& h) {
    if (text == nullptr) return false;
    const char* x = std::strchr(text, 'x');
    if (x == nullptr) return false;
    const std::string width(text, x);
    uint64_t a = 0, b = 0;
    if (!parseCount(width.c_str(), 16384, a) || !parseCount(x + 1, 16384, b) || a < 64 || b < 64) return false;
    w = int(a);
    h = int(b);
    return true;
}

/// The options that cannot be used together, or with what the chosen mode ignores.
std::string conflicts(const Options& o) {
    // A value of 0 still counts as given, so --monkey 0 is a monkey run. The empty text can stand
    // for "not given" because parse() refuses empty values. The first conflict found is the one
    // reported.
    const bool shot = !o.screenshot.empty(), script = !o.script.empty(), monkey = o.monkeyFrames >= 0;
    const bool autoplay = !o.autoplay.empty();
    if (autoplay) {
        if (shot || o.timedemo || script || monkey)
            return "--autoplay is a run of its own: it cannot be combined with --screenshot, --timedemo, --script "
                   "or --monkey";
        if (o.frames >= 0) return "--autoplay plays until the level's result: use --max-frames F to set a limit";
        if (o.autoplay == "rampage") {
            // Options of the other mode are refused, not dropped, so a mixed-up command line fails
            // instead of playing with part of it ignored.
            if (!o.env.empty() || o.level >= 0 || o.rifle >= 0)
                return "--env, --level and --rifle choose a hunting level: --autoplay rampage takes --mission N "
                       "(0 to 9) and --animal K (0 to 4)";
            // The mission has no default, unlike the animal, which may stay at -1.
            if (o.mission < 0) return "--autoplay rampage needs the mission to play: --mission N (0 to 9)";
        } else {
            if (o.mission >= 0 || o.animal >= 0)
                return "--mission and --animal choose a rampage mission: --autoplay hunting takes --env and --level";
            if (o.env.empty() || o.level < 0)
                return "--autoplay hunting needs the level to play: --env forest|snow|desert and --level N (0 to "
                       "44)";
        }
        if (o.saveDir.empty())
            return "--autoplay needs --save-dir DIR, so that the built-in player's coins and unlocks never change "
                   "the player's own progress";
    } else {
        // Without --autoplay any one of these fails the command line, so --level 3 alone is an
        // error.
        if (!o.env.empty() || o.level >= 0 || o.rifle >= 0 || o.mission >= 0 || o.animal >= 0 || o.maxFrames >= 0)
            return "--env, --level, --rifle, --mission, --animal and --max-frames choose what --autoplay plays: "
                   "they need --autoplay hunting or --autoplay rampage";
    }
    // From here on the rules apply with or without --autoplay, though its own checks have already
    // ruled out screenshot, timedemo, script and monkey.
    if (o.headless && shot)
        return "--headless draws nothing, so it cannot take a --screenshot (leave out --headless: "
               "screenshots need no X server)";
    if (o.timedemo && shot) return "--timedemo and --screenshot are separate runs: use one of them";
    if (script && (shot || o.timedemo || monkey))
        return "--script plays its own steps: it cannot be combined with --screenshot, --timedemo or --monkey "
               "(a script takes screenshots with its \"screenshot\" step)";
    if (script && o.frames >= 0)
        return "--script runs until its last step: --frames is not used there (use a \"frames N\" step)";
    if (script && o.saveDir.empty())
        return "--script needs --save-dir DIR, so that a replayed path never changes the player's own progress";
    if (monkey && (shot || o.timedemo)) return "--monkey cannot be combined with --screenshot or --timedemo";
    if (monkey && o.frames >= 0) return "--monkey FRAMES already sets the frames per scene: leave out --frames";
    // Testing the width is enough, because parseSize() sets both sides together. Headless runs of
    // a script, the monkey or autoplay may set a size: --headless --size 800x600 fails, but passes
    // once --monkey 100 is added.
    if (o.width > 0 && o.headless && !script && !monkey && !autoplay)
        return "--size sets the window's size: --headless has no window";
    return "";
}

}  // namespace

// One literal with static lifetime, so the caller must not free it. The ranges quoted here repeat
// the limits written out in parse() and its messages, and nothing ties them together: change them
// in all places at once.
const char* Options::usage() {
    return "Usage: wildshot [options]\n"
           "  --headless          run without a window, sound or input\n"
           "  --scene NAME        open this scene first (default: the start screen); the build list's scenes\n"
           "                      and the tool scenes TestMeadow (animals on rolling ground) and TestRange\n"
           "                      (the rifle range)\n"
           "  --frames N          stop after N frames and print the open scene's name\n"
           "  --save-dir DIR      keep the saved progress in DIR (default: $XDG_DATA_HOME/wildshot)\n"
           "  --seed N            seed of the random source (default 1)\n"
           "  --size WxH          window size in pixels (default 1280x720)\n"
           "  --screenshot FILE   render the last frame to a PNG file and exit (with --scene and --frames;\n"
           "                      needs no X server)\n"
           "  --timedemo          play a scene the same way every time (default: the test meadow) and print\n"
           "                      frame times: frames, mean, median, 95th percentile, frames per second;\n"
           "                      with --headless the simulation alone; --scene GamePlay_Hunting plays a\n"
           "                      late Forest level with the built-in hunter, a followed shot included;\n"
           "                      --scene GamePlay_Rampage the first mission with the built-in brawler\n"
           "  --autoplay hunting  the built-in hunter plays a hunting level to its result and prints one\n"
           "                      JSON line; needs --env, --level and --save-dir; with --headless without a\n"
           "                      window, else in one (the attract mode); --scene plays another hunting\n"
           "                      level instead of GamePlay_Hunting (TestRange)\n"
           "  --autoplay rampage  the built-in brawler wrecks the city of GamePlay_Rampage, by the stick and\n"
           "                      the buttons, until the mission is complete or failed, and prints one JSON\n"
           "                      line; needs --mission and --save-dir; --animal chooses the beast\n"
           "  --env NAME          the autoplay level's environment: forest, snow or desert\n"
           "  --level N           the autoplay level's index, 0 to 44 (the level button labelled N+1);\n"
           "                      a locked level is played all the same\n"
           "  --rifle G           the rifle the hunter takes, 0 to 5 (default 0)\n"
           "  --mission N         the rampage autoplay's mission index, 0 to 9 (the mission button labelled\n"
           "                      N+1); a locked mission is played all the same\n"
           "  --animal K          the beast the brawler plays, 0 to 4 (default 0)\n"
           "  --max-frames F      give the autoplay run up (exit 1) after F frames\n"
           "  --script FILE       play the steps of FILE (press, drag, key, frames, seconds, set, expect-scene,\n"
           "                      expect-text, expect-saved, expect-saved-text, print-texts, screenshot,\n"
           "                      autoplay, autoplay until-aimed [NEAR FAR]) and exit; needs --save-dir; in\n"
           "                      the hidden window, or with --headless without one\n"
           "  --monkey FRAMES     random input for FRAMES frames in every scene of the build list (with\n"
           "                      --scene, from that scene), checking every frame; prints one JSON line;\n"
           "                      in the hidden window, or with --headless without one\n"
           "  --help              show this text\n";
}

std::optional<Options> Options::parse(int argc, char** argv, std::string& error) {
    Options o;
    // argv[0] is the program name, so reading starts at 1. An option given twice keeps its last
    // value.
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        // Takes the next argument whatever it looks like and moves i past it, so the loop does not
        // read it as an option. "--level -1" therefore gets "-1" as its value, which parseCount()
        // then refuses.
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // A text value that must not be empty (an empty scene or folder name is a typo, not a choice).
        auto text = [&](const char* name, std::string& out) {
            const char* v = value(name);
            if (v == nullptr) return false;
            if (*v == '\0') {
                error = std::string(name) + " needs a value, not an empty text";
                return false;
            }
            out = v;
            return true;
        };
        uint64_t n = 0;
        if (!std::strcmp(a, "--headless")) {
            o.headless = true;
        } else if (!std::strcmp(a, "--timedemo")) {
            o.timedemo = true;
        } else if (!std::strcmp(a, "--help") || !std::strcmp(a, "-h")) {
            // Reading goes on after --help, so a bad option elsewhere on the line still fails.
            o.help = true;
        } else if (!std::strcmp(a, "--scene")) {
            if (!text(a, o.scene)) return std::nullopt;
        } else if (!std::strcmp(a, "--save-dir")) {
            if (!text(a, o.saveDir)) return std::nullopt;
        } else if (!std::strcmp(a, "--screenshot")) {
            if (!text(a, o.screenshot)) return std::nullopt;
        } else if (!std::strcmp(a, "--script")) {
            if (!text(a, o.script)) return std::nullopt;
        } else if (!std::strcmp(a, "--frames") || !std::strcmp(a, "--monkey")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // The limit fits a 32-bit int, so the cast below cannot overflow. Zero is accepted and
            // counts as given, being above the default of -1.
            if (!parseCount(v, 100000000, n)) {
                error = std::string(a) + " takes a whole number of frames (0 to 100000000), not \"" + v + "\"";
                return std::nullopt;
            }
            (!std::strcmp(a, "--frames") ? o.frames : o.monkeyFrames) = int(n);
        } else if (!std::strcmp(a, "--autoplay")) {
            if (!text(a, o.autoplay)) return std::nullopt;
            if (o.autoplay != "hunting" && o.autoplay != "rampage") {
                error = "--autoplay plays \"hunting\" or \"rampage\" (the modes with a built-in player), not \"" +
                        o.autoplay + "\"";
                return std::nullopt;
            }
        } else if (!std::strcmp(a, "--env")) {
            if (!text(a, o.env)) return std::nullopt;
            // An exact, case-sensitive match: "Forest" is refused.
            if (o.env != "forest" && o.env != "snow" && o.env != "desert") {
                error = "--env takes forest, snow or desert, not \"" + o.env + "\"";
                return std::nullopt;
            }
        } else if (!std::strcmp(a, "--level") || !std::strcmp(a, "--rifle")) {
            // Both options share this branch and differ only in limit, message and target: 44 for
            // --level, 5 for --rifle. --rifle 6 fails, while --level 6 is stored.
            const bool isLevel = !std::strcmp(a, "--level");
            const char* v = value(a);
            if (!v) return std::nullopt;
            if (!parseCount(v, isLevel ? 44 : 5, n)) {
                error = isLevel ? std::string(
                                      "--level takes a level index from 0 to 44 (the level button labelled "
                                      "N+1), not \"") +
                                      v + "\""
                                : std::string("--rifle takes a rifle number from 0 to 5, not \"") + v + "\"";
                return std::nullopt;
            }
            (isLevel ? o.level : o.rifle) = int(n);
        } else if (!std::strcmp(a, "--mission") || !std::strcmp(a, "--animal")) {
            const bool isMission = !std::strcmp(a, "--mission");
            const char* v = value(a);
            if (!v) return std::nullopt;
            if (!parseCount(v, isMission ? 9 : 4, n)) {
                error = isMission ? std::string(
                                        "--mission takes a mission index from 0 to 9 (the mission button labelled "
                                        "N+1), not \"") +
                                        v + "\""
                                  : std::string("--animal takes an animal number from 0 to 4, not \"") + v + "\"";
                return std::nullopt;
            }
            (isMission ? o.mission : o.animal) = int(n);
        } else if (!std::strcmp(a, "--max-frames")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // Zero is refused here, unlike for --frames. n is tested only after parseCount() has
            // succeeded.
            if (!parseCount(v, 100000000, n) || n == 0) {
                error = std::string("--max-frames takes a whole number of frames (1 to 100000000), not \"") + v + "\"";
                return std::nullopt;
            }
            o.maxFrames = long(n);
        } else if (!std::strcmp(a, "--seed")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            // The limit is the whole 64-bit range, so only a non-number or an overflow fails;
            // 18446744073709551616, one too many, is caught by ERANGE.
            if (!parseCount(v, UINT64_MAX, n)) {
                error = std::string("--seed takes a whole number from 0 to 18446744073709551615, not \"") + v + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else if (!std::strcmp(a, "--size")) {
            const char* v = value(a);
            if (!v) return std::nullopt;
            if (!parseSize(v, o.width, o.height)) {
                error = std::string("--size takes WIDTHxHEIGHT in pixels (64 to 16384 each), not \"") + v + "\"";
                return std::nullopt;
            }
        } else {
            // Words that are not options end here too, as does "--seed=5": the value must be a
            // separate argument.
            error = std::string("unknown option \"") + a + "\"";
            return std::nullopt;
        }
    }
    // Help wins over the conflict rules: "--help --autoplay hunting" succeeds although the level
    // is missing.
    if (o.help) return o;
    // On success this leaves error empty, replacing whatever text the caller passed in.
    error = conflicts(o);
    if (!error.empty()) return std::nullopt;
    return o;
}
