#include <cstdio>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/WindowedGame.h"
#include "platform/core/Log.h"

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

    if (!options.headless) return runWindowed(options);

    GameSession game(options.saveDir, options.seed);
    if (!options.scene.empty()) {
        if (game.scenes().indexOf(options.scene) < 0) {
            std::fprintf(stderr, "wildshot: no scene named \"%s\". The scenes are:", options.scene.c_str());
            for (int i = 0; i < game.scenes().buildCount(); ++i)
                std::fprintf(stderr, " %s", game.scenes().nameAt(i).c_str());
            std::fprintf(stderr, "\n");
            return 2;
        }
        game.open(options.scene);
    } else {
        game.scenes().load(0);
    }

    const int frames = options.frames;
    if (frames < 0) {
        while (!game.world().quitRequested()) game.run(1);
    } else {
        game.run(frames);
    }
    std::printf("%s\n", game.sceneName().c_str());
    return 0;
}
