/*
 * Changes only the height of its object; x and z stay where other code put them.
 */
#include "creatures/animals/AlignWaypoint.h"

#include "platform/core/GameObject.h"
#include "platform/physics/scene/Terrain.h"

void AlignWaypoint::update() {
    const ws::Terrain* t = ws::Terrain::activeTerrain();
    if (t == nullptr) return;
    ws::Vec3 p = transform().position();
    p.y = t->heightAt(p.x, p.z);
    transform().setPosition(p);
}
