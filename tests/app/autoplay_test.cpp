// The built-in hunter on the rifle range: it wins through injected input alone, within
// its turn rate and reaction time, and it never shoots what it cannot see.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "app/HuntingHunter.h"
#include "app/HuntingReport.h"
#include "content/TestRangeScene.h"
#include "hunting/DamageManager.h"
#include "platform/core/Scene.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/RenderSettings.h"
#include "support/GameFixture.h"
#include "weapon/controls/FPSInputController.h"
#include "weapon/controls/FPSInputControllerMobile.h"
#include "weapon/rifle/Gun.h"
#include "weapon/rifle/GunHanddle.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// The game with a range of the test's own making open, in hunting mode in the Forest.
struct RangeGame : GameFixture {
    explicit RangeGame(const std::function<void(ws::Scene&)>& build = buildTestRange) {
        DamageManager::KilledAnimal = 0;
        Gun::temp = 0;
        HuntingChoice{1, 0, 0}.apply();
        auto scene = game->world().makeScene("Range", 100);
        build(*scene);
        game->world().openScene(std::move(scene));
        game->world().runFrame(kFrame);  // the rifle holder takes its rifle when first active
    }
    Gun& gun() { return *scene().find("Player")->getComponent<GunHanddle>()->CurrentGun; }
    ws::Camera& eye() { return *gun().NormalCamera; }
    /// One frame of the hunter's play.
    void play(HuntingHunter& hunter) {
        hunter.think(kFrame);
        game->world().runFrame(kFrame);
    }
};

/// The range with only the sniper, the wall and a target placed by the test.
std::function<void(ws::Scene&)> rangeWith(const ws::Vec3& target) {
    return [target](ws::Scene& s) {
        testrange::addGround(s);
        testrange::addShotDirector(s);
        ws::GameObject& hud = testrange::addHud(s);
        testrange::addSniper(s, hud);
        testrange::addWall(s);
        testrange::addTarget(s, "Target", target);
    };
}

float yawOf(const ws::Vec3& d) {
    return std::atan2(d.x, d.z) * 57.2957795f;
}

/// What a test sees of the hunter's play from outside: when the rifle first fired and the
/// fastest turn of the view camera (while it shows; the bullet camera's flight is no turn).
struct Watch {
    double firstShot = -1.0;
    float fastestTurn = 0.f;

    void afterFrame(ws::World& world) {
        ws::GameObject* player = world.scene()->findWithTag("Player");
        const GunHanddle* guns = player ? player->getComponent<GunHanddle>() : nullptr;
        const Gun* gun = guns ? guns->CurrentGun.get() : nullptr;
        if (gun == nullptr) return;
        if (!armed_) {
            timefire_ = gun->timefire;
            armed_ = true;
        }
        if (firstShot < 0.0 && gun->timefire != timefire_) firstShot = world.clock().time;
        const ws::Camera* eye = gun->NormalCamera.get();
        if (eye == nullptr || !eye->enabled()) {
            haveYaw_ = false;
            return;
        }
        const float now = yawOf(eye->transform().forward());
        if (haveYaw_) {
            float turned = std::abs(now - yaw_);
            if (turned > 180.f) turned = 360.f - turned;
            fastestTurn = std::max(fastestTurn, turned / float(kFrame));
        }
        yaw_ = now;
        haveYaw_ = true;
    }

  private:
    bool armed_ = false, haveYaw_ = false;
    double timefire_ = 0.0;
    float yaw_ = 0.f;
};

/// Plays the open level with `hunter` to its result (at most `frames` frames of 1/60 s).
void playToResult(GameSession& game, HuntingHunter& hunter, HuntingReport& report, Watch& watch, int frames) {
    for (int f = 0; f < frames && !report.finished(); ++f) {
        hunter.think(kFrame);
        game.world().runFrame(kFrame);
        report.afterFrame(game.world(), kFrame);
        watch.afterFrame(game.world());
    }
}

}  // namespace

