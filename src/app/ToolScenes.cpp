#include "app/ToolScenes.h"

#include "content/TestMeadowScene.h"
#include "content/TestRangeScene.h"

namespace tool_scenes {

std::function<void(ws::Scene&)> builder(const std::string& name) {
    if (name == "TestMeadow") return buildTestMeadow;
    if (name == "TestRange") return buildTestRange;
    return {};
}

std::vector<std::string> names() {
    return {"TestMeadow", "TestRange"};
}

}  // namespace tool_scenes
