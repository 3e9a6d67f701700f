// The way into the rampage street and out of it, by presses only: from the main menu through
// the rampage list and the animal choice into the street, the brawler at its start point
// with the camera behind it; the pause; and the failure dialog after the animal's death.
#include <gtest/gtest.h>

#include "creatures/DamageManagerPlayer.h"
#include "platform/core/Time.h"
#include "rampage/GameDialogs.h"
#include "rampage/MyThirdPersonCharacter.h"
#include "rampage/MyThirdPersonUserControl.h"
#include "rampage/SmoothFollow.h"
#include "rampage/ob.h"
#include "rampage/street/StreetFixture.h"

namespace {

TEST(StreetFlow, FromTheMainMenuByPressesIntoTheStreetWithTheBrawlerAtItsStartPoint) {
    Street s{Street::FromTheMenu{}};
    // Rampage opens after twelve Forest wins.
    s.game->settings().set(keys::Unlocked, 12);
    ASSERT_TRUE(s.game->openFirst("MainMenu"));
    s.frames(3);
    ASSERT_TRUE(s.hands.press("PLAY"));
    s.frames(3);
    ASSERT_EQ(s.scene().name(), "ModeSelection");
    ASSERT_TRUE(s.hands.press("Rampage"));
    s.seconds(2.f);  // its story is typed before the way on shows
    ASSERT_TRUE(s.hands.press("Launch"));
    s.frames(15);
    ASSERT_TRUE(s.hands.press("Level 1"));
    s.frames(15);
    ASSERT_TRUE(s.hands.press("Launch"));
    s.frames(3);
    ASSERT_EQ(s.scene().name(), "AnimalSelection");
    EXPECT_EQ(s.game->scenes().activeIndex(), 3);
    EXPECT_EQ(GlobalScripts::CurrLevelIndex, 0);

    // The stand-in shows animal 0 turning on its stand, with its name.
    HorseSelection& shop = s.the<HorseSelection>();
    ASSERT_EQ(shop.GOList.size(), 1u);
    ws::GameObject& model = *shop.GOList[0];
    EXPECT_TRUE(model.activeInHierarchy());
    const float yaw = model.transform().eulerAngles().y;
    s.seconds(1.f);
    EXPECT_GT(std::fabs(ws::deltaAngle(yaw, model.transform().eulerAngles().y)), 5.f) << "it turns";
    EXPECT_EQ(HorseSelection::playerSelectionIndex, 0);

    ASSERT_TRUE(s.hands.press("Play"));
    s.frames(2);
    EXPECT_TRUE(s.at("Canvas/Loading").activeInHierarchy());
    s.seconds(3.f);
    EXPECT_EQ(s.scene().name(), "AnimalSelection") << "the bar takes 7 s to fill";
    s.seconds(4.5f);
    ASSERT_EQ(s.scene().name(), "GamePlay_Rampage");
    s.frames(10);

    ws::GameObject& brute = s.animal(0);
    EXPECT_TRUE(brute.activeInHierarchy());
    for (int k = 1; k < 5; ++k) EXPECT_FALSE(s.animal(k).activeInHierarchy()) << k;
    const ws::Vec3 spawn = s.object("Mission Start 0").transform().position();
    const ws::Vec3 at = brute.transform().position();
    EXPECT_LT(std::hypot(at.x - spawn.x, at.z - spawn.z), 0.1f);
    EXPECT_NEAR(at.y, spawn.y, 0.3f) << "standing on the road";
    // The camera behind it, above, looking its way.
    const ws::Transform& eye = s.the<ob>().transform();
    const ws::Vec3 back = eye.position() - at;
    EXPECT_LT(glm::dot(back, brute.transform().forward()), -5.f);
    EXPECT_GT(back.y, 3.f);
    EXPECT_GT(glm::dot(eye.forward(), brute.transform().forward()), 0.8f);
}

TEST(StreetFlow, ThePauseStopsTheStreetAndResumeOrHomeLeaveIt) {
    Street s;
    ASSERT_TRUE(s.hands.press("PauseButton"));
    EXPECT_TRUE(s.at("HUD/PausePanel").activeInHierarchy());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    EXPECT_FALSE(s.at("HUD/Controls").activeInHierarchy()) << "the thumb controls go with the pause";
    ASSERT_TRUE(s.hands.press("RESUME"));
    EXPECT_FALSE(s.at("HUD/PausePanel").activeInHierarchy());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    EXPECT_TRUE(s.at("HUD/Controls").activeInHierarchy());

    ASSERT_TRUE(s.hands.press("PauseButton"));
    ASSERT_TRUE(s.hands.press("HOME"));
    s.frames(2);
    EXPECT_EQ(s.scene().name(), "ModeSelection");
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
}

TEST(StreetFlow, TheAnimalsDeathOpensTheFailureDialogFiveSecondsLaterOnceAndRestartPlaysAgain) {
    Street s;
    ws::GameObject& brute = s.animal(0);
    // A blow that takes every point: the animal dies.
    brute.getComponent<DamageManagerPlayer>()->ApplyDamage(1000);
    s.frames(2);
    EXPECT_EQ(brute.getComponent<MyThirdPersonCharacter>(), nullptr) << "its controls are gone";
    s.seconds(4.5f);
    EXPECT_FALSE(s.at("HUD/FailedPanel").activeInHierarchy()) << "not before 5 s";
    s.seconds(0.7f);
    ASSERT_TRUE(s.at("HUD/FailedPanel").activeInHierarchy());
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 0.f);
    EXPECT_TRUE(GameDialogs::isGameOver);
    EXPECT_FALSE(s.at("HUD/Controls").activeInHierarchy());
    EXPECT_FALSE(s.at("HUD/PauseButton").activeInHierarchy());
    // A second request changes nothing.
    GameDialogs& dialogs = s.the<GameDialogs>();
    dialogs.OnFail();
    EXPECT_TRUE(dialogs.diaCalled);

