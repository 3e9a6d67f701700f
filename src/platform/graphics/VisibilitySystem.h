#pragma once
#include <cstdint>
#include <vector>

#include "platform/base/Frustum.h"
#include "platform/core/System.h"

namespace ws {

class MeshRenderer;
class Scene;

/// After each frame's hooks, marks every mesh renderer visible when its bounds meet the
/// view of any enabled camera that draws its layer, headless or not. A renderer that
/// stops (or starts) being seen notifies the components on its object.
///
/// Seen means inside the camera's frustum (Camera::frustum, the camera model the renderer
/// culls with) and nothing more: the renderer's further culling by fog and detail
/// distance is a drawing saving of its own and does not count here.
class VisibilitySystem : public System {
  public:
    SystemSlot slot() const override { return SystemSlot::Visibility; }
    void present(World& world) override;
    /// Renderers visible after the last frame (for tests and statistics).
    int visibleCount() const { return visible_; }

  private:
    struct Part {
        MeshRenderer* renderer;
        bool active;  // there is a view, and it is enabled on an active object
    };
    struct View {
        Frustum frustum;
        uint32_t mask;
    };
    /// What the last pass depended on: while none of it changed, its answers stand.
    struct Inputs {
        const Scene* scene = nullptr;
        uint64_t moves = 0, presence = 0, shapes = 0;
        std::vector<View> views;
    };
    bool sameAsLastPass(const Scene& scene, const std::vector<View>& views) const;

    int visible_ = 0;
    std::vector<Part> parts_;  // kept between frames for its memory
    std::vector<View> views_;  // likewise
    Inputs last_;
    bool lastValid_ = false;
};

}  // namespace ws
