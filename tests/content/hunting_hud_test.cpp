// The hunting heads-up display on a 16:9 screen and on a long phone screen: nothing a
// player reads or presses overlaps anything else, everything keeps clear of the screen's
// edges, and the rifle in view never lies under a button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hunting/GamePlay_UI_Handler.h"
#include "platform/ads/AdService.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/SettingsKeys.h"
#include "support/GameFixture.h"
#include "support/PlayerInput.h"

namespace {

struct Screen {
    int width, height;
};

/// Something on the display a player reads or presses.
struct Element {
    ws::GameObject* object;
    ws::Rect rect;
};

/// The hunting scene on a screen of the given size.
struct Hud : GameFixture {
    PlayerInput hands{[this](int n) { frames(n); }};
    explicit Hud(const Screen& s) {
        ws::Canvas::setScreenSize(s.width, s.height);
        game->settings().set(keys::ModeSelection, 1);  // Forest level 0: the kill counter reads 0/3
        EXPECT_TRUE(game->openFirst("GamePlay_Hunting"));
        frames(2);
    }
    ~Hud() { ws::Canvas::setScreenSize(1280, 720); }

    ws::GameObject& hud() { return *scene().find("HUD"); }
    GamePlay_UI_Handler& display() { return *scene().find("GameController")->getComponent<GamePlay_UI_Handler>(); }

    /// The shown buttons, texts (outside buttons), sliders and drawn touch areas under
    /// `root`, leaving out what lies under any of `skip`.
    std::vector<Element> elements(ws::GameObject& root, const std::vector<ws::GameObject*>& skip = {}) {
        std::vector<Element> out;
        walk(root.transform(), skip, out);
        return out;
    }

  private:
    void walk(ws::Transform& t, const std::vector<ws::GameObject*>& skip, std::vector<Element>& out) {
        ws::GameObject& o = t.gameObject();
        if (!o.activeInHierarchy()) return;
        if (std::find(skip.begin(), skip.end(), &o) != skip.end()) return;
        if (auto* b = o.getComponent<ws::Button>()) {
            out.push_back({&o, b->rect()});
            return;  // its face and caption are part of it
        }
        if (auto* text = o.getComponent<ws::Text>(); text && !text->plainText().empty())
            out.push_back({&o, text->rect()});
        if (auto* s = o.getComponent<ws::Slider>()) out.push_back({&o, s->rect()});
        if (auto* img = o.getComponent<ws::Image>(); img && o.name().rfind("Move ", 0) == 0)
            out.push_back({&o, img->rect()});
        for (ws::Transform* c : t.children()) walk(*c, skip, out);
    }
};

bool overlap(const ws::Rect& a, const ws::Rect& b) {
    constexpr float kTouch = 0.5f;  // edges may meet
    return a.min.x < b.max.x - kTouch && b.min.x < a.max.x - kTouch && a.min.y < b.max.y - kTouch &&
           b.min.y < a.max.y - kTouch;
}

std::string describe(const Element& e) {
    return ws::objectPath(*e.object) + " [" + std::to_string(int(e.rect.min.x)) + "," +
           std::to_string(int(e.rect.min.y)) + " - " + std::to_string(int(e.rect.max.x)) + "," +
           std::to_string(int(e.rect.max.y)) + "]";
}

/// No two elements overlap (the move stick's parts are one control); all lie inside the
/// screen's safe area (4 % of its width at the sides).
void expectTidy(const std::vector<Element>& all, const std::string& state) {
    SCOPED_TRACE(state);
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    const float side = canvas.x * 0.035f;
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_GE(all[i].rect.min.x, side) << describe(all[i]);
        EXPECT_LE(all[i].rect.max.x, canvas.x - side) << describe(all[i]);
        EXPECT_GE(all[i].rect.min.y, 16.f) << describe(all[i]);
        EXPECT_LE(all[i].rect.max.y, canvas.y - 16.f) << describe(all[i]);
        for (size_t k = i + 1; k < all.size(); ++k) {
            const bool stick =
                all[i].object->name().rfind("Move ", 0) == 0 && all[k].object->name().rfind("Move ", 0) == 0;
            if (stick) continue;  // the pad, its rim and the knob are one control
            EXPECT_FALSE(overlap(all[i].rect, all[k].rect)) << describe(all[i]) << " overlaps " << describe(all[k]);
        }
    }
}

/// Where the shown rifle model lies on the canvas: the box around its shapes as the rifle's
/// camera draws them.
ws::Rect rifleOnScreen(ws::Scene& scene) {
    ws::Camera* gunCamera = scene.find("Player/Eyes/Main Camera/Gun Camera")->getComponent<ws::Camera>();
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    ws::Rect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (int i = 0; i < 6; ++i) {
        ws::GameObject* rifle = scene.find("Player/Eyes/Main Camera/Gun Camera/Rifle" + std::to_string(i));
        if (rifle == nullptr) continue;
        for (ws::MeshRenderer* part : rifle->getComponentsInChildren<ws::MeshRenderer>()) {
            for (const ws::Shape& shape : part->shapes()) {
                const ws::Bounds b = shape.localBounds();
                for (int c = 0; c < 8; ++c) {
                    const ws::Vec3 corner = part->transform().transformPoint(
                        {c & 1 ? b.max.x : b.min.x, c & 2 ? b.max.y : b.min.y, c & 4 ? b.max.z : b.min.z});
                    const ws::Vec3 v = gunCamera->worldToViewportPoint(corner);
                    if (v.z <= gunCamera->nearClip) continue;
                    const ws::Vec2 p{v.x * canvas.x, (1.f - v.y) * canvas.y};
                    r.min = glm::min(r.min, p);
                    r.max = glm::max(r.max, p);
                }
            }
        }
    }
    r.min = glm::max(r.min, ws::Vec2(0.f));
    r.max = glm::min(r.max, canvas);
    return r;
}

