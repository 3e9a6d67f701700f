/*
 * Maps fixed scene names to the functions that build them; a new scene must be entered in both
 * builder and names.
 */
#include "app/ToolScenes.h"

#include "content/TestCityScene.h"
#include "content/TestMeadowScene.h"
#include "content/TestRampageZooScene.h"
#include "content/TestRangeScene.h"
#include "content/TestZooScene.h"

namespace tool_scenes {

std::function<void(ws::Scene&)> builder(const std::string& name) {
    if (name == "TestMeadow") return buildTestMeadow;
    if (name == "TestRange") return buildTestRange;
    if (name == "TestZoo") return buildTestZoo;
    if (name == "TestRampageZoo") return buildTestRampageZoo;
    if (name == "TestCity") return buildTestCity;
    // Converts to false, so callers can test it; calling it would throw std::bad_function_call.
    return {};
}

std::vector<std::string> names() {
    return {"TestMeadow", "TestRange", "TestZoo", "TestRampageZoo", "TestCity"};
}

}  // namespace tool_scenes
