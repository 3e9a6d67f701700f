// The game's set-up hands its content to the engine's services: the synthesised sounds to
// the audio service, the game's own button names to the input service.
#include <gtest/gtest.h>

#include "content/sounds/SoundSynth.h"
#include "platform/audio/scene/AudioSystem.h"
#include "platform/input/scene/Input.h"
#include "platform/input/scene/InputSystem.h"
#include "support/GameFixture.h"

// No frame is run first: every clip the synthesiser names must be in the library as soon as the
// fixture has its game.
TEST(GameSetup, TheAudioServiceHasEverySynthesisedSound) {
    GameFixture f;
    ws::AudioSystem* audio = f.game->world().system<ws::AudioSystem>();
    ASSERT_NE(audio, nullptr);
    for (const std::string& name : SoundSynth::clipNames()) EXPECT_TRUE(audio->library().contains(name)) << name;
}

// Each case pushes a raw key or mouse button into the input state, steps one frame and reads the
// outcome through the button's name, so the mapping between the two is what is tested.
TEST(GameSetup, TheGamesButtonsAnswerTheirDesktopKeysAndMouseButtons) {
    GameFixture f;
    ASSERT_TRUE(f.game->open("TestMeadow"));  // no widgets to take the mouse
    f.frames(2);
    ws::InputState& in = f.game->world().system<ws::InputSystem>()->state();
    struct Case {
        const char* button;
        const char* key;  ///< nullptr: the mouse button
        int mouse;
    } cases[] = {
        {"Sprint", "left shift", -1}, {"Crouch", "c", -1},      {"Crouch", "left ctrl", -1}, {"kick", "f", -1},
        {"kick", nullptr, 0},         {"GroundPunch", "g", -1}, {"GroundPunch", nullptr, 1}, {"Fire", "f", -1},
        {"Fire", nullptr, 0},         {"Up", "e", -1},          {"Down", "q", -1},
    };
    // The cases share one game, so each must release what it pressed. Fire and kick both answer to
    // f and to mouse button 0, and an input left down would carry over into the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " by " + (c.key ? c.key : "mouse " + std::to_string(c.mouse)));
        if (c.key)
            in.pushKeyDown(c.key);
        else
            in.pushMouseButtonDown(c.mouse);
        f.frames(1);
        // After one frame the press shows both as an edge (buttonDown) and as a hold (button);
        // after the release the edge is buttonUp and the hold is gone.
        EXPECT_TRUE(ws::Input::buttonDown(c.button));
        EXPECT_TRUE(ws::Input::button(c.button));
        if (c.key)
            in.pushKeyUp(c.key);
        else
            in.pushMouseButtonUp(c.mouse);
        f.frames(1);
        EXPECT_TRUE(ws::Input::buttonUp(c.button));
        EXPECT_FALSE(ws::Input::button(c.button));
    }
    EXPECT_FALSE(ws::Log::contains("no button called"));
}
