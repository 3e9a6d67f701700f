/*
 * Drives a raw Detour crowd on a shared NavMesh: agents are snapped onto the mesh when added,
 * targets are resolved to a polygon through the mesh's own query and filter, and update advances
 * the simulation. Without a mesh the crowd stays null, and each method then returns a failure
 * value or does nothing.
 */
#include "baseline/NavCrowdBaseline.h"

#include "platform/nav/NavMesh.h"
#include "platform/nav/detail/CrowdSetup.h"
#include "platform/nav/detail/NavMeshImpl.h"

namespace ws {

struct NavCrowdBaseline::Impl {
    // Keeps the mesh alive as long as the crowd built on its nav data: the destructor body frees
    // the crowd before this member is released.
    std::shared_ptr<NavMesh> mesh;
    dtCrowd* crowd = nullptr;
    ~Impl() { dtFreeCrowd(crowd); }
};

NavCrowdBaseline::NavCrowdBaseline(std::shared_ptr<NavMesh> mesh, int capacity, float maxAgentRadius)
    : impl_(std::make_unique<Impl>()) {
    impl_->mesh = std::move(mesh);
    if (impl_->mesh) impl_->crowd = navdetail::makeCrowd(impl_->mesh->impl().nav, capacity, maxAgentRadius);
}

NavCrowdBaseline::~NavCrowdBaseline() = default;

int NavCrowdBaseline::add(const glm::vec3& position, const NavAgentParams& params) {
    if (!impl_->crowd) return -1;
    const auto snapped = impl_->mesh->nearestPoint(position);
    if (!snapped) return -1;
    const dtCrowdAgentParams p = navdetail::toDetour(params);
    return impl_->crowd->addAgent(&snapped->x, &p);
}

bool NavCrowdBaseline::setDestination(int agent, const glm::vec3& target) {
    if (!impl_->crowd) return false;
    NavMesh::Impl& mesh = impl_->mesh->impl();
    const float ext[3] = {2.0f, 4.0f, 2.0f};
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can report success with a zero ref when no polygon lies in the box, so both are
    // checked. The box reaches 2 units to each side and 4 up and down.
    if (dtStatusFailed(mesh.query->findNearestPoly(&target.x, ext, &mesh.filter, &ref, nearest)) || !ref) return false;
    return impl_->crowd->requestMoveTarget(agent, ref, nearest);
}

void NavCrowdBaseline::stop(int agent) {
    if (impl_->crowd) impl_->crowd->resetMoveTarget(agent);
}

void NavCrowdBaseline::setParams(int agent, const NavAgentParams& params) {
    if (!impl_->crowd) return;
    const dtCrowdAgentParams p = navdetail::toDetour(params);
    impl_->crowd->updateAgentParameters(agent, &p);
}

glm::vec3 NavCrowdBaseline::position(int agent) const {
    const dtCrowdAgent* ag = impl_->crowd ? impl_->crowd->getAgent(agent) : nullptr;
    return ag ? glm::vec3(ag->npos[0], ag->npos[1], ag->npos[2]) : glm::vec3(0.0f);
}

void NavCrowdBaseline::update(float dt) {
    if (impl_->crowd) impl_->crowd->update(dt, nullptr);
}

}  // namespace ws
