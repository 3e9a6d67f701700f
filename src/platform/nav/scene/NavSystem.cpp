/*
 * Owns the open scene's navigation mesh and crowd, and moves the agents' objects along with the
 * simulation. The mesh is baked when a scene opens with agents, or later when the first one joins;
 * agents that find no crowd wait in a list that sceneOpened works through. Closing the scene
 * raises the epoch, which makes memberships of the old crowd invalid. In between, animate advances
 * the crowd and then copies positions and rotations to the objects.
 */
#include "platform/nav/scene/NavSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/nav/NavBakeCache.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/scene/NavGroundProbe.h"
#include "platform/nav/scene/NavMeshAgent.h"
#include "platform/nav/scene/NavSceneGeometry.h"
#include "platform/physics/scene/Terrain.h"

namespace ws {
namespace {

bool sceneHasAgents(const Scene& scene) {
    for (const auto& o : scene.objects())  // templates too: their copies will walk
        if (!o->removing() && o->getComponent<NavMeshAgent>() != nullptr) return true;
    return false;
}

// Heading in degrees from the forward direction laid flat: facing +z gives 0 and facing +x gives
// 90.
float yawOf(const Quat& q) {
    const Vec3 f = q * kForward;
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace

// Without a cache of its own, the system uses the one shared across the process.
NavSystem::NavSystem(NavBakeSettings bake, std::shared_ptr<NavBakeCache> cache, NavCrowdSettings crowd)
    : bakeSettings_(bake), crowdSettings_(crowd), cache_(cache ? std::move(cache) : sharedCache()) {}

NavSystem::~NavSystem() = default;

NavSystem* NavSystem::get() {
    World* w = World::current();
    return w ? w->system<NavSystem>() : nullptr;
}

std::shared_ptr<NavBakeCache> NavSystem::sharedCache() {
    static std::shared_ptr<NavBakeCache> cache = std::make_shared<NavBakeCache>();
    return cache;
}

void NavSystem::sceneOpened(World&, Scene& scene) {
    if (!waiting_.empty() || sceneHasAgents(scene)) bake(scene);
    std::vector<Ref<NavMeshAgent>> waiting;
    // join puts an agent back into waiting_ when there is still no crowd, so the loop must run
    // over a separate list.
    waiting.swap(waiting_);
    for (const Ref<NavMeshAgent>& a : waiting)
        if (NavMeshAgent* agent = a.get(); agent && agent->isActiveAndEnabled()) join(*agent);
}

void NavSystem::sceneClosing(World&, Scene&) {
    // Agents of the closing scene keep memberships of this epoch: the next epoch turns
    // their removal into a no-op instead of touching a crowd that is gone.
    ++epoch_;
    crowd_.reset();
    mesh_.reset();
    baked_ = false;
    waiting_.clear();
    agents_.clear();
}

void NavSystem::bake(Scene& scene) {
    if (baked_) return;
    // Set before the attempt, so a scene without ground or with a failed build is not baked again
    // at each join. sceneClosing clears it.
    baked_ = true;
    const NavBakeInput input = NavSceneGeometry::collect(scene);
    if (!NavSceneGeometry::walkable(input)) return;
    NavMeshBuilder builder(bakeSettings_);
    builder.setCache(cache_.get());
    mesh_ = builder.build(input);
    if (!mesh_) return;
    crowd_ = std::make_unique<NavCrowd>(mesh_, crowdSettings_);
    // Without a terrain the probe gets null and finds the ground by raycast.
    crowd_->setGroundHeight(NavGroundProbe(scene.findFirst<Terrain>()));
}

void NavSystem::join(NavMeshAgent& agent) {
    // A current membership means the agent was only disabled, so it is enabled again instead of
    // being added twice.
    if (agent.member_.epoch == epoch_ && crowd_ && crowd_->valid(agent.member_.id)) {
        crowd_->setEnabled(agent.member_.id, true);
        // Whoever hid the agent may have moved its object meanwhile (a respawn, a
        // teleport): it comes back where its object stands, not where it was hidden.
        // Off the mesh the warp fails and the agent keeps its old place.
        const Vec3 at = agent.transform().position();
        if (at != crowd_->position(agent.member_.id) && crowd_->warp(agent.member_.id, at)) {
            crowd_->setHeading(agent.member_.id, yawOf(agent.transform().rotation()));
            place(agent);
        }
        return;
    }
    World* w = World::current();
    Scene* scene = w ? w->scene() : nullptr;
    // Covers an agent enabled after its scene opened without any; bake does nothing if it already
    // ran.
    if (!crowd_ && scene && scene->live() && agent.gameObject().scene() == scene) bake(*scene);
    if (!crowd_) {
        // disable leaves the waiting list alone, so an agent switched off and on again may still
        // be in it.
        if (std::find(waiting_.begin(), waiting_.end(), Ref<NavMeshAgent>(&agent)) == waiting_.end())
            waiting_.push_back(Ref<NavMeshAgent>(&agent));
        return;
    }
    addToCrowd(agent);
}

void NavSystem::addToCrowd(NavMeshAgent& agent) {
    const Transform& t = agent.transform();
    agent.member_.id = crowd_->add(t.position(), agent.params_, yawOf(t.rotation()));
    // The id only counts together with the epoch it was issued in, so the two are set as a pair.
    agent.member_.epoch = epoch_;
    agents_.push_back(Ref<NavMeshAgent>(&agent));
    // Comes after the add because the crowd needs the new id to take a destination.
    if (agent.pendingDestination_) {
        agent.pendingDestination_ = false;
        crowd_->setDestination(agent.member_.id, agent.pendingTarget_);
    }
}

// The agent keeps its id and epoch, by which join recognises it later.
void NavSystem::disable(NavMeshAgent& agent) {
    if (agent.member_.epoch == epoch_ && crowd_) crowd_->setEnabled(agent.member_.id, false);
}

// With an older epoch the crowd that knew this id is gone, and only the membership is cleared. The
// entry in agents_ stays until its reference reads null and animate sweeps it out.
void NavSystem::leave(NavMeshAgent& agent) {
    if (agent.member_.epoch == epoch_ && crowd_) crowd_->remove(agent.member_.id);
    agent.member_.id = {};
    agent.member_.epoch = 0;
}

void NavSystem::place(NavMeshAgent& agent) {
    if (agent.member_.epoch != epoch_ || !crowd_ || !crowd_->valid(agent.member_.id)) return;
    if (agent.params_.updatePosition) agent.transform().setPosition(crowd_->position(agent.member_.id));
}

void NavSystem::animate(World&, float dt) {
    // With no time passed nothing is simulated, and the objects stay where they are.
    if (!crowd_ || dt <= 0.f) return;
    crowd_->update(dt);
    bool stale = false;
    for (const Ref<NavMeshAgent>& ref : agents_) {
        NavMeshAgent* a = ref.get();
        if (a == nullptr) {
            // Only noted here, since erasing inside the loop would invalidate its iterators.
            stale = true;
            continue;
        }
        const NavAgentId id = a->member_.id;
        if (!a->params_.updatePosition && !a->params_.updateRotation) continue;
        // A disabled agent's object belongs to whoever hid it, so it is not pulled back to the
        // crowd's position.
        if (!a->enabled() || !crowd_->enabled(id)) continue;
        Transform& t = a->transform();
        if (a->params_.updatePosition) {
            const Vec3 p = crowd_->position(id);
            // An agent at rest causes no transform write.
            if (p != t.position()) t.setPosition(p);
        }
        if (a->params_.updateRotation) t.setRotation(crowd_->rotation(id));
    }
    if (stale)
        agents_.erase(std::remove_if(agents_.begin(), agents_.end(), [](const Ref<NavMeshAgent>& r) { return !r; }),
                      agents_.end());
}

}  // namespace ws
