#pragma once
#include <cstdint>
#include <optional>
#include <string>

/// The command line of the game.
struct Options {
    bool headless = false;
    std::string scene;       ///< open this scene first (default: the start screen)
    int frames = -1;         ///< stop after this many frames (-1: play until quit)
    std::string saveDir;     ///< where the settings store lives
    uint64_t seed = 1;       ///< seed of the random source
    std::string screenshot;  ///< render the last frame to this PNG file
    bool timedemo = false;   ///< a fixed run of a scene that prints frame-time statistics
    std::string script;      ///< play the steps of this file and exit
    int monkeyFrames = -1;   ///< random input for this many frames per scene (-1: no monkey)
    std::string autoplay;    ///< --autoplay MODE: a built-in player plays a level ("hunting" or "rampage")
    std::string env;         ///< --env: the hunting environment, "forest", "snow" or "desert"
    int level = -1;          ///< --level: the level index 0 … 44 (-1: not given)
    int rifle = -1;          ///< --rifle: the rifle 0 … 5 (-1: not given, rifle 0)
    int mission = -1;        ///< --mission: the rampage mission index 0 … 9 (-1: not given)
    int animal = -1;         ///< --animal: the playable animal 0 … 4 (-1: not given, animal 0)
    long maxFrames = -1;     ///< --max-frames: give up an autoplay run after this many frames
    int width = 0;           ///< --size: the window or canvas size in pixels (0: the default)
    int height = 0;
    bool help = false;

    /// Parses argv; on a bad command line (an unknown option, a bad value, or options
    /// that cannot work together) returns nothing and fills `error`.
    static std::optional<Options> parse(int argc, char** argv, std::string& error);
    static const char* usage();
};
