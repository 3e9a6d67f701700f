#include "app/ToolScenes.h"

#include <cstdio>

#include "app/GameSetup.h"

#include "content/TestMeadowScene.h"
#include "content/TestRangeScene.h"

namespace tool_scenes {

std::function<void(ws::Scene&)> builder(const std::string& name) {
    if (name == "TestMeadow") return buildTestMeadow;
    if (name == "TestRange") return buildTestRange;
    return {};
}

std::vector<std::string> names() { return {"TestMeadow", "TestRange"}; }

bool openScene(GameSession& game, const std::string& name) {
    if (name.empty()) return game.scenes().load(0);
    if (game.scenes().indexOf(name) >= 0) return game.open(name);
    if (const auto build = builder(name)) {
        // Tool scenes sit outside the build list, at a build position no list reaches.
        auto scene = game.world().makeScene(name, 100);
        build(*scene);
        game.world().openScene(std::move(scene));
        return true;
    }
    std::fprintf(stderr, "wildshot: no scene named \"%s\". The scenes are:", name.c_str());
    for (int i = 0; i < game.scenes().buildCount(); ++i) std::fprintf(stderr, " %s", game.scenes().nameAt(i).c_str());
    for (const std::string& tool : names()) std::fprintf(stderr, " %s", tool.c_str());
    std::fprintf(stderr, "\n");
    return false;
}

}  // namespace tool_scenes
