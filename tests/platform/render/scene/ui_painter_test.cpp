// The user interface drawn over the scene: hidden widgets stay hidden, later siblings
// draw on top, fills, button feedback, text.
#include "SceneRenderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvents.h"

namespace {

using namespace scene_render_test;
using ws::Vec2;
using ws::Vec4;

// 320 x 180 pixels show the 1280 x 720 canvas: one pixel is four canvas units.

class UiPainterTest : public SceneRenderTest {
  protected:
    void SetUp() override {
        SceneRenderTest::SetUp();
        // A skip in the base SetUp does not stop this method, and there is no scene to add to
        // without a renderer.
        if (renderer == nullptr) return;
        ui = &scene().createObject("Canvas");
        ui->addComponent<ws::Canvas>();
    }
    // The image fills its parent until the caller places it, so one made directly under the canvas
    // covers the whole frame.
    ws::Image& image(ws::GameObject& parent, const char* name, const Vec4& color) {
        ws::GameObject& o = scene().createObject(name, &parent);
        auto& img = o.addComponent<ws::Image>();
        img.stretch();
        img.color = color;
        return img;
    }
    ws::GameObject* ui = nullptr;
};

TEST_F(UiPainterTest, HiddenObjectsAndTheirChildrenAreNotDrawnAndLaterSiblingsDrawOnTop) {
    image(*ui, "Red", {1, 0, 0, 1});
    ws::Image& green = image(*ui, "Green", {0, 1, 0, 1});
    ws::Image& blue = image(green.gameObject(), "Blue", {0, 0, 1, 1});
    blue.place({0.f, 0.f}, {160.f, 160.f}, {320.f, 320.f});  // the top-left corner
    EXPECT_TRUE(isGreen(rgb(frame(), 160, 90))) << "the later sibling is on top";
    // Reads the frame just drawn once more; no new one is run, so both checks and the count below
    // are about the same picture.
    EXPECT_TRUE(isBlue(rgb(renderer->readPixels(), 20, 20))) << "the child over its parent";
    // Red, Green and Blue; the canvas itself is not counted.
    EXPECT_EQ(system->lastFrame().widgets, 3);

    green.gameObject().setActive(false);
    ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isRed(rgb(img, 160, 90)));
    EXPECT_TRUE(isRed(rgb(img, 20, 20))) << "a hidden parent hides its children";
    EXPECT_EQ(system->lastFrame().widgets, 1);

    green.gameObject().setActive(true);
    // Switches off the image alone. Its object stays active, so the blue child is still drawn,
    // unlike in the step before, where the object was hidden with all below it.
    green.setEnabled(false);
    img = frame();
    EXPECT_TRUE(isRed(rgb(img, 160, 90))) << "a switched-off image is not drawn";
    EXPECT_TRUE(isBlue(rgb(img, 20, 20))) << "its children still are";

    ui->setActive(false);
    EXPECT_TRUE(isBlack(rgb(frame(), 160, 90))) << "a hidden canvas draws nothing";
}

// The bar covers the frame, so half of it is columns 0 to 159 or, filled upwards, rows 90 to 179.
// The probes lie well inside each half.
TEST_F(UiPainterTest, FillAmountShowsPartOfABar) {
    struct Case {
        ws::FillMethod method;
        int filledX, filledY, emptyX, emptyY;
    } cases[] = {
        {ws::FillMethod::Horizontal, 40, 90, 280, 90},  // from the left
        {ws::FillMethod::Vertical, 160, 160, 160, 20},  // from the bottom
    };
    ws::Image& bar = image(*ui, "Bar", {0, 1, 0, 1});
    bar.fillAmount = 0.5f;
    for (const Case& c : cases) {
        // Square and rounded bars must both be cut by the fill; 30 units make corners of 7.5
        // pixels, far from the probes.
        for (float radius : {0.f, 30.f}) {
            bar.fillMethod = c.method;
            bar.cornerRadius = radius;
            const ws::gfx::ImageData img = frame();
            EXPECT_TRUE(isGreen(rgb(img, c.filledX, c.filledY))) << int(c.method) << " radius " << radius;
            EXPECT_TRUE(isBlack(rgb(img, c.emptyX, c.emptyY))) << int(c.method) << " radius " << radius;
        }
    }
    bar.fillAmount = 0.f;
    EXPECT_TRUE(isBlack(rgb(frame(), 40, 90)));
}

