#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/nav/NavBakeSettings.h"
#include "platform/nav/NavCrowd.h"

namespace ws {

class NavBakeCache;
class NavMesh;
class NavMeshAgent;
class Scene;

/// Runs navigation for the open scene. When a scene that has navigation agents opens
/// (or the first agent appears later), it bakes the walkable surface from the scene's
/// static colliders (box, sphere and capsule colliders as solid obstacles, terrain
/// heightfields and mesh colliders as ground) through the bake cache, so opening the
/// same scene again does not bake again. Agents that woke before the mesh existed join
/// then. In the animation phase of each frame it advances the crowd by the frame's game
/// time and moves each agent's object onto the physics ground under it.
class NavSystem : public System {
  public:
    /// `cache` null: the process-wide cache (sharedCache()).
    explicit NavSystem(NavBakeSettings bake = {}, std::shared_ptr<NavBakeCache> cache = nullptr,
                       NavCrowdSettings crowd = {});
    ~NavSystem() override;

    /// The navigation system of the current world, or nullptr.
    static NavSystem* get();
    /// A memory cache shared by every NavSystem of this process.
    static std::shared_ptr<NavBakeCache> sharedCache();

    SystemSlot slot() const override { return SystemSlot::Navigation; }
    void sceneOpened(World& world, Scene& scene) override;
    void sceneClosing(World& world, Scene& scene) override;
    void animate(World& world, float dt) override;

    /// The open scene's mesh and crowd (null before the bake, or when nothing is walkable).
    NavMesh* mesh() const { return mesh_.get(); }
    NavCrowd* crowd() const { return crowd_.get(); }
    /// Changes with every scene, so agents can tell a membership of a closed scene.
    uint32_t epoch() const { return epoch_; }
    const NavBakeCache& cache() const { return *cache_; }
    /// Agents in the crowd (enabled or not).
    int agentCount() const { return crowd_ ? crowd_->count() : 0; }

    // --- used by NavMeshAgent -----------------------------------------------------------
    /// Puts the agent into the crowd (baking first if the scene has no mesh yet), or
    /// re-enables it; without a mesh it waits for one.
    void join(NavMeshAgent& agent);
    void disable(NavMeshAgent& agent);
    void leave(NavMeshAgent& agent);
    /// The agent's object onto the agent now (after a warp).
    void place(NavMeshAgent& agent);

  private:
    void bake(Scene& scene);
    void addToCrowd(NavMeshAgent& agent);

    NavBakeSettings bakeSettings_;
    NavCrowdSettings crowdSettings_;
    std::shared_ptr<NavBakeCache> cache_;
    std::shared_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;
    uint32_t epoch_ = 1;
    bool baked_ = false;  // tried for the open scene
    std::vector<Ref<NavMeshAgent>> waiting_;
    std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace ws
