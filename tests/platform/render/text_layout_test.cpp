/*
 * Checks glyph lookup, rich-text tags, wrapping and alignment by laying out short strings with a
 * real font and inspecting the placed glyphs. The font is loaded once for the whole suite and
 * shared through a static pointer, so the tests only read it. They go through one helper whose
 * default box of zero size gives no width to wrap at.
 */
#include <gtest/gtest.h>

#include "platform/render/TextLayout.h"

namespace ws::gfx {
namespace {

class TextLayoutTest : public ::testing::Test {
  protected:
    // release() hands ownership to the static pointer, which TearDownTestSuite deletes. A failed
    // load leaves it null.
    static void SetUpTestSuite() { font_ = Font::load(Font::defaultPath()).release(); }
    static void TearDownTestSuite() { delete font_; }
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can dereference font_
        // without a check.
        if (!font_) GTEST_SKIP() << "no font at " << Font::defaultPath() << " (package fonts-dejavu-core)";
    }
    static TextLayout layout(std::string_view text, TextStyle style = {}, RectF box = {0, 0, 0, 0}) {
        return layoutText(*font_, text, style, box);
    }
    static Font* font_;
};

Font* TextLayoutTest::font_ = nullptr;

TEST_F(TextLayoutTest, AtlasCoversLatinAndFallsBackToQuestionMark) {
    EXPECT_GT(font_->atlasWidth() * font_->atlasHeight(), 0);
    EXPECT_TRUE(font_->glyph('A').visible);
    EXPECT_TRUE(font_->glyph(0xE9).visible);  // é
    EXPECT_FALSE(font_->glyph(' ').visible);
    EXPECT_GT(font_->glyph(' ').advance, 0.0f);
    EXPECT_EQ(font_->glyph(0x4E2D).advance, font_->glyph('?').advance);  // not baked
    EXPECT_LT(font_->kerning('A', 'V'), 0.0f);
}

TEST_F(TextLayoutTest, SizeTagScalesTheGlyphsAndTheLine) {
    TextStyle style;
    style.size = 20;
    const TextLayout plain = layout("50%", style);
    const TextLayout tagged = layout("<size=35>50%</size>", style);
    ASSERT_EQ(plain.glyphs.size(), 3u);
    ASSERT_EQ(tagged.glyphs.size(), 3u);  // the tag itself is not drawn
    // Both sizes should grow by 35 / 20 = 1.75.
    EXPECT_NEAR(tagged.size.x / plain.size.x, 35.0f / 20.0f, 0.02f);
    EXPECT_NEAR(tagged.size.y / plain.size.y, 35.0f / 20.0f, 0.02f);
    EXPECT_FLOAT_EQ(tagged.glyphs[0].size, 35.0f);

    const TextLayout mixed = layout("a<size=40>b</size>c", style);
    ASSERT_EQ(mixed.glyphs.size(), 3u);
    EXPECT_GT(mixed.glyphs[1].quad.h, mixed.glyphs[0].quad.h * 1.5f);
    EXPECT_FLOAT_EQ(mixed.glyphs[2].size, 20.0f);  // </size> restores the size
    // Glyphs share one baseline: the big b reaches higher, not lower.
    EXPECT_LT(mixed.glyphs[1].quad.y, mixed.glyphs[0].quad.y);
}

TEST_F(TextLayoutTest, ColourAndBoldTagsUnknownTagsStayText) {
    const TextLayout t = layout("<color=#ff0000>R</color>G<b>B</b>");
    ASSERT_EQ(t.glyphs.size(), 3u);
    EXPECT_EQ(t.glyphs[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(t.glyphs[1].color, Color(1, 1, 1, 1));
    EXPECT_TRUE(t.glyphs[2].bold);
    EXPECT_FALSE(t.glyphs[1].bold);
    // Six characters of unknown tag plus the x make 7 glyphs. A known tag with an unreadable value
    // is treated alike below: 10 + 1 = 11.
    EXPECT_EQ(layout("<wave>x").glyphs.size(), 7u);  // shown as written
    EXPECT_EQ(layout("<size=abc>x").glyphs.size(), 11u);
    TextStyle raw;
    raw.richText = false;
    // With rich text off even valid tags are drawn: 3 + 1 + 4 = 8.
    EXPECT_EQ(layout("<b>x</b>", raw).glyphs.size(), 8u);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBoxAndAligns) {
    TextStyle style;
    style.size = 20;
    const std::string text = "Hunt three deer before the sun goes down";
    const TextLayout one = layout(text, style);
    EXPECT_EQ(one.lineCount, 1);
    const TextLayout wrapped = layout(text, style, {0, 0, 150, 0});
    EXPECT_GE(wrapped.lineCount, 3);
    EXPECT_LE(wrapped.size.x, 150.0f);
    // Quads may reach slightly past the measured width, hence 2 units more than the box.
    for (const LaidGlyph& g : wrapped.glyphs) EXPECT_LE(g.quad.x + g.quad.w, 152.0f);
    EXPECT_NEAR(wrapped.size.y, one.size.y * wrapped.lineCount, 0.01f);
    // A word longer than the box is broken inside rather than lost.
    EXPECT_EQ(layout("Supercalifragilistic", style, {0, 0, 40, 0}).glyphs.size(), 20u);
    // Newlines always break.
    EXPECT_EQ(layout("a\nb\n\nc", style).lineCount, 4);

    style.align = TextAlign::Center;
    style.valign = TextVAlign::Middle;
    const TextLayout centred = layout("MID", style, {100, 100, 200, 100});
    // The box runs from x 100 to 300, so the middle of the drawn glyphs should lie near 200.
    const float left = centred.glyphs.front().quad.x,
                right = centred.glyphs.back().quad.x + centred.glyphs.back().quad.w;
    EXPECT_NEAR((left + right) * 0.5f, 200.0f, 2.0f);
    style.align = TextAlign::Right;
    const TextLayout anchored = layout("END", style, {300, 50, 0, 0});  // zero box: anchored at x
    EXPECT_NEAR(anchored.glyphs.back().quad.x + anchored.glyphs.back().quad.w, 300.0f, 2.0f);
}

}  // namespace
}  // namespace ws::gfx