TEST_F(UiPainterTest, ASliderShowsItsValue) {
    ws::GameObject& o = scene().createObject("Zoom", ui);
    auto& s = o.addComponent<ws::Slider>();
    // The slider is 250 pixels wide, from 35 to 285. A value of 0.25 fills it up to about 97, so
    // 60 is filled and 220 is not until the value is 1.
    s.place({0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 80.f});
    s.backColor = {0, 0, 1, 1};
    s.fillColor = {0, 1, 0, 1};
    s.setValue(0.25f);
    ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isGreen(rgb(img, 60, 90))) << "the filled quarter";
    EXPECT_TRUE(isBlue(rgb(img, 220, 90))) << "the rest is the back";
    s.setValue(1.f);
    img = frame();
    EXPECT_TRUE(isGreen(rgb(img, 220, 90)));
}

TEST_F(UiPainterTest, AButtonDarkensWhilePressedAndDimsWhenItCannotBePressed) {
    ws::GameObject& o = scene().createObject("Play", ui);
    auto& img = o.addComponent<ws::Image>();
    img.place({0.5f, 0.5f}, {0.f, 0.f}, {800.f, 400.f});
    img.color = {1, 1, 1, 1};
    auto& b = o.addComponent<ws::Button>();
    // The image and the button are two widgets on one object, so both are given the same
    // rectangle.
    b.place({0.5f, 0.5f}, {0.f, 0.f}, {800.f, 400.f});
    const int normal = brightness(rgb(frame(), 160, 90));
    ws::UiEvents::down(o);
    const int pressed = brightness(rgb(frame(), 160, 90));
    // Released before it is disabled, so that the last measurement shows the disabled look and not
    // the pressed one.
    ws::UiEvents::up(o);
    b.interactable = false;
    const int disabled = brightness(rgb(frame(), 160, 90));
    // White is 3 x 255 = 765. The untouched button must be close to that, so the two drops below
    // are measured from a known start.
    EXPECT_GT(normal, 700);
    EXPECT_LT(pressed, normal - 100);
    EXPECT_LT(disabled, normal - 200);
}

TEST_F(UiPainterTest, TheKeyboardFocusRingsItsButtonOnlyWhileShown) {
    ws::GameObject& o = scene().createObject("Play", ui);
    auto& img = o.addComponent<ws::Image>();
    img.place({0.5f, 0.5f}, {0.f, 0.f}, {800.f, 400.f});
    img.color = {0, 0, 1, 1};
    auto& b = o.addComponent<ws::Button>();
    b.place({0.5f, 0.5f}, {0.f, 0.f}, {800.f, 400.f});
    // The button spans pixels 60..260 across; the ring lies just left of it, at 59.
    EXPECT_TRUE(isBlack(rgb(frame(), 59, 90)));
    EXPECT_EQ(system->lastFrame().widgets, 1);
    b.setFocused(true);
    const ws::gfx::ImageData img2 = frame();
    EXPECT_GT(brightness(rgb(img2, 59, 90)), 150) << "a light ring outside the button";
    EXPECT_TRUE(isBlue(rgb(img2, 160, 90))) << "the face itself is left as it is";
    // The ring is counted as a widget of its own while the button has the focus.
    EXPECT_EQ(system->lastFrame().widgets, 2);
}

