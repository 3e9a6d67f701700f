// The rampage zoo's line-up on a 16:9 screen and on a long phone screen: the five playable
// animals in view side by side, each captioned with its name under it, no caption over
// another, and the props behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/PlayableAnimals.h"
#include "content/TestRampageZooScene.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

// One screen size in pixels; the suite runs once for each.
struct Screen {
    int width, height;
};

/// The box on the canvas around everything `root`'s meshes draw, as `camera` sees it.
ws::Rect onScreen(ws::GameObject& root, const ws::Camera& camera) {
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    // Starts inside out, so the first corner projected sets all four edges and later ones can only
    // widen the box.
    ws::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (ws::MeshRenderer* part : root.getComponentsInChildren<ws::MeshRenderer>()) {
        if (!part->gameObject().activeInHierarchy()) continue;
        const ws::Bounds b = part->worldBounds();
        // The three bits of c choose between min and max on x, y and z, so 0 to 7 visits every
        // corner: c = 5 takes max x, min y, max z.
        for (int c = 0; c < 8; ++c) {
            const ws::Vec3 v = camera.worldToViewportPoint(
                {c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z});
            // The viewport's y grows upwards and the canvas's downwards, hence the flip: on a
            // canvas 720 high, a viewport y of 0.9 lands at 72 from the top.
            const ws::Vec2 p{v.x * canvas.x, (1.f - v.y) * canvas.y};
            r.min = glm::min(r.min, p);
            r.max = glm::max(r.max, p);
        }
    }
    return r;
}

bool inside(const ws::Rect& r) {
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    return r.min.x >= 0.f && r.min.y >= 0.f && r.max.x <= canvas.x && r.max.y <= canvas.y;
}

class TestRampageZoo : public ::testing::TestWithParam<Screen>, public GameFixture {
  protected:
    // The screen size is set before the scene is built and its first frames run, so whatever is
    // laid out from the canvas size sees the size under test.
    void SetUp() override {
        ws::Canvas::setScreenSize(GetParam().width, GetParam().height);
        auto s = game->world().makeScene("TestRampageZoo", 60);
        buildTestRampageZoo(*s);
        game->world().openScene(std::move(s));
        frames(2);
    }
    // The canvas size is static and outlives the test; left as it was, a long screen would carry
    // over into whichever test runs next.
    void TearDown() override { ws::Canvas::setScreenSize(1280, 720); }
};

TEST_P(TestRampageZoo, LinesUpTheFiveAnimalsWithTheirNamesAndThePropsBehind) {
    const ws::Camera& camera = *scene().find("Main Camera")->getComponent<ws::Camera>();
    std::vector<ws::Rect> animals, captions;
    for (int n = 0; n < playable::kAnimalCount; ++n) {
        SCOPED_TRACE(playable::animalName(n));
        ws::GameObject* animal = scene().find(playable::animalName(n));
        ws::GameObject* caption = scene().find("Animal Captions/Animal Caption " + std::to_string(n));
        ASSERT_TRUE(animal && caption);
        animals.push_back(onScreen(*animal, camera));
        EXPECT_TRUE(inside(animals.back()));
        const ws::Text& text = *caption->getComponent<ws::Text>();
        EXPECT_NE(text.plainText().find(playable::animalName(n)), std::string::npos);
        captions.push_back(text.rect());
        EXPECT_TRUE(inside(captions.back()));
        // Under its own animal.
        const float middle = (captions.back().min.x + captions.back().max.x) * 0.5f;
        // The caption's middle must lie between its animal's left and right edges, and its top
        // below the animal's half height, as canvas y grows downwards. The caption may thus
        // overlap the animal's feet.
        EXPECT_GT(middle, animals.back().min.x);
        EXPECT_LT(middle, animals.back().max.x);
        EXPECT_GT(captions.back().min.y, (animals.back().min.y + animals.back().max.y) * 0.5f);
        if (n > 0) {
            EXPECT_GT(captions[size_t(n)].min.x, captions[size_t(n) - 1].max.x) << "captions apart, in order";
            // Looser than for captions, since the animals' boxes may overlap a little: if the last
            // one ends at 500, this one's middle has to lie beyond 440.
            EXPECT_GT((animals[size_t(n)].min.x + animals[size_t(n)].max.x) * 0.5f, animals[size_t(n) - 1].max.x - 60.f)
                << "side by side";
        }
    }
    for (const char* prop : {"Wall", "Car", "Lamp Pole", "Dummy"}) {
        ws::GameObject* p = scene().find(prop);
        ASSERT_NE(p, nullptr) << prop;
        EXPECT_TRUE(inside(onScreen(*p, camera))) << prop;
    }
}

// The names become 1280x720 and 2340x1080; gtest wants test names of letters, digits and
// underscores, which the "x" keeps to.
INSTANTIATE_TEST_SUITE_P(Screens, TestRampageZoo, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
