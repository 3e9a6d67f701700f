/*
 * Compares the scene's count of tagged objects with the target each frame and spawns at most one
 * copy per interval. Objects tagged "Enemy" from any source count towards the target.
 */
#include "creatures/animals/SpawnerEnemy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/graphics/MeshRenderer.h"

void SpawnerEnemy::start() {
    if (ws::MeshRenderer* r = getComponent<ws::MeshRenderer>()) r->setEnabled(false);
}

void SpawnerEnemy::update() {
    ws::GameObject* tmpl = ObjectSpawn.get();
    ws::Scene* scene = gameObject().scene();
    if (tmpl == nullptr || scene == nullptr) return;
    const float now = float(ws::Time::time());
    // `timeSpawnTemp` starts at 0, so with the default interval nothing appears before 20 s of
    // game time.
    if (float(scene->findAllWithTag("Enemy").size()) >= ObjectCount || now < timeSpawnTemp + TimeSpawn) return;
    const float x = float(ws::Random::range(-Radiun, Radiun));
    const float z = float(ws::Random::range(-Radiun, Radiun));
    ws::GameObject& copy =
        scene->instantiate(*tmpl, transform().position() + ws::Vec3(x, 20.f, z), ws::Quat(1, 0, 0, 0));
    const float size = float(ws::Random::range(5, 20));
    copy.transform().setLocalScale(ws::Vec3(size));
    timeSpawnTemp = now;
}
