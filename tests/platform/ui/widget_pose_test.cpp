// Where a widget is shown: its object's transform and those above it move, scale and turn
// its rest rectangle, children with their parents, and the layout keeps the rest.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiPose.h"
#include "support/HeadlessWorld.h"

namespace ws {
namespace {

void expectRect(const Rect& r, Vec2 min, Vec2 max, const char* what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.max.x, max.x, 1e-3f) << what;
    EXPECT_NEAR(r.max.y, max.y, 1e-3f) << what;
}

/// A 400 x 200 panel in the middle of the 1280 x 720 canvas (440..840 x 260..460) with a
/// 100 x 100 badge in its top-left corner (440..540 x 260..360).
struct Panel {
    HeadlessWorld w;
    Image* panel = nullptr;
    Image* badge = nullptr;
    Panel() {
        Canvas::setScreenSize(1280, 720);
        GameObject& ui = w.scene->createObject("Canvas");
        ui.addComponent<Canvas>();
        panel = &w.scene->createObject("Panel", &ui).addComponent<Image>();
        panel->place({0.5f, 0.5f}, {0.f, 0.f}, {400.f, 200.f});
        badge = &w.scene->createObject("Badge", &panel->gameObject()).addComponent<Image>();
        badge->place({0.f, 0.f}, {50.f, 50.f}, {100.f, 100.f});
    }
    Transform& at(Image* i) { return i->transform(); }
};

TEST(WidgetPose, AParentsMoveAndScaleCarryToItsChildrenWhileTheLayoutKeepsTheRest) {
    Panel p;
    p.at(p.panel).setLocalPosition({100.f, -50.f, 0.f});
    p.at(p.panel).setLocalScale({0.5f, 0.5f, 1.f});  // about the panel's centre, 640 x 360
    expectRect(p.panel->shownRect(), {640.f - 100.f + 100.f, 360.f - 50.f - 50.f}, {840.f, 360.f}, "panel");
    expectRect(p.badge->shownRect(), {640.f, 260.f}, {690.f, 310.f}, "badge with its parent");
    expectRect(p.badge->rect(), {440.f, 260.f}, {540.f, 360.f}, "the layout is untouched");

    // The child's own pose comes on top of its parent's, about its own centre.
    p.at(p.badge).setLocalScale({2.f, 2.f, 1.f});
    p.at(p.badge).setLocalPosition({20.f, 0.f, 0.f});
    expectRect(p.badge->shownRect(), {640.f - 25.f + 10.f, 260.f - 25.f}, {690.f + 25.f + 10.f, 310.f + 25.f},
               "nested");
    EXPECT_TRUE(p.badge->shownContains({670.f, 270.f}));
    EXPECT_FALSE(p.badge->shownContains({500.f, 300.f})) << "where the layout left it";
}

TEST(WidgetPose, ATurnedWidgetContainsWhatItCoversAndABoundsAroundIt) {
    Panel p;
    p.at(p.panel).setLocalEulerAngles({0.f, 0.f, 90.f});  // on end: 200 wide, 400 tall
    expectRect(p.panel->shownRect(), {540.f, 160.f}, {740.f, 560.f}, "turned panel");
    EXPECT_TRUE(p.panel->shownContains({640.f, 180.f}));
    EXPECT_FALSE(p.panel->shownContains({460.f, 360.f})) << "the corner it turned away from";
    // Clockwise on screen (y down): the top-left badge ends at the top-right.
    const Rect b = p.badge->shownRect();
    EXPECT_GT(b.center().x, 640.f);
    EXPECT_LT(b.center().y, 360.f);

    p.at(p.panel).setLocalEulerAngles({0.f, 0.f, 45.f});
    EXPECT_TRUE(p.panel->shownContains({640.f, 360.f}));
    EXPECT_FALSE(p.panel->shownContains({445.f, 265.f})) << "a corner of the rest rectangle, now outside";

    // How far a pose is drawn turned: a half turn is one (a spin passes it), a mirror is none.
    struct Case {
        Vec2 scale;
        float degrees, drawn;
    } cases[] = {{{1.f, 1.f}, 180.f, 180.f}, {{2.f, 0.5f}, -30.f, -30.f}, {{-1.f, 1.f}, 0.f, 0.f}};
    for (const Case& c : cases) {
        const UiPose pose = UiPose::about({10.f, 10.f}, {}, c.scale, c.degrees);
        EXPECT_NEAR(std::abs(pose.turnDegrees()), std::abs(c.drawn), 1e-3f) << c.degrees;
        EXPECT_EQ(pose.turned(), c.drawn != 0.f) << c.degrees;
    }
}

TEST(WidgetPose, ScaledToNothingContainsNothingAndAlphaMultipliesDownTheTree) {
    Panel p;
    p.at(p.panel).setLocalScale({0.f, 1.f, 1.f});
    EXPECT_FALSE(p.panel->shownContains({640.f, 360.f}));
    EXPECT_FALSE(p.badge->shownContains({640.f, 360.f}));
    EXPECT_TRUE(UiPose::about({0.f, 0.f}, {}, {0.f, 0.f}, 0.f).flat());

    p.panel->alpha = 0.5f;
    p.badge->alpha = 0.5f;
    EXPECT_FLOAT_EQ(p.badge->shownAlpha(), 0.25f);
    p.panel->alpha = 2.f;  // opacities above one do not brighten
    EXPECT_FLOAT_EQ(p.badge->shownAlpha(), 0.5f);
}

}  // namespace
}  // namespace ws
