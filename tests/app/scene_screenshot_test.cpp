// Every scene of the build list as a player sees it: a picture with real variety, and
// every text the scene shows actually drawn. WS_SCREENSHOT_DIR=/some/folder keeps the
// pictures for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "app/GameRenderer.h"
#include "content/sprites/GameSprites.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/RenderSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"
#include "support/OffscreenRenderer.h"

namespace {

/// One offscreen renderer for the program (half the game's 1280 x 720).
ws::gfx::Renderer* sharedRenderer() {
    // May be null when no OpenGL context can be had; SetUp turns that into a skip.
    return sharedOffscreenRenderer(640, 360);
}

// Ties canvas units to the size passed in sharedRenderer(): 640 / 1280 = 0.5, so canvas x 200 lies
// at pixel column 100. Change both together.
constexpr float kPixelsPerUnit = 0.5f;

/// Writes the picture into $WS_SCREENSHOT_DIR when it is set.
void keep(const ws::gfx::ImageData& img, const std::string& name) {
    if (const char* dir = std::getenv("WS_SCREENSHOT_DIR")) img.writePng(std::string(dir) + "/" + name + ".png");
}

/// Share of the picture taken by its most common colour.
double dominantShare(const ws::gfx::ImageData& img) {
    std::map<uint32_t, int> counts;
    int best = 0;
    // Pixels are four bytes each. Testing i + 3 against the size keeps an incomplete last pixel
    // out and makes an empty buffer run no steps.
    for (size_t i = 0; i + 3 < img.pixels.size(); i += 4) {
        // The fourth byte is left out of the key, so pixels differing only there count as one
        // colour.
        const uint32_t c = img.pixels[i] | (img.pixels[i + 1] << 8) | (img.pixels[i + 2] << 16);
        best = std::max(best, ++counts[c]);
    }
    return double(best) / double(img.width * img.height);
}

/// Pixels inside `r` (canvas units) that differ between two pictures.
int changedPixels(const ws::gfx::ImageData& a, const ws::gfx::ImageData& b, const ws::Rect& r) {
    int n = 0;
    // The rectangle is clipped to the picture, since a widget may reach past its edge. The limits
    // come from `a` alone, so both pictures must have the same size.
    const int x0 = std::max(0, int(r.min.x * kPixelsPerUnit)), y0 = std::max(0, int(r.min.y * kPixelsPerUnit));
    // The upper limits are exclusive, and the + 1 takes in a partly covered last pixel: max.x 101
    // gives int(50.5) + 1 = 51, so column 50 is still compared.
    const int x1 = std::min(a.width, int(r.max.x * kPixelsPerUnit) + 1),
              y1 = std::min(a.height, int(r.max.y * kPixelsPerUnit) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto p = a.at(x, y), q = b.at(x, y);
            // The three channel differences are summed, so a faint change is ignored: 20 in each
            // channel makes 60 and does not count, 21 + 20 + 20 does.
            n += (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b)) > 60 ? 1 : 0;
        }
    return n;
}

struct SceneScreenshots : ::testing::Test, GameFixture {
    void SetUp() override {
        renderer = sharedRenderer();
        // Skipping here keeps the test body from running, so the tests use `renderer` and `system`
        // without checking them for null.
        if (renderer == nullptr)
            GTEST_SKIP() << "no OpenGL context (SDL video or OpenGL unavailable): pictures not tested";
        system = &addGameRenderer(game->world(), *renderer);
    }
    ws::gfx::ImageData draw() {
        system->drawFrame(game->world().scene());
        return renderer->readPixels();
    }
    /// Every shown text (under `root`, default everywhere) must change the picture where it stands.
    void expectTextsDrawn(const std::string& where, const ws::GameObject* root = nullptr) {
        // One reference picture serves the whole loop, which holds because each text is switched
        // back on before the next is hidden.
        const ws::gfx::ImageData with = draw();
        int texts = 0;
        for (ws::Text* t : scene().findAll<ws::Text>()) {
            if (root != nullptr && !t->transform().isChildOf(root->transform())) continue;
            // Hidden texts and those that are empty or only spaces have no letters to look for and
            // would fail the pixel check.
            if (!t->isActiveAndEnabled() || t->plainText().find_first_not_of(' ') == std::string::npos) continue;
            ++texts;
            // The text is hidden for one draw with no game frame in between, so a difference
            // inside its rectangle comes from the text itself and not from animation.
            t->setEnabled(false);
            const ws::gfx::ImageData without = draw();
            t->setEnabled(true);
            EXPECT_GT(changedPixels(with, without, t->rect()), 15)
                << where << ": the text \"" << t->plainText() << "\" of " << t->gameObject().name()
                << " is not visible";
        }
        // Without this, a scene or dialog with no shown text would pass with nothing checked.
        EXPECT_GT(texts, 0) << where << " shows no text";
    }
    ws::gfx::Renderer* renderer = nullptr;
    ws::RenderSystem* system = nullptr;
};

