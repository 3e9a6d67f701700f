// The road of one shot on the range, end to end: aim, fire, bullet camera and slow motion,
// the strike, the reward, the damage, the removal, the view and normal time coming back.
#include <gtest/gtest.h>

#include <vector>

#include "RangeFixture.h"
#include "hunting/GamePlay_UI_Handler.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "survival/GamePly_UI_Survival.h"

namespace {

// Only a line equal to the whole text counts, so "Head" does not match a longer line that contains
// it. Each match adds 1, and no match gives 0.
int count(const std::string& line) {
    int n = 0;
    for (const std::string& l : ws::Log::captured()) n += l == line;
    return n;
}

}  // namespace

TEST(ShotRoad, HeadShotAtAHundredMetres) {
    RangeFixture r;
    r.aimAt(r.head("Target100"));
    ASSERT_TRUE(r.markerGreen()) << "the marker turns green on the head zone";
    EXPECT_EQ(r.hudText("ZoneText"), "HEAD");
    EXPECT_EQ(r.hudText("DistanceText"), "100M");
    // Accepts 99.9 to 100.5 m, so the exact distance may differ a little from the "100M" on the
    // display.
    EXPECT_NEAR(r.aiming().dist, 100.2f, 0.3f);

    // Cleared after aiming, so the counts below cover only what is logged from the trigger to the
    // end of the run.
    ws::Log::clearCapture();
    r.fire();
    Gun& gun = r.gun();
    ASSERT_TRUE(gun.bullet) << "the shot copied a bullet";
    EXPECT_TRUE(follow::followChk) << "a green marker makes the bullet camera follow";
    EXPECT_FALSE(r.mainCamera().enabled());
    EXPECT_TRUE(gun.followCam->enabled());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.01f);
    // 0.01 x 0.02 s: the physics step shrinks with the time scale.
    EXPECT_FLOAT_EQ(ws::Time::fixedDeltaTime(), 0.0002f);

    // Every slow-motion request of the run, in order, each with its physics step.
    std::vector<float> requests{r.slowMotion().slowDownFactor};
    bool stepsMatch = true;
    // The condition also takes the samples. It records before it asks runOver(), so the value
    // present at the last check is not lost.
    const bool over = r.until(
        [&] {
            const float v = r.slowMotion().slowDownFactor;
            // A value held over many checks is stored once. The list starts with the request made
            // by the shot itself, so back() has an element from the first check on.
            if (v != requests.back()) requests.push_back(v);
            // Compared exactly, without a tolerance: a request of 0.004 needs a step of 0.004 x
            // 0.02 = 0.00008 s. Normal speed is left out here because its step is tested one frame
            // after the run is over.
            if (v < 1.f && ws::Time::fixedDeltaTime() != v * 0.02f) stepsMatch = false;
            return r.runOver();
        },
        20000);
    ASSERT_TRUE(over) << "the bullet is removed and the view comes back";
    EXPECT_TRUE(stepsMatch) << "the physics step is scale x 0.02 s for every request";
    EXPECT_EQ(requests, (std::vector<float>{0.01f, 0.004f, 0.003f, 0.04f, 1.f}))
        << "start, attach, trail, closing in, and normal time once the bullet is gone";

    // 100 - 3 x 10 = 70. The bullet's own damage of 10 shows in the body-shot test, where 90
    // remain.
    EXPECT_EQ(r.health("Target100").hp, 70) << "the head zone takes three times the bullet's damage";
    EXPECT_EQ(r.health("Target30").hp, 100);
    EXPECT_EQ(count("Head"), 1) << "the head-shot reward is reported once";
    EXPECT_EQ(GlobalScripts::HeadShots, 1);
    EXPECT_EQ(r.hudText("HitText"), "HEAD SHOT");
    EXPECT_EQ(count("cameraReset"), 1);
    EXPECT_EQ(gun.followCam->transform().parent(), &r.mainCamera().transform()) << "the bullet camera is parked";

    // The cameras and the time scale are read one frame after the end of the run, when the switch
    // back has taken effect.
    r.frames(1);
    EXPECT_TRUE(r.mainCamera().enabled());
    EXPECT_FALSE(gun.followCam->enabled());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f) << "normal time once no bullet exists";
    EXPECT_FLOAT_EQ(ws::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(gun.IndexZoom, 2) << "the scope waits at level 2 of 5";
    EXPECT_TRUE(gun.Zooming);
    EXPECT_FALSE(gun.gunCam->enabled()) << "the rifle model stays hidden behind the raised scope";

    // Read after the strike but before the payment is due, so the test measures the gain and does
    // not depend on the starting balance.
    const int coins = ws::Settings::getInt(keys::Coins);
    // A frame is 0.02 s at normal speed, so 130 frames are 2.6 s, just past the 2.5 s delay.
    r.frames(130);
    EXPECT_EQ(ws::Settings::getInt(keys::Coins), coins + 200) << "200 coins 2.5 s after the hit";
}

