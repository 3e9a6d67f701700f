#pragma once
// A headless street for civilians: flat ground with a navigation mesh, a square route of
// four points, the animal (an object tagged "Player") standing far off, and a stand-in for
// the city's sound player that counts what it is asked to play.
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "rampage/NavMeshMovement.h"
#include "support/HeadlessWorld.h"

namespace civilians_test {

/// Answers to the sound player's name and counts each operation played.
class AudioScript : public ws::Component {
    WS_COMPONENT(AudioScript)
    WS_OPERATIONS
  public:
    std::map<std::string, int> played;
    void PlayHelp() { ++played["PlayHelp"]; }
    void PlayFemaleSound() { ++played["PlayFemaleSound"]; }
};

struct CivilianFixture : HeadlessWorld {
    ws::GameObject* route = nullptr;
    ws::GameObject* animal = nullptr;
    AudioScript* audio = nullptr;
    /// Route corners, walked in this order.
    static constexpr float kCorner = 15.f;

    CivilianFixture();
    /// A civilian tagged `tag` at `at` on the route, with a limp-body template when `limp`.
    NavMeshMovement& civilian(const char* tag, const ws::Vec3& at, bool limp = false);
    ws::Vec3 point(int i) const;
    /// Frames of 0.02 s for `seconds`.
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

}  // namespace civilians_test
