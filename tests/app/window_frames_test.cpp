// Frames of the hidden window (screenshots, the timedemo, test players) are finished like a
// shown window's: hundreds of them leave nothing piling up in the graphics driver.
#include <gtest/gtest.h>
#include <malloc.h>

#include <memory>

#include "app/GameRenderer.h"
#include "app/ToolScenes.h"
#include "app/WindowFrames.h"
#include "platform/render/Renderer.h"
#include "platform/render/scene/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "support/GameFixture.h"
#include "support/OffscreenRenderer.h"

namespace {

/// Bytes allocated and not yet freed, in every arena: the software rasteriser keeps the
/// commands of frames it was never asked to finish on this heap.
long long heapInUse() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<long long>(m.uordblks + m.hblkhd);
}

struct HiddenWindowFrames : ::testing::Test, GameFixture {
    void SetUp() override {
        renderer = sharedOffscreenRenderer(640, 360);
        if (renderer == nullptr) GTEST_SKIP() << "no OpenGL context (SDL video or OpenGL unavailable)";
        system = &addGameRenderer(game->world(), *renderer);
        ws::Canvas::setScreenSize(640, 360);
    }
    void TearDown() override { ws::Canvas::setScreenSize(1280, 720); }
    bool open(const std::string& name) {
        if (game->scenes().indexOf(name) >= 0) return game->open(name);
        auto scene = game->world().makeScene(name, 100);
        tool_scenes::builder(name)(*scene);
        game->world().openScene(std::move(scene));
        return true;
    }
    ws::gfx::Renderer* renderer = nullptr;
    ws::RenderSystem* system = nullptr;
};

TEST_F(HiddenWindowFrames, HundredsOfFramesLeaveTheDriversMemoryFlat) {
    // Unfinished, every menu frame left ~200 kB of rasteriser commands behind: ~80 MB over
    // these 400 frames, where a run whose frames complete grows by 64 kB at most.
    struct Case {
        const char* scene;
        int cameras;
    } cases[] = {{"MainMenu", 0}, {"TestRange", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(open(c.scene));
        ASSERT_EQ(runWindowFrames(game->world(), *renderer, 60, 1.0 / 60.0), 60);  // meshes, glyphs, caches
        const long long before = heapInUse();
        ASSERT_EQ(runWindowFrames(game->world(), *renderer, 400, 1.0 / 60.0), 400);
        EXPECT_GE(system->lastFrame().cameras, c.cameras);
        EXPECT_GT(system->lastFrame().widgets, 0);
        EXPECT_LT(heapInUse() - before, 8ll << 20) << "the driver holds the commands of frames never finished";
        // And the last frame is still there to be written out.
        EXPECT_EQ(renderer->readPixels().width, 640);
    }
}

}  // namespace