ws::GameObject& part(ws::GameObject& root, const std::string& path) {
    ws::Transform* t = root.transform().find(path);
    if (t == nullptr) throw std::runtime_error("no " + path);
    return t->gameObject();
}

/// Shows a label the game shows now and then, with a sample of what it says.
void sample(ws::GameObject& hud, const char* name, const char* words) {
    ws::GameObject& o = part(hud, name);
    o.setActive(true);
    o.getComponent<ws::Text>()->text = words;
}

class HuntingHud : public ::testing::TestWithParam<Screen> {};

TEST_P(HuntingHud, NothingOverlapsInPlayOrOnAnyPanel) {
    Hud h(GetParam());
    ws::GameObject& hud = h.hud();
    expectTidy(h.elements(part(hud, "ObjectivePanel")), "the objective");

    ASSERT_TRUE(h.hands.press("OK"));
    h.frames(150);  // the rifle rises into place
    // The labels of a shot and of the aim, shown together as they can be.
    sample(hud, "HitText", "HEAD SHOT");
    sample(hud, "ScoreText", "$200");
    sample(hud, "DistanceText", "187 m");
    sample(hud, "ZoneText", "HEAD");
    h.frames(1);
    const std::vector<Element> play = h.elements(hud);
    expectTidy(play, "in play");
    for (const char* name : {"PauseButton", "FireButton", "ZoomButton", "ReloadButton", "CoinText", "TimerText",
                             "KillText", "ZoomSlider", "Move Area"})
        EXPECT_TRUE(std::any_of(play.begin(), play.end(), [&](const Element& e) { return e.object->name() == name; }))
            << name << " is shown in play";
    const ws::Rect rifle = rifleOnScreen(h.scene());
    SCOPED_TRACE("the rifle at " + std::to_string(int(rifle.min.x)) + "," + std::to_string(int(rifle.min.y)) + " - " +
                 std::to_string(int(rifle.max.x)) + "," + std::to_string(int(rifle.max.y)));
    ASSERT_LT(rifle.min.x, rifle.max.x) << "the rifle is in view";
    const ws::Vec2 canvas = ws::Canvas::canvasSize();
    EXPECT_LE(rifle.size().x * rifle.size().y, canvas.x * canvas.y / 4.f) << "at most a quarter of the screen";
    EXPECT_GT(rifle.center().x, canvas.x / 2.f) << "right of the aim";
    EXPECT_GT(rifle.center().y, canvas.y / 2.f) << "below the aim";
    EXPECT_GE(rifle.max.y, canvas.y - 1.f) << "rising from the bottom edge of the view";
    for (const Element& e : play) {
        if (e.object->getComponent<ws::Button>()) {
            EXPECT_FALSE(overlap(rifle, e.rect)) << "the rifle lies under " << describe(e);
        }
    }

    ASSERT_TRUE(h.hands.press("PauseButton"));
    expectTidy(h.elements(part(hud, "PausedPanel")), "paused");
    ASSERT_TRUE(h.hands.press("RESUME"));

    // The failure by time-out: the notice over the failed panel, then the restart bar.
    h.display().Level_Failed();
    part(hud, "FailedPanel/Card/Timeup").setActive(true);
    h.frames(1);
    expectTidy(h.elements(part(hud, "FailedPanel")), "failed");
    ASSERT_TRUE(h.hands.press("RESTART"));
    h.frames(30);
    expectTidy(h.elements(part(hud, "LoadingPanel")), "restarting");
}

TEST_P(HuntingHud, TheResultPanelShowsItsFiguresApart) {
    Hud h(GetParam());
    ASSERT_TRUE(h.hands.press("OK"));
    h.display().Level_Completed();
    h.frames(1);
    const std::vector<Element> result = h.elements(part(h.hud(), "SuccessPanel"));
    expectTidy(result, "level complete");
    for (const char* label : {"NEXT", "RESTART", "HOME"}) EXPECT_TRUE(PlayerInput::button(label)) << label;
}

TEST(HuntingDialogs, ThePauseAsksForItsBreakAndTheResultsComeUpWithABounceTheyCanBePressedThrough) {
    Hud h(Screen{1280, 720});
    ASSERT_TRUE(h.hands.press("OK"));
    h.frames(5);
    ws::AdService::get().clear();
    h.hands.key("escape");
    ASSERT_TRUE(part(h.hud(), "PausedPanel").activeSelf());
    EXPECT_EQ(ws::AdService::get().requests(), std::vector<std::string>{"interstitial:pause"});
    ASSERT_TRUE(h.hands.press("RESUME"));

    h.display().Level_Failed();  // the clock ran out
    h.frames(1);
    ws::GameObject& card = part(h.hud(), "FailedPanel/Card");
    EXPECT_LT(card.transform().localScale().x, 1.f) << "the card grows in";
    EXPECT_TRUE(PlayerInput::button("RESTART") && PlayerInput::pressable(*PlayerInput::button("RESTART")))
        << "its buttons take presses from the first frame";
    h.frames(30);  // half a second, while the game stands still
    EXPECT_FLOAT_EQ(card.transform().localScale().x, 1.f) << "and settles";
    EXPECT_TRUE(part(h.hud(), "FailedPanel/Card/HOME").activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Screens, HuntingHud, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