TEST_F(UiPainterTest, TextIsSetInItsBoxAndFollowsSizeTags) {
    ws::GameObject& o = scene().createObject("Title", ui);
    auto& t = o.addComponent<ws::Text>();
    t.place({0.5f, 0.5f}, {0.f, 0.f}, {1200.f, 300.f});
    t.color = {1, 1, 1, 1};
    t.shadow = false;
    // Counts nearly white pixels over the whole frame: above 600 the three channels average more
    // than 200, which leaves out the faint edges of letters.
    auto lit = [&](const ws::gfx::ImageData& img) {
        int n = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 320; ++x) n += brightness(rgb(img, x, y)) > 600 ? 1 : 0;
        return n;
    };
    t.text = "HUNT";
    t.fontSize = 120.f;
    const int big = lit(frame());
    t.text = "<size=40>HUNT</size>";
    const int small = lit(frame());
    EXPECT_GT(big, 250) << "large white letters";
    EXPECT_GT(small, 5);
    // The tag's 40 replaces the font size of 120. A third of the size gives about a ninth of the
    // area, so asking for less than a quarter leaves room for rounding and soft edges.
    EXPECT_LT(small * 4, big) << "the size tag sets the letters smaller";
    t.text = "";
    EXPECT_EQ(lit(frame()), 0);
}

TEST_F(UiPainterTest, AScrollViewShowsItsContentOnlyThroughItsViewportAndMovedByItsScroll) {
    // A viewport over canvas 400..880 x 200..520 (pixels 100..220 x 50..130) on a red list
    // that reaches far past it: blue where the list is outside, red only inside.
    image(*ui, "Backdrop", {0, 0, 1, 1});
    ws::GameObject& view = scene().createObject("List", ui);
    auto& list = view.addComponent<ws::ScrollView>();
    list.place({0.5f, 0.5f}, {0.f, 0.f}, {480.f, 320.f});
    ws::Image& content = image(view, "Rows", {1, 0, 0, 1});
    // The offsets move the edges of the stretched image outwards, to canvas 200..1080 x 100..1520,
    // which is pixels 50..270 x 25..380.
    content.offsetMin = {-200.f, -100.f};
    content.offsetMax = {200.f, 1000.f};
    ws::Image& last = image(view, "LastRow", {0, 1, 0, 1});
    // Both anchors sit at the middle of the viewport's bottom edge, canvas y 520, so the row lies
    // at 1520..1560, just under the red content.
    last.anchorMin = last.anchorMax = {0.5f, 1.f};
    last.offsetMin = {-240.f, 1000.f};
    last.offsetMax = {240.f, 1040.f};
    ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isRed(rgb(img, 160, 90))) << "inside the viewport";
    // Each of these points lies on the red content but outside the viewport, so only the cut can
    // leave the backdrop's blue there.
    for (auto [x, y] : {std::pair{160, 40}, {160, 140}, {80, 90}, {240, 90}})
        EXPECT_TRUE(isBlue(rgb(img, x, y))) << "the list is cut at the viewport's edge at " << x << "," << y;

    list.scrollToEnd(true);
    // The last row ends at 1560 and the viewport at 520, which leaves 1040 to scroll. The row then
    // lies at 480..520, pixel rows 120 to 130.
    EXPECT_FLOAT_EQ(list.scroll(), 1040.f) << "the last row's bottom on the viewport's bottom";
    img = frame();
    EXPECT_TRUE(isGreen(rgb(img, 160, 125))) << "the last row scrolled in";
    EXPECT_TRUE(isRed(rgb(img, 160, 90)));
    // The content now reaches far above the viewport, so the cut at the top edge must hold after
    // scrolling too.
    EXPECT_TRUE(isBlue(rgb(img, 160, 40)));
}

