// The widget animation player: poses follow the clock (not the frame count) at any frame
// rate, the wraps turn at their ends, real time runs on while the game is paused, and
// stopping, switching off or hiding always leaves the widget at its rest.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiAnimation.h"
#include "support/HeadlessWorld.h"

namespace ws {
namespace {

/// One second from rest to 100 units right, twice the size, turned 90 degrees and faded
/// out: every channel of a pose reads as the fraction of the way through.
std::vector<UiKey> ramp() {
    UiKey end{1.f, Vec2(100.f, 0.f), Vec2(2.f), 90.f, 0.f};
    return {{0.f}, end};
}

float turnOf(const Transform& t) {
    return 2.f * std::atan2(t.localRotation().z, t.localRotation().w) * 57.2957795f;
}

/// An image on a canvas with an animation player beside it (not playing on its own), its
/// object placed off the origin by content so the rest is not the identity.
struct Animated {
    HeadlessWorld w;
    Image* image = nullptr;
    UiAnimation* anim = nullptr;

    explicit Animated(UiAnimationWrap wrap, bool realTime = false) {
        GameObject& ui = w.scene->createObject("Canvas");
        ui.addComponent<Canvas>();
        GameObject& o = w.scene->createObject("Badge", &ui);
        image = &o.addComponent<Image>();
        image->place({0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
        image->alpha = 0.8f;
        o.transform().setLocalPosition({10.f, 20.f, 0.f});
        o.transform().setLocalScale({1.5f, 1.5f, 1.f});
        anim = &o.addComponent<UiAnimation>();
        anim->playOnEnable = false;
        anim->wrap = wrap;
        anim->realTime = realTime;
        anim->keys = ramp();
        w.frames(1);
    }
    /// How far through the ramp the widget stands (from its offset), and checks that every
    /// channel agrees.
    float progress() const {
        const Transform& t = image->transform();
        const float f = (t.localPosition().x - 10.f) / 100.f;
        EXPECT_NEAR(t.localPosition().y, 20.f, 1e-4f);
        EXPECT_NEAR(t.localScale().x, 1.5f * (1.f + f), 1e-3f);
        EXPECT_NEAR(turnOf(t), 90.f * f, 1e-2f);
        EXPECT_NEAR(image->alpha, 0.8f * (1.f - f), 1e-4f);
        return f;
    }
    void expectAtRest() const {
        const Transform& t = image->transform();
        EXPECT_EQ(t.localPosition(), Vec3(10.f, 20.f, 0.f));
        EXPECT_EQ(t.localScale(), Vec3(1.5f, 1.5f, 1.f));
        EXPECT_NEAR(turnOf(t), 0.f, 1e-5f);
        EXPECT_FLOAT_EQ(image->alpha, 0.8f);
    }
};

TEST(UiAnimation, PosesFollowTheClockAtThirtyAndSixtyFramesASecond) {
    struct Case {
        UiAnimationWrap wrap;
        double seconds;  // into the animation, whole frames at both rates
        float progress;
        bool playing;
    } cases[] = {
        {UiAnimationWrap::Once, 0.5, 0.5f, true},     {UiAnimationWrap::Once, 1.0, 1.f, false},
        {UiAnimationWrap::Once, 2.5, 1.f, false},     {UiAnimationWrap::Loop, 0.2, 0.2f, true},
        {UiAnimationWrap::Loop, 1.5, 0.5f, true},     {UiAnimationWrap::Loop, 2.2, 0.2f, true},
        {UiAnimationWrap::PingPong, 0.8, 0.8f, true}, {UiAnimationWrap::PingPong, 1.2, 0.8f, true},
        {UiAnimationWrap::PingPong, 1.5, 0.5f, true}, {UiAnimationWrap::PingPong, 2.2, 0.2f, true},
    };
    for (const Case& c : cases) {
        for (int fps : {30, 60}) {
            const std::string what = "wrap " + std::to_string(int(c.wrap)) + " at " + std::to_string(c.seconds) +
                                     " s, " + std::to_string(fps) + " fps";
            Animated a(c.wrap);
            a.anim->play();
            EXPECT_NEAR(a.progress(), 0.f, 1e-6f) << what << ": play shows the first key at once";
            a.w.frames(int(std::lround(c.seconds * fps)), 1.0 / fps);
            EXPECT_NEAR(a.progress(), c.progress, 1e-3f) << what;
            EXPECT_EQ(a.anim->isPlaying(), c.playing) << what;
        }
    }
}

TEST(UiAnimation, AFrameLongerThanTheWholeAnimationLandsOnTheRightPose) {
    // Real time, so the game's cap on a frame's game time does not shorten the long frame.
    Animated once(UiAnimationWrap::Once, true);
    once.anim->play();
    once.w.frames(1, 0.4);
    once.w.frames(1, 5.0);
    EXPECT_FLOAT_EQ(once.progress(), 1.f) << "a one-shot ends exactly on its last key";
    EXPECT_FALSE(once.anim->isPlaying());

    Animated pingPong(UiAnimationWrap::PingPong, true);
    pingPong.anim->play();
    pingPong.w.frames(1, 3.25);  // out, back, out again and a quarter of the way back
    EXPECT_NEAR(pingPong.progress(), 0.75f, 1e-4f);

    Animated loop(UiAnimationWrap::Loop, true);
    loop.anim->play();
    loop.w.frames(1, 7.5);
    EXPECT_NEAR(loop.progress(), 0.5f, 1e-4f);
}

TEST(UiAnimation, RealTimeRunsOnWhileTheGameIsPausedAndGameTimeWaits) {
    for (bool realTime : {true, false}) {
        Animated a(UiAnimationWrap::Once, realTime);
        Time::setTimeScale(0.f);
        a.anim->play();
        a.w.frames(15, 1.0 / 30.0);
        EXPECT_NEAR(a.progress(), realTime ? 0.5f : 0.f, 1e-3f) << "real time " << realTime;
        Time::setTimeScale(1.f);
    }
}

TEST(UiAnimation, StoppingSwitchingOffOrHidingPutsTheWidgetBackAtRest) {
    enum class How { Stop, Disable, Hide, HideParent };
    for (How how : {How::Stop, How::Disable, How::Hide, How::HideParent}) {
        Animated a(UiAnimationWrap::Loop);
        a.anim->play();
        a.w.frames(15, 1.0 / 60.0);
        a.anim->play();  // a restart mid-way keeps the rest it began from
        a.w.frames(30, 1.0 / 60.0);
        EXPECT_NEAR(a.progress(), 0.5f, 1e-3f);
        GameObject& o = a.image->gameObject();
        switch (how) {
            case How::Stop:
                a.anim->stop();
                break;
            case How::Disable:
                a.anim->setEnabled(false);
                break;
            case How::Hide:
                o.setActive(false);
                break;
            case How::HideParent:
                o.transform().parent()->gameObject().setActive(false);
                break;
        }
        EXPECT_FALSE(a.anim->isPlaying()) << int(how);
        a.expectAtRest();
        a.w.frames(10, 1.0 / 60.0);
        a.expectAtRest();
    }
}

TEST(UiAnimation, EnablingPlaysFromTheStartWhenAskedTo) {
    Animated a(UiAnimationWrap::Loop);
    a.anim->playOnEnable = true;
    a.anim->setEnabled(false);
    a.anim->setEnabled(true);
    EXPECT_TRUE(a.anim->isPlaying());
    a.w.frames(6, 1.0 / 30.0);
    EXPECT_NEAR(a.progress(), 0.2f, 1e-3f);
    // Shown again after being hidden mid-way: from the start, from the same rest.
    a.image->gameObject().setActive(false);
    a.image->gameObject().setActive(true);
    EXPECT_NEAR(a.progress(), 0.f, 1e-6f);
    a.w.frames(3, 1.0 / 30.0);
    EXPECT_NEAR(a.progress(), 0.1f, 1e-3f);

    a.anim->playOnEnable = false;
    a.anim->setEnabled(false);
    a.anim->setEnabled(true);
    EXPECT_FALSE(a.anim->isPlaying());
    a.expectAtRest();
}

TEST(UiAnimation, OneAddedBeforeItsKeysPlaysOnEnableOnceTheyAreSetUnlessToldNotTo) {
    for (bool playOnEnable : {true, false}) {
        HeadlessWorld w;
        GameObject& ui = w.scene->createObject("Canvas");
        ui.addComponent<Canvas>();
        GameObject& o = w.scene->createObject("Shine", &ui);
        o.addComponent<Image>();
        Log::clearCapture();
        auto& anim = o.addComponent<UiAnimation>();  // enabled here, with no keys yet
        anim.keys = UiAnimation::spin(1.f);
        anim.playOnEnable = playOnEnable;
        w.frames(1, 0.25);
        w.frames(1, 0.25);
        EXPECT_EQ(anim.isPlaying(), playOnEnable);
        EXPECT_NEAR(turnOf(o.transform()), playOnEnable ? 90.f : 0.f, 1e-3f) << playOnEnable;
        EXPECT_FALSE(Log::contains("has no keys")) << "nothing went wrong";
    }
}

TEST(UiAnimation, ReadyMadeMovesStartAndEndWhereTheySay) {
    using Moves = UiAnimation;
    struct Case {
        const char* name;
        std::vector<UiKey> keys;
        float length;
        UiKey first, last;  // time ignored
    } cases[] = {
        {"pulse", Moves::pulse(2.f, 1.2f), 2.f, {}, {}},
        {"shine",
         Moves::shine(1.5f),
         1.5f,
         {0.f, Vec2(0.f), Vec2(0.8f), 0.f, 0.f},
         {0.f, Vec2(0.f), Vec2(0.8f), 0.f, 0.f}},
        {"popIn", Moves::popIn(0.3f), 0.3f, {0.f, Vec2(0.f), Vec2(0.f), 0.f, 0.f}, {}},
        {"slideIn", Moves::slideIn({-400.f, 0.f}, 0.5f), 0.5f, {0.f, Vec2(-400.f, 0.f)}, {}},
        {"spin", Moves::spin(4.f), 4.f, {}, {0.f, Vec2(0.f), Vec2(1.f), 360.f, 1.f}},
    };
    for (const Case& c : cases) {
        ASSERT_GE(c.keys.size(), 2u) << c.name;
        EXPECT_FLOAT_EQ(c.keys.front().time, 0.f) << c.name;
        EXPECT_FLOAT_EQ(c.keys.back().time, c.length) << c.name;
        for (size_t i = 1; i < c.keys.size(); ++i) EXPECT_LT(c.keys[i - 1].time, c.keys[i].time) << c.name;
        for (const auto& [key, want] : {std::pair{c.keys.front(), c.first}, std::pair{c.keys.back(), c.last}}) {
            EXPECT_EQ(key.offset, want.offset) << c.name;
            EXPECT_EQ(key.scale, want.scale) << c.name;
            EXPECT_FLOAT_EQ(key.rotation, want.rotation) << c.name;
            EXPECT_FLOAT_EQ(key.alpha, want.alpha) << c.name;
        }
    }
    // A pulse breathes up to its scale half-way.
    Animated a(UiAnimationWrap::Loop, true);
    a.anim->keys = Moves::pulse(2.f, 1.2f);
    EXPECT_NEAR(a.anim->poseAt(1.0).scale.x, 1.2f, 1e-6f);
    EXPECT_NEAR(a.anim->poseAt(3.0).scale.x, 1.2f, 1e-6f);
    // A length that is no length is reported and replaced by a second.
    Log::clearCapture();
    EXPECT_FLOAT_EQ(Moves::spin(0.f).back().time, 1.f);
    EXPECT_FLOAT_EQ(Moves::popIn(std::nanf("")).back().time, 1.f);
    EXPECT_TRUE(Log::contains("no length of time"));
}

TEST(UiAnimation, AnAnimationWithoutKeysSaysSoAndLeavesTheWidgetAlone) {
    Animated a(UiAnimationWrap::Loop);
    a.anim->keys.clear();
    Log::clearCapture();
    a.anim->play();
    EXPECT_FALSE(a.anim->isPlaying());
    EXPECT_TRUE(Log::contains("\"Badge\" has no keys"));
    a.w.frames(5);
    a.expectAtRest();
}

}  // namespace
}  // namespace ws
