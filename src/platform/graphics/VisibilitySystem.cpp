#include "platform/graphics/VisibilitySystem.h"

#include <cstring>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"

namespace ws {
namespace {

/// How many parts ahead of the one being tested their memory is asked for.
constexpr size_t kAhead = 8;

void prefetch(const void* p) {
    __builtin_prefetch(p);
}
/// The transform's version and world pose, which a part's test reads first.
void prefetchTransform(const Transform* t) {
    if (t == nullptr) return;  // never placed yet
    __builtin_prefetch(t);
    __builtin_prefetch(reinterpret_cast<const char*>(t) + 64);
}

}  // namespace

bool VisibilitySystem::sameAsLastPass(const Scene& scene, const std::vector<View>& views) const {
    if (!lastValid_ || last_.scene != &scene || last_.moves != Transform::changeCount() ||
        last_.presence != Component::presenceChanges() || last_.shapes != MeshRenderer::shapeChanges() ||
        last_.views.size() != views.size())
        return false;
    for (size_t i = 0; i < views.size(); ++i)
        if (views[i].mask != last_.views[i].mask ||
            std::memcmp(&views[i].frustum, &last_.views[i].frustum, sizeof(Frustum)) != 0)
            return false;
    return true;
}

void VisibilitySystem::present(World& world) {
    Scene* scene = world.scene();
    if (scene == nullptr) {
        visible_ = 0;
        lastValid_ = false;
        return;
    }
    std::vector<View>& views = views_;
    views.clear();
    for (Camera* c : scene->registry().all<Camera>())
        if (c->isActiveAndEnabled()) views.push_back({c->frustum(), c->cullingMask});
    // Nothing moved, no renderer or camera came, went, was switched or reshaped, and the
    // views are the same: every answer (and the count) is last frame's, and nothing
    // changed to tell anyone about. A herd standing switched off out of sight costs
    // this check instead of a walk over every part of every animal.
    if (sameAsLastPass(*scene, views)) return;
    visible_ = 0;
    // Every renderer of the scene, shown or not: one that went out of sight must say so.
    // The parts of one model are listed one after another (a copied template lists its
    // renderers together); their joint box is tried first, and only a model whose box
    // some view meets has its parts tried one by one. A part lies inside the joint box,
    // so a view the box misses misses the part too: the answers are the ones a part by
    // part test gives.
    parts_.clear();
    for (MeshRenderer* r : scene->registry().all<MeshRenderer>()) parts_.push_back({r, false});
    // A herd's parts lie all over memory, and each is read once a pass: the reads ahead
    // are asked for early (the renderer, then what it points at once it has come), so
    // the walk does not wait on each part in turn.
    const size_t n = parts_.size();
    if (!views.empty())
        for (size_t i = 0; i < n; ++i) {
            if (i + 2 * kAhead < n) prefetch(parts_[i + 2 * kAhead].renderer);
            if (i + kAhead < n) prefetch(parts_[i + kAhead].renderer->gameObjectPtr());
            parts_[i].active = parts_[i].renderer->isActiveAndEnabled();
        }
    std::vector<Ref<MeshRenderer>> changed;
    for (size_t first = 0; first < n;) {
        const Transform* root = nullptr;
        Bounds joint;
        size_t end = first;
        int active = 0;
        for (; end < n; ++end) {
            if (end + 2 * kAhead < n) prefetch(parts_[end + 2 * kAhead].renderer);
            if (end + kAhead < n) prefetchTransform(parts_[end + kAhead].renderer->world_.transform);
            const Part& p = parts_[end];
            if (!p.active) continue;  // unseen whatever model it belongs to
            const Transform& partRoot = p.renderer->rootTransform();
            if (root != nullptr && &partRoot != root) break;
            root = &partRoot;
            joint.add(p.renderer->worldBounds());
            ++active;
        }
        bool anySeen = active == 1;  // a model of one part: its own test is the joint one
        for (size_t k = 0; k < views.size() && !anySeen; ++k) anySeen = views[k].frustum.intersectsBox(joint);
        for (size_t i = first; i < end; ++i) {
            MeshRenderer* r = parts_[i].renderer;
            bool seen = false;
            if (anySeen && parts_[i].active) {
                const Bounds& b = r->worldBounds();
                const uint32_t bit = 1u << r->gameObject().layer();
                for (const View& v : views)
                    if ((v.mask & bit) && v.frustum.intersectsBox(b)) {
                        seen = true;
                        break;
                    }
            }
            if (seen) ++visible_;
            if (seen != r->visible_) {
                r->visible_ = seen;
                changed.push_back(Ref<MeshRenderer>(r));
            }
        }
        first = end;
    }
    // What the answers rest on, read before the notices: a handler that moves, switches
    // or adds something changes the counts past these, so the next frame looks again.
    last_.scene = scene;
    last_.moves = Transform::changeCount();
    last_.presence = Component::presenceChanges();
    last_.shapes = MeshRenderer::shapeChanges();
    last_.views = views;
    lastValid_ = true;
    // Notices after the pass: a handler may add or remove renderers.
    for (const Ref<MeshRenderer>& ref : changed) {
        MeshRenderer* r = ref.get();
        if (r == nullptr) continue;
        const bool seen = r->visible_;
        GameObject& o = r->gameObject();
        for (size_t i = 0; i < o.components().size(); ++i) {
            Component& c = *o.components()[i];
            if (!c.isActiveAndEnabled()) continue;
            if (seen)
                c.onBecameVisible();
            else
                c.onBecameInvisible();
        }
    }
}

}  // namespace ws