    ASSERT_TRUE(s.hands.press("RESTART"));
    s.frames(3);
    EXPECT_EQ(s.scene().name(), "GamePlay_Rampage");
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
    EXPECT_FALSE(s.at("HUD/FailedPanel").activeInHierarchy());
    EXPECT_FALSE(GameDialogs::isGameOver);
    EXPECT_TRUE(s.animal(0).activeInHierarchy());
    EXPECT_NE(s.animal(0).getComponent<MyThirdPersonCharacter>(), nullptr) << "a fresh animal";
}

TEST(StreetFlow, HomeOnTheFailureDialogGoesToTheModeChoice) {
    Street s;
    s.animal(0).getComponent<DamageManagerPlayer>()->ApplyDamage(1000);
    s.seconds(5.5f);
    ASSERT_TRUE(s.hands.press("HOME"));
    s.frames(2);
    EXPECT_EQ(s.scene().name(), "ModeSelection");
    EXPECT_FLOAT_EQ(ws::Time::timeScale(), 1.f);
}

}  // namespace

namespace {

TEST(StreetFlow, DesktopKeysPressTheShownDisplayButtons) {
    Street s;
    auto& input = *s.animal(0).getComponent<MyThirdPersonUserControl>();
    s.hands.key("x");  // the weapon out
    s.frames(2);
    EXPECT_EQ(input.armed, 1);
    EXPECT_TRUE(s.at("HUD/Controls/HolsterBtn").activeInHierarchy());
    EXPECT_FALSE(s.at("HUD/Controls/Gunbtn").activeInHierarchy());
    s.hands.key("x");  // and away
    s.frames(2);
    EXPECT_EQ(input.armed, 0);
    s.hands.key("v");
    EXPECT_FLOAT_EQ(s.the<SmoothFollow>().X, 90.f);
    // No car under the probe: the lift button is hidden, and so the key lifts nothing.
    EXPECT_FALSE(s.at("HUD/Controls/CarPickBtn").activeInHierarchy());
    s.hands.key("r");
    EXPECT_FALSE(s.animal(0).getComponent<MyThirdPersonCharacter>()->HandCollider->enabled()) << "no lift began";
}

}  // namespace