TEST_F(SceneScreenshots, EverySceneOfTheBuildListDrawsAVariedPictureWithItsTexts) {
    for (int i = 0; i < game->scenes().buildCount(); ++i) {
        const std::string name = game->scenes().nameAt(i);
        ASSERT_TRUE(game->scenes().load(i));
        frames(10);
        // Checked after the ten frames, so a scene that has moved on to another by then fails here
        // instead of being pictured under the wrong name.
        ASSERT_EQ(game->sceneName(), name);
        const ws::gfx::ImageData img = draw();
        keep(img, name);
        // Read before expectTextsDrawn(), whose own draws would replace the figures of this frame.
        EXPECT_GT(system->lastFrame().widgets, 0) << name;
        EXPECT_LT(dominantShare(img), 0.95) << name << ": one colour fills the picture";
        expectTextsDrawn(name);
    }
}

TEST_F(SceneScreenshots, EveryPictureAScreenNamesIsAmongTheSpritesTheRendererIsHanded) {
    for (const std::string& name : game->sceneNames()) {
        ASSERT_TRUE(game->open(name));
        frames(3);
        draw();
        // Inactive images count too, so a sprite name in a closed dialog is checked although this
        // draw does not show it.
        for (const ws::Image* img : scene().findAll<ws::Image>(/*includeInactive*/ true)) {
            if (img->sprite.empty()) continue;
            EXPECT_TRUE(GameSprites::library().contains(img->sprite))
                << name << ": " << img->gameObject().name() << " shows \"" << img->sprite << "\"";
        }
        EXPECT_FALSE(ws::Log::contains("no picture called")) << name;
    }
}

TEST_F(SceneScreenshots, TheMainMenuTitleAndTheQuitQuestionAreOnScreen) {
    ASSERT_TRUE(game->open("MainMenu"));
    frames(5);
    ws::Text* title = scene().find("Canvas/Title")->getComponent<ws::Text>();
    const ws::gfx::ImageData img = draw();
    int titlePixels = 0;
    const ws::Rect r = title->rect();
    for (int y = int(r.min.y * kPixelsPerUnit); y < int(r.max.y * kPixelsPerUnit); ++y)
        for (int x = int(r.min.x * kPixelsPerUnit); x < int(r.max.x * kPixelsPerUnit); ++x) {
            const auto p = img.at(x, y);
            const ws::Vec4& c = title->color;
            // The colour's 0..1 channels are scaled to 0..255 and the summed distance must stay
            // under 40. For a channel value of 1, three pixel channels of 245 give 30 and count;
            // three of 240 give 45 and do not.
            titlePixels +=
                (std::abs(p.r - c.r * 255) + std::abs(p.g - c.g * 255) + std::abs(p.b - c.b * 255)) < 40 ? 1 : 0;
        }
    EXPECT_GT(titlePixels, 1500) << "the title's letters in the title colour";

    ASSERT_TRUE(tap("Canvas/Exit"));
    frames(2);
    ws::GameObject* question = scene().find("Canvas/Exit Dialog/Exit Box/Question");
    ASSERT_NE(question, nullptr) << "the quit dialog opens";
    keep(draw(), "MainMenu_QuitDialog");
    // Only texts below the dialog are checked, as those of the menu behind may be covered by it.
    expectTextsDrawn("the quit dialog", scene().find("Canvas/Exit Dialog"));
}

}  // namespace
