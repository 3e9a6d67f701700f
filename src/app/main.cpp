/*
 * Parses the command line and hands the run to one mode, whose result becomes the exit code; plain
 * headless play runs here.
 */
#include <cstdio>

#include "app/Autoplay.h"
#include "app/GameSetup.h"
#include "app/HuntingTimedemo.h"
#include "app/Monkey.h"
#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "app/WindowedGame.h"

int main(int argc, char** argv) {
    std::string error;
    const std::optional<Options> parsed = Options::parse(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "wildshot: %s\n%s", error.c_str(), Options::usage());
        return 2;
    }
    const Options& options = *parsed;
    if (options.help) {
        std::printf("%s", Options::usage());
        return 0;
    }

    // The first match wins, so a script goes ahead of the other modes when several are given.
    if (!options.script.empty()) return runScript(options);
    if (options.monkeyFrames >= 0) return runMonkey(options);
    if (!options.autoplay.empty()) return runAutoplay(options);
    if (options.headless && options.timedemo) return runHeadlessTimedemo(options);
    if (!options.headless) return runWindowed(options);

    // Only headless play without a special mode gets this far.
    GameSession game(options.saveDir, options.seed);
    if (!game.openFirst(options.scene)) return 2;
    // A negative count means play until the game quits, one frame at a time so that the request is
    // checked between frames.
    if (options.frames < 0) {
        while (!game.world().quitRequested()) game.run(1);
    } else {
        game.run(options.frames);
    }
    std::printf("%s\n", game.sceneName().c_str());
    return 0;
}