TEST_F(UiPainterTest, WidgetsAreDrawnWhereTheirTransformsPutThemChildrenWithTheirParents) {
    // A 400 x 400 green panel in the middle (pixels 110..210 x 40..140) with a 100 x 100 blue
    // badge in its top-left corner (pixels 110..135 x 40..65).
    ws::Image& panel = image(*ui, "Panel", {0, 1, 0, 1});
    panel.place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 400.f});
    ws::Image& badge = image(panel.gameObject(), "Badge", {0, 0, 1, 1});
    badge.place({0.f, 0.f}, {50.f, 50.f}, {100.f, 100.f});
    EXPECT_TRUE(isBlue(rgb(frame(), 122, 52)));

    // The move is added to the place the layout gave: the panel now spans pixels 210..310 and the
    // badge 210..235.
    panel.transform().setLocalPosition({400.f, 0.f, 0.f});  // a hundred pixels right
    ws::gfx::ImageData img = frame();
    EXPECT_TRUE(isBlack(rgb(img, 160, 90))) << "nothing left where the layout put it";
    EXPECT_TRUE(isGreen(rgb(img, 260, 90)));
    EXPECT_TRUE(isBlue(rgb(img, 222, 52))) << "the badge went with its panel";

    // Half size about its centre (pixels 235..285 x 65..115), the badge in its corner.
    panel.transform().setLocalScale({0.5f, 0.5f, 1.f});
    img = frame();
    EXPECT_TRUE(isGreen(rgb(img, 275, 105)));
    EXPECT_TRUE(isBlack(rgb(img, 295, 90)));
    EXPECT_TRUE(isBlue(rgb(img, 240, 70)));
    // At half size the badge ends at about column 247 and row 77. At full size it would reach 260
    // x 90 and cover this pixel.
    EXPECT_TRUE(isGreen(rgb(img, 250, 82))) << "the badge shrank with it";
}

TEST_F(UiPainterTest, ATurnedWidgetIsDrawnTurnedImagesAndBarsAlike) {
    // An 800 x 80 bar across the middle (pixels 60..260 x 80..100) turned a quarter: it
    // stands 20 pixels wide and 200 tall about the centre.
    for (float radius : {0.f, 20.f}) {
        ws::Image& bar = image(*ui, "Bar", {1, 0, 0, 1});
        bar.place({0.5f, 0.5f}, {0.f, 0.f}, {800.f, 80.f});
        bar.cornerRadius = radius;
        // The turn keeps the layout's rectangle and centre. Pixels 80 and 240 on the middle row
        // lay on the bar before it and must be black now.
        bar.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
        ws::gfx::ImageData img = frame();
        EXPECT_TRUE(isRed(rgb(img, 160, 20))) << "radius " << radius;
        EXPECT_TRUE(isRed(rgb(img, 160, 160))) << "radius " << radius;
        EXPECT_TRUE(isBlack(rgb(img, 80, 90))) << "radius " << radius;
        EXPECT_TRUE(isBlack(rgb(img, 240, 90))) << "radius " << radius;
        // Only one bar may show at a time, or the square one could hide a fault in the rounded
        // one.
        bar.gameObject().setActive(false);
    }
}

TEST_F(UiPainterTest, AlphaFadesTheWholeSubtreeAndNoneLeavesItUndrawn) {
    ws::Image& panel = image(*ui, "Panel", {1, 1, 1, 1});
    panel.place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 400.f});
    ws::Image& badge = image(panel.gameObject(), "Badge", {1, 1, 1, 1});
    badge.place({0.f, 0.f}, {50.f, 50.f}, {100.f, 100.f});
    const int full = brightness(rgb(frame(), 122, 52));
    // Set on the panel only; the badge's own alpha is left alone and takes the panel's on top.
    panel.alpha = 0.5f;
    ws::gfx::ImageData img = frame();
    // The badge is drawn half see-through over the half see-through panel.
    EXPECT_NEAR(brightness(rgb(img, 160, 90)), full / 2, 40);
    // Over black the panel gives half. The badge adds half of white to half of what lies below:
    // 0.5 + 0.5 x 0.5 = 0.75, so about 573 of 765.
    EXPECT_NEAR(brightness(rgb(img, 122, 52)), full * 3 / 4, 40);
    panel.alpha = 0.f;
    img = frame();
    EXPECT_TRUE(isBlack(rgb(img, 122, 52)));
    // Widgets faded to nothing are left out altogether, the child included, and not drawn
    // invisibly.
    EXPECT_EQ(system->lastFrame().widgets, 0);
}

}  // namespace