TEST(ShotRoad, TheRewardGoesToTheDisplayOfTheMode) {
    // The range holds both displays; "Mode" chooses the one a strike pays through.
    struct Case {
        int mode;
        // The HeadCash expected on each display. One of the two is 0 in both rows, so a reward
        // paid to both displays, or to the wrong one, fails.
        int huntingHeads, survivalHeads;
    };
    for (const Case c : {Case{ModeHunting, 1, 0}, Case{ModeSurvival, 0, 1}}) {
        SCOPED_TRACE(c.mode);
        // A new range for each mode, gone before the next one is built.
        RangeFixture r(c.mode);
        r.aimAt(r.head("Target100"));
        ASSERT_TRUE(r.markerGreen());
        r.fire();
        ASSERT_TRUE(r.until([&] { return r.runOver(); }, 20000));
        // The second case also expects 1, not 2, so the shared counter has to start from zero with
        // each new range.
        EXPECT_EQ(GlobalScripts::HeadShots, 1);
        EXPECT_EQ(r.get<GamePlay_UI_Handler>("GameController").HeadCash, c.huntingHeads);
        EXPECT_EQ(r.get<GamePly_UI_Survival>("SurvivalController").HeadCash, c.survivalHeads);
        EXPECT_EQ(r.hudText("HitText"), "HEAD SHOT");
    }
}

TEST(ShotRoad, BodyShotPaysOnlyAfterAHeadWasAimedAt) {
    // The closing ray's length comes from the distance of the last head under the
    // crosshair: without one, a followed body shot still hits but pays nothing.
    struct Case {
        bool headFirst;
        int bodyShots;
        const char* reward;
    };
    for (const Case c : {Case{false, 0, ""}, Case{true, 1, "BODY SHOT"}}) {
        SCOPED_TRACE(c.headFirst ? "after aiming at a head" : "body only");
        RangeFixture r;
        // Without a kick the view stays on the body while the bullet flies (a kicked view
        // sweeps back down across the head, and the aiming ray would see it).
        r.gun().KickPower = 0.f;
        // Must come before the body aim: it leaves a head distance behind, while the last aim
        // decides which zone the shot hits.
        if (c.headFirst) r.aimAt(r.head("Target100"));
        r.aimAt(r.body("Target100"));
        ASSERT_TRUE(r.markerGreen());
        EXPECT_EQ(r.hudText("ZoneText"), "BODY");
        ws::Log::clearCapture();
        r.fire();
        // Required in both cases, so the missing reward of the first one cannot come from a
        // missing bullet camera.
        ASSERT_TRUE(follow::followChk);
        ASSERT_TRUE(r.until([&] { return r.runOver(); }, 20000));
        // The same 100 - 10 = 90 in both cases: the damage does not depend on the reward.
        EXPECT_EQ(r.health("Target100").hp, 90) << "a body zone takes the bullet's damage";
        EXPECT_EQ(GlobalScripts::BodyShots, c.bodyShots);
        EXPECT_EQ(GlobalScripts::HeadShots, 0);
        EXPECT_EQ(count("Body"), c.bodyShots);
        EXPECT_EQ(r.hudText("HitText"), c.reward);
    }
}

TEST(ShotRoad, HeadShotAtThirtyMetresDamagesWithoutReward) {
    RangeFixture r;
    r.aimAt(r.head("Target30"));
    ASSERT_TRUE(r.markerGreen());
    ws::Log::clearCapture();
    r.fire();
    ASSERT_TRUE(r.until([&] { return r.runOver(); }, 20000));
    // 100 - 3 x 10 = 70, the same head damage as at a hundred metres, although nothing is paid.
    EXPECT_EQ(r.health("Target30").hp, 70);
    EXPECT_EQ(GlobalScripts::HeadShots, 0) << "no closing ray under 40 m, so no strike test and no reward";
    EXPECT_EQ(count("Head"), 0);
    r.frames(1);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
}