TEST(Hunter, WinsTheRangeTurningAndShootingAsAPlayerMay) {
    RangeGame r;
    HuntingHunter hunter;
    HuntingReport report;
    report.begin(r.game->world());
    Watch watch;
    playToResult(*r.game, hunter, report, watch, 30000);
    ASSERT_TRUE(report.finished()) << "no result within 30000 frames";
    EXPECT_TRUE(report.won());
    EXPECT_EQ(DamageManager::KilledAnimal, 2) << "both targets of the range";
    EXPECT_GE(watch.firstShot, 0.3) << "the first shot waits for the reaction time (target in sight from the start)";
    EXPECT_LE(watch.fastestTurn, 90.5f) << "the view never turns faster than 90 degrees a second";
    EXPECT_GT(hunter.shotsFired(), 0);
    EXPECT_GT(hunter.followedShots(), 0) << "a shot with the crosshair on a zone is followed by the bullet camera";
    const std::string json = report.json();
    for (const char* field :
         {"\"result\":\"success\"", "\"env\":\"forest\"", "\"level\":0,", "\"rifle\":0,", "\"kill_target\":2,",
          "\"kills\":2,", "\"coins_before\":0,", "\"unlocked_before\":0,", "\"unlocked_after\":1,",
          "\"frames\":", "\"game_seconds\":", "\"frame_ms_median\":", "\"frame_ms_p99\":", "\"objective\":",
          "\"time_limit\":", "\"head_shots\":", "\"body_shots\":", "\"coins_after\":"})
        EXPECT_NE(json.find(field), std::string::npos) << field << " in " << json;
}

TEST(Hunter, LooksThroughTheTouchAreaWhereTheSceneHasOnlyTouchControls) {
    RangeGame r;
    ws::GameObject& player = *r.scene().find("Player");
    player.getComponent<FPSInputController>()->setEnabled(false);
    auto& mobile = player.addComponent<FPSInputControllerMobile>();
    mobile.touchAim.Position = TouchAnchor::MiddleRight;
    mobile.touchAim.ButtonArea = {-300.f, 0.f, 400.f, 400.f};
    mobile.touchAim.place(1280, 720);
    r.game->world().runFrame(kFrame);
    HuntingHunter hunter;
    HuntingReport report;
    report.begin(r.game->world());
    Watch watch;
    playToResult(*r.game, hunter, report, watch, 30000);
    EXPECT_TRUE(report.won()) << report.json();
    EXPECT_LE(watch.fastestTurn, 90.5f);
}

TEST(Hunter, ShootsOnlyWhatItCanSee) {
    // Where the one target stands, the fog over the range, and whether the hunter may shoot it.
    struct Case {
        const char* what;
        ws::Vec3 target;
        float fog;  // density; 0: clear
        bool shoots;
    };
    const Case cases[] = {
        {"in the open ahead", {-3.f, 0.f, 30.f}, 0.f, true},
        {"behind the wall", {20.f, 0.f, 70.f}, 0.f, false},
        {"behind the player (found by turning)", {2.f, 0.f, -40.f}, 0.f, true},
        {"in thin fog at 30 m", {-3.f, 0.f, 30.f}, 0.013f, true},
        {"lost in the fog at 120 m", {-3.f, 0.f, 120.f}, 0.013f, false},
    };
    ws::RenderSettings& look = ws::RenderSettings::current();
    const ws::RenderSettings before = look;
    for (const Case& c : cases) {
        RangeGame r(rangeWith(c.target));
        look.fog = c.fog > 0.f;
        look.fogDensity = c.fog;
        HuntingHunter hunter;
        const double timefire = r.gun().timefire;
        // Long enough for a whole search turn and a shot.
        for (int f = 0; f < 900 && hunter.shotsFired() == 0; ++f) r.play(hunter);
        for (int f = 0; f < 3; ++f) r.play(hunter);  // the tap on FIRE lands
        EXPECT_EQ(hunter.shotsFired() > 0, c.shoots) << c.what;
        EXPECT_EQ(r.gun().timefire != timefire, c.shoots) << c.what << ": the rifle fired or not";
    }
    look = before;
}

