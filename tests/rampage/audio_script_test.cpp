/*
 * Checks the city's sound player on a live scene: which sources play and loop, how the music
 * operation switches, and that each play starts over. The last test takes the player away and
 * makes sure a struck fence still scores.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "rampage/CityFixture.h"
#include "rampage/CityProps.h"
#include "state/Globalscript.h"

namespace {

TEST(AudioScript, MusicStartsWithTheSceneAndTheMusicOperationStartsAndStopsIt) {
    CityFixture city;
    AudioScript* a = AudioScript::instance();
    ASSERT_EQ(a, city.audio) << "the one the scene created is the shared one";
    EXPECT_TRUE(CityFixture::sounding(a->bgMusicAudioSource));
    EXPECT_TRUE(a->bgMusicAudioSource->loop);
    EXPECT_TRUE(a->LoadingSoundSource->loop);
    EXPECT_FALSE(CityFixture::sounding(a->LoadingSoundSource)) << "only the music plays on its own";
    EXPECT_FLOAT_EQ(a->HousesoundSource->volume, 5.f);
    EXPECT_FLOAT_EQ(a->bgMusicAudioSource->volume, 0.2f);

    a->playMusic(-2);
    EXPECT_FALSE(CityFixture::sounding(a->bgMusicAudioSource));
    // 7 is tried while the music is silent, so this shows that it does not start it; of the three
    // values used here, only -1 does.
    a->playMusic(7);
    EXPECT_FALSE(CityFixture::sounding(a->bgMusicAudioSource));
    a->playMusic(-1);
    EXPECT_TRUE(CityFixture::sounding(a->bgMusicAudioSource));
}

TEST(AudioScript, EachPlayRestartsItsSourceAndTheWomansCallLogs) {
    CityFixture city;
    AudioScript* a = city.audio;
    EXPECT_TRUE(a->call("PlayHelp"));
    EXPECT_TRUE(CityFixture::sounding(a->HelpSource));
    // Ten frames are 0.2 s, far enough into the one-second clip for a restart to show as a smaller
    // time.
    city.frames(10);
    const double into = a->HelpSource->time();
    EXPECT_GT(into, 0.1);
    a->PlayHelp();
    EXPECT_LT(a->HelpSource->time(), into) << "from the beginning again";

    a->PlayFemaleSound();
    EXPECT_TRUE(CityFixture::sounding(a->FemalesoundSource));
    const auto& lines = ws::Log::captured();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Play"), lines.end());
}

TEST(AudioScript, WithoutASoundPlayerTheCityStillScoresAndMoves) {
    CityFixture city;
    // Both steps are needed: the fixture has already registered the player, so switching off its
    // object alone would leave the shared reference set.
    city.scene->find("Sounds")->setActive(false);
    AudioScript::Instance = {};
    city.frames(1);
    ws::GameObject& fence = city.prop("Fence", {0.f, 5.f, 0.f}, true);
    fence.addComponent<WoodFence>().score = 2.f;
    city.frames(1);
    city.striker("Player", {0.f, 5.f, 0.f});
    EXPECT_TRUE(city.until([] { return Globalscript::Score != 0.f; }, 30));
    EXPECT_FLOAT_EQ(Globalscript::Score, 2.f);
    // The fence was created kinematic, so this shows that the blow handed it over to the physics.
    EXPECT_FALSE(fence.getComponent<ws::Rigidbody>()->isKinematic);
}

}  // namespace
