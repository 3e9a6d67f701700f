#pragma once
#include <string>

#include "platform/audio/scene/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/scene/Rigidbody.h"
#include "rampage/AudioScript.h"
#include "support/HeadlessWorld.h"

/// A headless street with physics, tweens and the city's sounds: a ground far below, the
/// scene's sound player, and helpers to stand city objects in the air and to throw tagged
/// bodies into them, so every contact is a real one of the physics service.
struct CityFixture : HeadlessWorld {
    AudioScript* audio = nullptr;

    CityFixture();

    void frames(int n) { HeadlessWorld::frames(n, 0.02); }
    /// A 1 m box object at `at` that floats (no gravity) on a body, kinematic or not,
    /// facing world +z.
    ws::GameObject& prop(const std::string& name, const ws::Vec3& at, bool kinematic);
    /// A dynamic ball tagged `tag` flying along +x at `speed` towards a prop at `target`,
    /// starting 1.5 m short of it.
    ws::GameObject& striker(const std::string& tag, const ws::Vec3& target, float speed = 6.f);
    /// Runs frames until `pred` holds (true) or `limit` frames ran (false).
    template <class F>
    bool until(F pred, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            frames(1);
        }
        return pred();
    }
    /// The sound player's source is sounding.
    static bool sounding(const ws::Ref<ws::AudioSource>& source);
    /// Live copies (not templates) whose name starts with `name`.
    int copies(const std::string& name) const;
};
