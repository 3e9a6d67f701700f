#pragma once
// The rampage city with its crowd, headless, through the real physics, navigation,
// animation and visibility: city::makeCity, its walkways and 50 civilians, a stand-in for
// the animal (an object tagged "Player" that tests move about), a camera over the streets
// and a stand-in for the city's sound player that counts what it is asked to play.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "rampage/NavMeshMovement.h"
#include "support/HeadlessWorld.h"

namespace crowd_test {

/// Answers to the sound player's name and counts each operation played.
class AudioScript : public ws::Component {
    WS_COMPONENT(AudioScript)
    WS_OPERATIONS
  public:
    std::map<std::string, int> played;
    void PlayHelp() { ++played["PlayHelp"]; }
    void PlayFemaleSound() { ++played["PlayFemaleSound"]; }
};

struct CrowdCity : HeadlessWorld {
    ws::GameObject* animal = nullptr;
    AudioScript* audio = nullptr;
    std::vector<NavMeshMovement*> people;
    /// Seconds the scene took to open (the bake, when there was one, included).
    double openSeconds = 0.0;

    explicit CrowdCity(int count = 50);
    void seconds(float s) { frames(int(s / 0.02f + 0.5f)); }
    /// Frames of 0.02 s until `done` holds or `s` seconds pass; whether it held.
    template <class F>
    bool runUntil(float s, F done) {
        for (int i = 0; i < int(s / 0.02f); ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
};

/// Distance on the ground plane.
float flat(const ws::Vec3& a, const ws::Vec3& b);

}  // namespace crowd_test
