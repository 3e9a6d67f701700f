// The game's painted pictures: made without a renderer, the same pixels every time, and
// see-through where the screens behind them must show.
#include <gtest/gtest.h>

#include "content/sprites/GameSprites.h"

namespace {

ws::gfx::ImageData paint(const char* name) {
    const ws::SpriteLibrary::Painter* p = GameSprites::library().picture(name);
    return p != nullptr ? (*p)() : ws::gfx::ImageData{};
}

TEST(GameSprites, EveryPictureIsPaintedTheSameEveryTime) {
    int pictures = 0;
    for (const std::string& name : GameSprites::library().names()) {
        if (GameSprites::library().picture(name) == nullptr) continue;
        ++pictures;
        const ws::gfx::ImageData a = paint(name.c_str()), b = paint(name.c_str());
        EXPECT_FALSE(a.empty()) << name;
        EXPECT_EQ(a.pixels, b.pixels) << name;
    }
    EXPECT_GE(pictures, 6);
}

TEST(GameSprites, OverlaysAreClearInTheMiddleAndDarkAtTheCorners) {
    for (const char* name : {"scope_mask", "vignette"}) {
        SCOPED_TRACE(name);
        const ws::gfx::ImageData img = paint(name);
        ASSERT_FALSE(img.empty());
        EXPECT_LT(img.at(img.width / 2, img.height / 2).a, 10) << "the view through it";
        EXPECT_GT(img.at(0, 0).a, 150) << "the corner is shaded";
    }
}

}  // namespace
