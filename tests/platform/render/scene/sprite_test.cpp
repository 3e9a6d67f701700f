// Images that name a sprite show the pictures and drawings of the library the RenderSystem
// was handed; a name it lacks draws the plain image and says so once.
#include <algorithm>

#include "SceneRenderFixture.h"
#include "platform/core/Log.h"
#include "platform/render/scene/SpriteLibrary.h"
#include "platform/ui/Image.h"

namespace {

using namespace scene_render_test;
using ws::gfx::Canvas;
using ws::gfx::Color;
using ws::gfx::ImageData;
using ws::gfx::RectF;

// Counts how often the "red" picture is painted. It is a global because the painting function is
// handed over to the library and runs later, out of the test's sight.
int g_redPainted = 0;

class SpriteTest : public SceneRenderTest {
  protected:
    // Called from the base SetUp while it makes the RenderSystem, so the library must not depend
    // on anything this class sets up afterwards.
    ws::SpriteLibrary sprites() const override {
        ws::SpriteLibrary l;
        l.addPicture("red", [] {
            ++g_redPainted;
            return ImageData::solid(8, 8, Color(1.f, 0.f, 0.f, 1.f));
        });
        // A name the library knows but whose picture is empty.
        l.addPicture("blank", [] { return ImageData{}; });
        l.addDrawing("green", [](ws::SpriteTextures&, Canvas& c, RectF r, Color tint) {
            // Takes only green and alpha from the tint, so a white image comes out green.
            c.fillRect(r, Color(0.f, tint.g, 0.f, tint.a));
        });
        // A drawing made of one of the library's pictures.
        l.addDrawing("red_inset", [](ws::SpriteTextures& textures, Canvas& c, RectF r, Color tint) {
            c.image({r.x + r.w * 0.25f, r.y + r.h * 0.25f, r.w * 0.5f, r.h * 0.5f}, textures.picture("red"), tint);
        });
        return l;
    }
    void SetUp() override {
        SceneRenderTest::SetUp();
        // The skip in the base SetUp returns from that method only. Without this check the code
        // below would use a world that was never made.
        if (renderer == nullptr) return;
        // The log is shared by the whole program; clearing it lets a test count just its own
        // lines.
        ws::Log::clearCapture();
        g_redPainted = 0;
        ui = &scene().createObject("Canvas");
        ui->addComponent<ws::Canvas>();
    }
    /// A white-tinted image naming `sprite` over the left, middle or right third (0, 1, 2).
    ws::Image& image(const std::string& sprite, int third, const ws::Vec4& color = {1, 1, 1, 1}) {
        ws::GameObject& o = scene().createObject(sprite, ui);
        auto& img = o.addComponent<ws::Image>();
        // The centres lie at 213, 640 and 1067 canvas units, which are pixels 53, 160 and 267, and
        // each image is 100 pixels wide.
        img.place({0.f, 0.5f}, {213.f + 427.f * float(third), 0.f}, {400.f, 400.f});
        img.sprite = sprite;
        img.color = color;
        return img;
    }
    ws::GameObject* ui = nullptr;
};

TEST_F(SpriteTest, PicturesAndDrawingsShowWherePlacedAndPicturesArePaintedOnce) {
    image("red", 0);
    image("green", 1);
    image("red_inset", 2);
    ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isRed(rgb(img, 53, 90))) << "the picture";
    EXPECT_TRUE(isGreen(rgb(img, 160, 90))) << "the drawing";
    EXPECT_TRUE(isRed(rgb(img, 267, 90))) << "a drawing made of a picture";
    // The inset leaves a quarter free on each side: of rows 40 to 140 it fills 65 to 115, so row
    // 50 stays black.
    EXPECT_TRUE(isBlack(rgb(img, 267, 50))) << "which fills only its inset";
    img = frame();
    EXPECT_TRUE(isRed(rgb(img, 53, 90)));
    // Two images over two frames used the picture, one directly and one through a drawing, yet it
    // was painted once.
    EXPECT_EQ(g_redPainted, 1) << "its texture is kept";
}

TEST_F(SpriteTest, ANameWithoutAPictureDrawsThePlainImageAndIsLoggedOnce) {
    for (const char* name : {"nothing_by_this_name", "blank"}) {
        SCOPED_TRACE(name);
        ws::Image& img = image(name, 1, {0, 0, 1, 1});
        EXPECT_TRUE(isBlue(rgb(frame(), 160, 90)));
        // A second frame with the same missing picture, which must not add a second line to the
        // log.
        frame();
        const std::string said = std::string("no picture called \"") + name + "\"";
        EXPECT_EQ(std::count_if(ws::Log::captured().begin(), ws::Log::captured().end(),
                                [&](const std::string& line) { return line.find(said) != std::string::npos; }),
                  1);
        // Both names use the same place, so this image's blue could pass for the next one's.
        img.gameObject().setActive(false);
    }
}

// Needs no renderer, so it runs without OpenGL too. "b" is added before "a", which shows that the
// order of the names is not the order of adding.
TEST(SpriteLibrary, ANameIsOneSpriteAndNamesAreListedInOrder) {
    ws::SpriteLibrary l;
    l.addDrawing("b", [](ws::SpriteTextures&, Canvas&, RectF, Color) {});
    l.addPicture("a", [] { return ImageData{}; });
    l.addPicture("b", [] { return ImageData{}; });  // the picture replaces the drawing
    EXPECT_EQ(l.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_NE(l.picture("b"), nullptr);
    EXPECT_EQ(l.drawing("b"), nullptr);
    EXPECT_TRUE(l.contains("a"));
    EXPECT_FALSE(l.contains("c"));
}

}  // namespace
