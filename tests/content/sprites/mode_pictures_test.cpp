// The mode cards' pictures: cut round at the corners to sit on the rounded cards, solid
// inside, and made of a few strong colours rather than one wash.
#include <gtest/gtest.h>

#include <set>

#include "content/sprites/GameSprites.h"

namespace {

TEST(ModePictures, RoundCornersSolidInsideAndSeveralStrongColours) {
    for (const char* name : {"mode_hunting", "mode_survival", "mode_rampage"}) {
        SCOPED_TRACE(name);
        const ws::SpriteLibrary::Painter* paint = GameSprites::library().picture(name);
        ASSERT_NE(paint, nullptr);
        const ws::gfx::ImageData img = (*paint)();
        ASSERT_FALSE(img.empty());
        EXPECT_NEAR(float(img.width) / float(img.height), 1.5f, 0.01f) << "the cards' picture frame";
        for (auto [x, y] : {std::pair{0, 0}, {img.width - 1, 0}, {0, img.height - 1}, {img.width - 1, img.height - 1}})
            EXPECT_EQ(img.at(x, y).a, 0) << "corner " << x << "," << y;
        std::set<int> tones;
        for (int y = 20; y < img.height - 20; y += 8)
            for (int x = 20; x < img.width - 20; x += 8) {
                const auto p = img.at(x, y);
                EXPECT_EQ(p.a, 255) << x << "," << y;
                tones.insert((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32);
            }
        EXPECT_GE(tones.size(), 12u) << "a picture, not a flat colour";
    }
}

TEST(ModePictures, TheHighlightIsADrawingThatFitsAnyCard) {
    EXPECT_NE(GameSprites::library().drawing("glow_rim"), nullptr);
}

}  // namespace
