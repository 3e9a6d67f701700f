/*
 * Answers height, normal and size queries from a terrain's height data, finds the active terrain
 * of a scene, and describes the heightfield shape a collider needs.
 */
#include "platform/physics/scene/Terrain.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace ws {

float Terrain::heightAt(float x, float z) const {
    return data ? data->heightAt(x, z) : transform().position().y;
}

float Terrain::sampleHeight(const Vec3& world) const {
    // With a ground height of 12 over a base at 10 this gives 2; without data both terms are the
    // transform's y, so it gives 0.
    return heightAt(world.x, world.z) - position().y;
}

Vec3 Terrain::interpolatedNormal(float u, float v) const {
    return data ? data->interpolatedNormal(u, v) : kUp;
}

Vec3 Terrain::size() const {
    return data ? data->size() : Vec3(0.f);
}

Vec3 Terrain::position() const {
    return data ? data->position() : transform().position();
}

Terrain* Terrain::activeTerrain() {
    World* w = World::current();
    return (w && w->scene()) ? firstIn(*w->scene()) : nullptr;
}

Terrain* Terrain::firstIn(const Scene& scene) {
    for (Terrain* t : scene.registry().all<Terrain>())
        if (!t->removing() && t->gameObject().activeInHierarchy()) return t;
    return nullptr;
}

ColliderDesc TerrainCollider::describe() const {
    const Terrain* t = getComponent<Terrain>();
    // Without a terrain or its data, a tiny box is returned, so the caller still gets a shape
    // description.
    if (t == nullptr || !t->data) return ColliderDesc::box(Vec3(0.01f));
    ColliderDesc d = ColliderDesc::heightfield(t->data);
    d.offset = t->data->position() - transform().position();  // the grid corner sits where the data says
    return d;
}

}  // namespace ws
