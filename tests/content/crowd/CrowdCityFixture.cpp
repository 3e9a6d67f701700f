#include "CrowdCityFixture.h"

#include <chrono>
#include <glm/geometric.hpp>
#include <memory>

#include "content/CityCrowd.h"
#include "content/CityProps.h"
#include "platform/anim/scene/AnimationSystem.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/VisibilitySystem.h"
#include "platform/nav/scene/NavSystem.h"
#include "platform/physics/scene/Collider.h"
#include "platform/physics/scene/PhysicsSystem.h"
#include "platform/physics/scene/Rigidbody.h"

namespace crowd_test {

// Ties each operation's name to its method, so a call made by name ends up in the `played` counts.
WS_DEFINE_OPERATIONS(AudioScript, t.add("PlayHelp", &AudioScript::PlayHelp);
                     t.add("PlayFemaleSound", &AudioScript::PlayFemaleSound);)

CrowdCity::CrowdCity(int count) : HeadlessWorld(false) {
    world.addSystem(std::make_unique<ws::PhysicsSystem>());
    world.addSystem(std::make_unique<ws::NavSystem>());
    world.addSystem(std::make_unique<ws::AnimationSystem>());
    world.addSystem(std::make_unique<ws::VisibilitySystem>());
    auto s = world.makeScene("Crowd City", 0);
    city::makeCity(*s);
    // As in the rampage scene, every building and prop is a body of its own (the rampage
    // moves them): the baker leaves them out, the walkways' copies stand for them.
    for (const char* group : {"City/City Buildings", "City/City Props"})
        for (ws::Transform* t : s->find("City")->transform().find(std::string(group).substr(5))->children())
            if (t->gameObject().getComponent<ws::Collider>() != nullptr)
                t->gameObject().addComponent<ws::Rigidbody>().isKinematic = true;
    city::addCivilians(*s, count);
    animal = &s->createObject("Animal");
    animal->setTag("Player");
    animal->transform().setPosition({0.f, 0.f, 300.f});  // far outside the city
    audio = &s->createObject("Sounds").addComponent<AudioScript>();
    ws::GameObject& eye = s->createObject("Main Camera");
    eye.setTag("MainCamera");
    eye.transform().setPosition({-25.f, 8.f, -60.f});
    eye.transform().setEulerAngles({12.f, 0.f, 0.f});
    eye.addComponent<ws::Camera>().farClip = 400.f;
    // The clock starts after the city is built, so openSeconds leaves out the time spent creating
    // objects.
    const auto t0 = std::chrono::steady_clock::now();
    // Ownership moves to the world here, so `s` must not be used below; the scene is fetched back
    // from the world instead.
    world.openScene(std::move(s));
    openSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    scene = world.scene();
    people = scene->findAll<NavMeshMovement>();
}

// Height is dropped: (0, 5, 0) and (3, 0, 4) are 5 apart.
float flat(const ws::Vec3& a, const ws::Vec3& b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

}  // namespace crowd_test
