// The zoo's line-up on a 16:9 screen and on a long phone screen: every hunted animal and
// every rifle of the shop in view, each rifle captioned with its shop name, and no caption
// over a rifle or over another caption.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/EnvironmentSelection.h"
#include "content/TestZooScene.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

struct Screen {
    int width, height;
};

/// The box on the canvas around everything `root`'s meshes draw, as `camera` sees it.
ws::Rect onScreen(ws::GameObject& root, const ws::Camera& camera) {
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    ws::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (ws::MeshRenderer* part : root.getComponentsInChildren<ws::MeshRenderer>())
        for (const ws::Shape& shape : part->shapes()) {
            // Each shape's own box is carried through its part's transform before projecting. For
            // a turned part this fits closer than an upright world box, which matters for the
            // rifles, whose boxes must not overlap.
            const ws::Bounds b = shape.localBounds();
            for (int c = 0; c < 8; ++c) {
                // The bits of c pick min or max per axis, so the eight rounds cover the box's
                // corners; all are needed, since under perspective any of them may be the
                // outermost.
                const ws::Vec3 v = camera.worldToViewportPoint(part->transform().transformPoint(
                    {c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z}));
                // Viewport y counts from the bottom and canvas y from the top, so y is turned over
                // to be comparable with the captions' rectangles.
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

// Two boxes overlap only if they do on both axes. The comparisons are strict, so boxes that just
// touch are apart: one ending at x 100 and one starting there do not overlap.
bool overlap(const ws::Rect& a, const ws::Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

class TestZoo : public ::testing::TestWithParam<Screen>, public GameFixture {
  protected:
    // The size goes in before the scene is built and run, so that the layout is the one for this
    // screen.
    void SetUp() override {
        ws::Canvas::setScreenSize(GetParam().width, GetParam().height);
        auto s = game->world().makeScene("TestZoo", 50);
        buildTestZoo(*s);
        game->world().openScene(std::move(s));
        frames(2);
    }
    // Puts the shared canvas size back, so that later tests do not inherit this screen.
    void TearDown() override { ws::Canvas::setScreenSize(1280, 720); }
};

TEST_P(TestZoo, LinesUpEveryAnimalAndEveryRifleWithItsName) {
    const ws::Camera& camera = *scene().find("Main Camera")->getComponent<ws::Camera>();
    int animals = 0;
    for (const auto& o : scene().objects()) {
        // An animal is taken to be any object without a parent that draws something, itself or
        // through its children. Another drawn object at the top level would be counted too, and so
        // has to be named in the skip below or change the count.
        if (o->transform().parent() != nullptr || o->getComponentsInChildren<ws::MeshRenderer>().empty()) continue;
        if (o->name() == "Terrain" || o->name() == "Rifle Rack") continue;
        ++animals;
        EXPECT_TRUE(inside(onScreen(*o, camera))) << o->name() << " is in view";
    }
    EXPECT_EQ(animals, 15);

    std::vector<ws::Rect> rifles, captions;
    // The same index ties together the rifle on the rack, its caption and the shop's card, so
    // captions in the wrong order fail on the name.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("rifle " + std::to_string(i));
        ws::GameObject* rifle = scene().find("Rifle Rack/Rack Rifle " + std::to_string(i));
        ws::GameObject* caption = scene().find("Rifle Captions/Rifle Caption " + std::to_string(i));
        ASSERT_TRUE(rifle && caption);
        rifles.push_back(onScreen(*rifle, camera));
        captions.push_back(caption->getComponent<ws::Text>()->rect());
        EXPECT_TRUE(inside(rifles.back()));
        EXPECT_TRUE(inside(captions.back()));
        EXPECT_NE(caption->getComponent<ws::Text>()->plainText().find(env_selection::rifleCard(i).name),
                  std::string::npos);
    }
    for (size_t i = 0; i < 6; ++i)
        for (size_t k = 0; k < 6; ++k) {
            // A caption is held against all six rifles, its own included: 36 pairs, as caption 1
            // over rifle 4 is a different case from caption 4 over rifle 1.
            EXPECT_FALSE(overlap(captions[i], rifles[k])) << "caption " << i << " over rifle " << k;
            // Between two captions, or two rifles, the order does not matter, so each of the 15
            // pairs is checked once and none against itself.
            if (k > i) {
                EXPECT_FALSE(overlap(captions[i], captions[k])) << "captions " << i << " and " << k;
                EXPECT_FALSE(overlap(rifles[i], rifles[k])) << "rifles " << i << " and " << k;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Screens, TestZoo, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