TEST(Hunter, HoldingFireLetsTheLevelRunOn) {
    RangeGame r;
    HuntingHunter::Style style;
    style.holdFire = true;
    HuntingHunter hunter(style);
    const double timefire = r.gun().timefire;
    for (int f = 0; f < 600; ++f) r.play(hunter);
    EXPECT_EQ(r.gun().timefire, timefire);
    EXPECT_EQ(HuntingHunter::outcome(r.scene()), HuntingHunter::Outcome::Playing);
}

TEST(Hunter, KnowsNoLevelWhereThereIsNoHuntingDisplay) {
    GameFixture f;
    ASSERT_TRUE(f.game->open("MainMenu"));
    f.frames(2);
    EXPECT_EQ(HuntingHunter::outcome(f.scene()), HuntingHunter::Outcome::NoLevel);
    HuntingHunter hunter;
    hunter.think(kFrame);  // nothing to play: no input, no crash
    f.frames(1);
    EXPECT_EQ(f.game->sceneName(), "MainMenu");
}

TEST(Hunter, HoldingFireOnTheHuntingGroundFailsTheLevelOnTime) {
    GameFixture f;
    DamageManager::KilledAnimal = 0;
    HuntingChoice{1, 0, 0}.apply();
    HuntingReport report;
    report.begin(f.game->world());
    ASSERT_TRUE(f.game->open("GamePlay_Hunting"));
    HuntingHunter::Style style;
    style.holdFire = true;
    HuntingHunter hunter(style);
    // Long frames: the level's two minutes pass in a few thousand of them.
    constexpr double kLong = 0.1;
    for (int i = 0; i < 3000 && !report.finished(); ++i) {
        hunter.think(kLong);
        f.game->world().runFrame(kLong);
        report.afterFrame(f.game->world(), kLong);
    }
    ASSERT_TRUE(report.finished()) << "the clock never ran out";
    EXPECT_FALSE(report.won());
    EXPECT_EQ(hunter.shotsFired(), 0);
    const std::string json = report.json();
    EXPECT_NE(json.find("\"result\":\"failed\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"objective\":\"Find Animals In the Forest with help of Map & Hunt The 3 Deer With In 120 "
                        "Seconds\""),
              std::string::npos)
        << "the objective as the panel showed it: " << json;
    EXPECT_NE(json.find("\"kill_target\":3,\"time_limit\":120,\"kills\":0,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"unlocked_before\":0,\"unlocked_after\":0,"), std::string::npos) << json;
    EXPECT_GE(report.gameSeconds(), 120.0) << "it failed on its clock, not before";
    EXPECT_LT(report.gameSeconds(), 121.0);
}

TEST(Hunter, WinsTheFirstLevelOfEachGroundAsAPlayerMay) {
    // Forest level 0 (three deer), Snow 15 (deer and moose in pairs), Desert 40 (three kinds).
    for (const HuntingChoice& level : {HuntingChoice{1, 0, 0}, HuntingChoice{2, 15, 0}, HuntingChoice{3, 40, 0}}) {
        GameFixture f;
        DamageManager::KilledAnimal = 0;
        Gun::temp = 0;
        level.apply();
        HuntingReport report;
        report.begin(f.game->world());
        ASSERT_TRUE(f.game->open("GamePlay_Hunting"));
        HuntingHunter hunter;
        Watch watch;
        playToResult(*f.game, hunter, report, watch, 40000);
        const std::string json = report.json();
        ASSERT_TRUE(report.finished()) << json;
        EXPECT_TRUE(report.won()) << json;
        EXPECT_GE(watch.firstShot, 0.3) << "no shot before the reaction time: " << json;
        EXPECT_LE(watch.fastestTurn, 90.5f) << json;
        EXPECT_NE(json.find("\"unlocked_before\":0,\"unlocked_after\":1,"), std::string::npos)
            << "a locked level is played all the same; a win at or past the highest open level opens one more: "
            << json;
    }
}
