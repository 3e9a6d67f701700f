#include "platform/render/Canvas.h"

#include <gtest/gtest.h>

#include "platform/base/Bounds.h"

namespace ws::gfx {
namespace {

Bounds quadBounds(const Canvas& c, size_t quad) {
    Bounds b;
    for (size_t i = quad * 4; i < quad * 4 + 4; ++i) b.add(glm::vec3(c.vertices()[i].pos, 0));
    return b;
}

TEST(Canvas, ScalesFromTheReferenceResolution) {
    Canvas c;
    c.setReference({1280, 720}, 0.5f);
    c.begin({1280, 720});
    EXPECT_FLOAT_EQ(c.scale(), 1.0f);
    c.begin({2560, 1440});
    EXPECT_FLOAT_EQ(c.scale(), 2.0f);
    EXPECT_FLOAT_EQ(c.size().x, 1280.0f);
    c.setReference({1280, 720}, 1.0f);  // match height: a tall phone keeps the height
    c.begin({1080, 2160});
    EXPECT_FLOAT_EQ(c.scale(), 3.0f);
    EXPECT_FLOAT_EQ(c.size().y, 720.0f);
    EXPECT_FLOAT_EQ(c.toCanvas({540, 1080}).x, 180.0f);
    c.fillRect({10, 10, 100, 20}, Color(1));
    EXPECT_FLOAT_EQ(quadBounds(c, 0).max.x, 330.0f);  // drawn in frame pixels
}

TEST(Canvas, FillAmountsCropTheImage) {
    Canvas c;
    c.begin({1280, 720});
    const TextureId tex{1, 1};
    c.image({0, 0, 200, 20}, tex, Color(1), {FillMethod::Horizontal, 0.25f, FillOrigin::Left});
    c.image({0, 0, 200, 20}, tex, Color(1), {FillMethod::Horizontal, 0.25f, FillOrigin::Right});
    c.image({0, 0, 20, 100}, tex, Color(1), {FillMethod::Vertical, 0.5f, FillOrigin::Bottom});
    c.image({0, 0, 200, 20}, tex, Color(1), {FillMethod::Horizontal, 0.0f});  // empty bar: nothing
    c.image({0, 0, 100, 100}, tex, Color(1), {FillMethod::Radial360, 0.3f, FillOrigin::Top});
    c.image({0, 0, 200, 20}, tex, Color(1), {FillMethod::Horizontal, 7.0f});  // clamped to full
    ASSERT_EQ(c.vertices().size(), 5u * 4);
    EXPECT_FLOAT_EQ(quadBounds(c, 0).max.x, 50.0f);
    EXPECT_FLOAT_EQ(c.vertices()[1].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(quadBounds(c, 1).min.x, 150.0f);
    EXPECT_FLOAT_EQ(c.vertices()[4].uv.x, 0.75f);
    EXPECT_FLOAT_EQ(quadBounds(c, 2).min.y, 50.0f);
    // A radial fill keeps the whole quad; the shader cuts the slice from its parameters.
    EXPECT_FLOAT_EQ(quadBounds(c, 3).max.x, 100.0f);
    EXPECT_FLOAT_EQ(c.vertices()[12].params.x, 4.0f);
    EXPECT_FLOAT_EQ(c.vertices()[12].params.y, 0.3f);
    EXPECT_FLOAT_EQ(quadBounds(c, 4).max.x, 200.0f);
}

TEST(Canvas, ATurnTurnsTheShapesAboutItsPivotAndLeavesTheirOwnFrame) {
    Canvas c;
    c.begin({2560, 1440});  // two pixels a unit
    c.setTurn(90.0f, {100, 100});
    c.roundedRect({60, 90, 80, 20}, 10, Color(1));  // 80 wide, 20 tall about the pivot
    const Bounds b = quadBounds(c, 0);
    EXPECT_NEAR(b.max.x - b.min.x, 2 * 21, 0.01f) << "stands on end (with its pixel of soft edge)";
    EXPECT_NEAR(b.max.y - b.min.y, 2 * 81, 0.01f);
    EXPECT_NEAR((b.min.x + b.max.x) * 0.5f, 200, 0.01f);
    // Clockwise on screen: the top-left corner (59.5, 89.5 with the soft edge) goes to the
    // top right.
    EXPECT_NEAR(c.vertices()[0].pos.x, 2 * 110.5f, 0.01f);
    EXPECT_NEAR(c.vertices()[0].pos.y, 2 * 59.5f, 0.01f);
    // The rounded shape is still measured along its own sides.
    EXPECT_NEAR(c.vertices()[0].local.x, -2 * 40.5f, 0.01f);
    EXPECT_NEAR(c.vertices()[0].local.y, -2 * 10.5f, 0.01f);

    c.setTurn(0.0f);
    c.fillRect({0, 0, 10, 10}, Color(1));
    EXPECT_FLOAT_EQ(quadBounds(c, 1).max.x, 20.0f) << "no turn after it is set back to 0";
    c.setTurn(45.0f, {0, 0});
    c.begin({2560, 1440});
    c.fillRect({0, 0, 10, 10}, Color(1));
    EXPECT_FLOAT_EQ(quadBounds(c, 0).max.x, 20.0f) << "a new frame starts upright";
}

TEST(Canvas, BatchesBreakOnlyForAnotherShaderImageOrClip) {
    Canvas c;
    c.begin({1280, 720});
    const TextureId a{1, 1}, b{2, 1};
    c.fillRect({0, 0, 10, 10}, Color(1));
    c.image({0, 0, 10, 10}, a);  // claims the first batch's image
    c.fillRect({0, 0, 10, 10}, Color(1));
    c.roundedRect({0, 0, 50, 50}, 8, Color(1));  // another shader: a new batch
    c.roundedRect({0, 0, 40, 20}, 4, Color(1));
    c.image({0, 0, 10, 10}, a);
    c.image({0, 0, 10, 10}, b);  // another image: a new batch
    c.pushClip({5, 5, 100, 100});
    c.fillRect({0, 0, 10, 10}, Color(1));  // clipped: a new batch
    c.pushClip({50, 0, 100, 20});
    c.fillRect({0, 0, 10, 10}, Color(1));
    c.popClip();
    c.popClip();
    c.fillRect({0, 0, 10, 10}, Color(1));
    const auto& batches = c.batches();
    ASSERT_EQ(batches.size(), 7u);
    EXPECT_EQ(batches[0].texture, a);
    EXPECT_EQ(batches[0].indexCount, 3u * 6);
    EXPECT_EQ(batches[1].shader, CanvasShader::Rounded);
    EXPECT_EQ(batches[1].indexCount, 2u * 6);
    EXPECT_EQ(batches[2].shader, CanvasShader::Flat);
    EXPECT_EQ(batches[2].texture, a);
    EXPECT_EQ(batches[3].texture, b);
    EXPECT_TRUE(batches[4].clipped);
    EXPECT_FLOAT_EQ(batches[5].clip.x, 50.0f);  // nested clips intersect
    EXPECT_FLOAT_EQ(batches[5].clip.w, 55.0f);
    EXPECT_FALSE(batches[6].clipped);
    // Discs and rings are solid triangles: they join the solid colours' batch.
    c.circle({20, 20}, 5, Color(1));
    c.circle({60, 20}, 8, Color(1), 2);
    EXPECT_EQ(c.batches().size(), 7u);
    EXPECT_EQ(c.batches().back().shader, CanvasShader::Solid);
    // Invisible commands add nothing.
    const size_t before = c.vertices().size();
    c.fillRect({0, 0, 10, 10}, Color(1, 1, 1, 0));
    c.fillRect({0, 0, 0, 10}, Color(1));
    EXPECT_EQ(c.vertices().size(), before);
}

}  // namespace
}  // namespace ws::gfx