TEST(ShotRoad, MissIntoTheWall) {
    RangeFixture r;
    r.aimAt(testrange::kWall + ws::Vec3(0.f, 2.f, 0.f));
    EXPECT_FALSE(r.markerGreen()) << "the wall is no target";
    // The baseline for the leftover check at the end, taken before the shot adds its objects.
    const size_t objects = r.scene().objectCount();
    r.fire();
    Gun& gun = r.gun();
    // Without a bullet here the wait below would end at its first check and prove nothing.
    ASSERT_TRUE(gun.bullet);
    EXPECT_FALSE(follow::followChk);
    EXPECT_TRUE(r.mainCamera().enabled()) << "no bullet camera for a red marker";
    float slowest = 1.f;
    // A limit of 50 is enough at normal speed; the followed shots in slow motion get 20000.
    ASSERT_TRUE(r.until(
        [&] {
            // Keeps the lowest scale seen at any check, so a short slow-down in mid-flight would
            // still show after time is back to normal.
            slowest = std::min(slowest, ws::Time::timeScale());
            return !gun.bullet;
        },
        50));
    EXPECT_FLOAT_EQ(slowest, 1.f) << "the view stays at normal speed";
    // Looked up before the long wait below, which lets the effect run out.
    EXPECT_NE(r.scene().find("ImpactDust"), nullptr) << "the bullet's own impact effect on the wall";
    EXPECT_EQ(r.health("Target30").hp, 100);
    EXPECT_EQ(r.health("Target100").hp, 100);
    EXPECT_EQ(GlobalScripts::HeadShots + GlobalScripts::BodyShots, 0);
    // 400 frames are 8 s at normal speed.
    r.frames(400);  // the effect, the case and the hit sound run out
    EXPECT_EQ(r.scene().objectCount(), objects) << "nothing of the shot is left behind";
}

TEST(ShotRoad, TargetInsideTwentyMetresIsHitByTheLaunchTest) {
    RangeFixture r;
    // Puts the player 12 m in front of the near target, well inside the twenty metres.
    r.object("Player").transform().setPosition(testrange::kNearTarget - ws::Vec3(0.f, 0.f, 12.f));
    // These 3 s pass before aiming, so the aim is taken from where the player stands afterwards.
    r.frames(150);
    r.aimAt(r.head("Target30"));
    ASSERT_TRUE(r.markerGreen());
    ws::Log::clearCapture();
    r.fire();
    Gun& gun = r.gun();
    // An own reference to this bullet, which turns false when the object is removed. The test can
    // then follow its end without going through the rifle.
    ws::Ref<ws::GameObject> bullet = gun.bullet;
    // Fetched while the bullet surely exists. The wait tests this reference before it calls
    // started(), since the component goes with the bullet.
    ws::Ref<AS_Bullet> flight(bullet->getComponent<AS_Bullet>());
    // Launched and hit in one frame, the bullet may be gone by the time we look.
    ASSERT_TRUE(r.until([&] { return !flight || flight->started(); }, 2000)) << "the bullet camera launches the bullet";
    EXPECT_FALSE(bullet) << "removed at the end of the launch frame";
    // The launch hit does the full head damage too: 100 - 3 x 10 = 70.
    EXPECT_EQ(r.health("Target30").hp, 70);
    EXPECT_EQ(count("target Hitted"), 0) << "the launch hit is no flight hit";
    EXPECT_EQ(count("First Detected"), 0) << "no look-ahead after a launch hit";
    // The bullet is gone already, but the run ends only when the view has come back as well, so
    // there is a second wait.
    ASSERT_TRUE(r.until([&] { return r.runOver(); }, 2000));
    r.frames(400);
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(ws::Time::fixedDeltaTime(), 0.02f);
}

TEST(ShotRoad, SameSeedSameShot) {
    struct Outcome {
        int64_t frames;
        int hp;
        ws::Vec3 camera;
        // Compares all three members exactly, the camera's floats included, so even a tiny drift
        // between two runs fails.
        bool operator==(const Outcome&) const = default;
    };
    // Each call builds its own range and reads the results while that range still exists. Nothing
    // but the two outcomes is left to compare.
    auto play = [] {
        RangeFixture r;
        r.aimAt(r.head("Target100"));
        r.fire();
        r.until([&] { return r.runOver(); }, 20000);
        // The frame count is the absolute one, so it can match only if every new range starts it
        // from the same value.
        return Outcome{ws::Time::frameCount(), r.health("Target100").hp, r.mainCamera().transform().position()};
    };
    const Outcome a = play(), b = play();
    EXPECT_EQ(a, b);
}
