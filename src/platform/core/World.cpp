#include "platform/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Log.h"

namespace ws {
namespace {
World* g_current = nullptr;
constexpr int kMaxStartPasses = 16;
}  // namespace

World::World() : previous_(g_current) {
    g_current = this;
}

World::~World() {
    if (scene_) {
        for (auto& s : systems_) s->sceneClosing(*this, *scene_);
        scene_->teardown();
    }
    scheduler_.clear();
    scene_.reset();
    pendingScene_.reset();
    closing_ = true;  // services going away: lookups search what is left, nothing is kept
    systemCache_.clear();
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

uint32_t World::nextSystemKey() {
    static uint32_t next = 0;
    return next++;
}

World* World::current() {
    return g_current;
}

GameObject& World::detachedHolder() {
    static GameObject holder(nullptr, "detached");
    return holder;
}

std::unique_ptr<Scene> World::makeScene(std::string name, int buildIndex) {
    return std::make_unique<Scene>(*this, std::move(name), buildIndex);
}

void World::openScene(std::unique_ptr<Scene> scene) {
    pendingScene_ = std::move(scene);
    if (!inFrame_) switchScene();
}

void World::switchScene() {
    if (!pendingScene_) return;
    if (scene_) {
        for (auto& s : systems_) s->sceneClosing(*this, *scene_);
        scene_->teardown();
        scene_.reset();
    }
    startQueue_.clear();
    removeObjects_.clear();
    removeComponents_.clear();
    physicsAccumulator_ = 0;
    scene_ = std::move(pendingScene_);
    scene_->goLive();
    for (auto& s : systems_) s->sceneOpened(*this, *scene_);
}

void World::queueStart(Component& c) {
    if (c.started_ || c.startQueued_) return;
    c.startQueued_ = true;
    startQueue_.push_back(Ref<Component>(&c));
}

void World::runStarts() {
    for (int pass = 0; pass < kMaxStartPasses && !startQueue_.empty(); ++pass) {
        std::vector<Ref<Component>> queue;
        queue.swap(startQueue_);
        for (const Ref<Component>& r : queue) {
            Component* c = r.get();
            if (c == nullptr) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->isActiveAndEnabled()) continue;
            c->started_ = true;
            c->start();
        }
    }
}

void World::oweInSteps(float step) {
    if (step == accumulatorStep_) return;
    // The debt was owed in steps of the old length. Paid in much shorter ones (slow motion
    // just began) it would run physics far ahead of game time: the up to 0.02 s left by a
    // normal frame is a hundred bullet-camera steps. One new step of it is kept.
    physicsAccumulator_ = std::min(physicsAccumulator_, double(step));
    accumulatorStep_ = step;
}

void World::physicsSteps() {
    physicsStepsLastFrame_ = 0;
    float step = clock_.fixedDeltaTime;
    if (step <= 0.f) return;
    oweInSteps(step);
    physicsAccumulator_ += clock_.frameDeltaTime;
    double ran = 0;
    int steps = 0;
    const float savedDelta = clock_.deltaTime;
    while (physicsAccumulator_ >= step && steps < kMaxPhysicsStepsPerFrame &&
           ran + step <= clock_.maximumDeltaTime + 1e-9) {
        physicsAccumulator_ -= step;
        ran += step;
        ++steps;
        clock_.fixedTime += step;
        clock_.inPhysicsStep = true;
        clock_.deltaTime = step;
        runHook<Hook::FixedUpdate>();
        for (auto& s : systems_) s->physicsStep(*this, step);
        clock_.inPhysicsStep = false;
        clock_.deltaTime = savedDelta;
        runStarts();
        // A physics-step hook may have changed the step (a shot that starts slow motion):
        // the rest of this frame is paid in the new steps, with at most one of them owed.
        if (clock_.fixedDeltaTime != step) {
            step = clock_.fixedDeltaTime;
            if (step <= 0.f) break;
            oweInSteps(step);
        }
    }
    physicsStepsLastFrame_ = steps;
    // A frame never carries more than one step of debt into the next: what the bounds
    // left over is dropped, physics falls behind rather than snowballing.
    physicsAccumulator_ = std::clamp(physicsAccumulator_, 0.0, double(std::max(step, 0.f)));
}

template <Hook H>
void World::runHook() {
    if (!scene_) return;
    // Only the components whose class overrides the hook, in creation order; ones added
    // now begin next frame, ones removed now are skipped (removing) and go at frame end.
    const std::vector<Component*>& listed = scene_->hooked_[size_t(H)];
    const size_t n = listed.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = listed[i];
        // isActiveAndEnabled, spelt out: this is the loop every frame runs per component.
        if (c == nullptr || !c->started_ || !c->enabled_ || c->removing_ || !c->object_->activeInHierarchy_) continue;
        if constexpr (H == Hook::FixedUpdate)
            c->fixedUpdate();
        else if constexpr (H == Hook::Update)
            c->update();
        else
            c->lateUpdate();
    }
}

void World::runFrame(double realSeconds) {
    inFrame_ = true;
    if (realSeconds < 0) realSeconds = 0;
    clock_.unscaledDeltaTime = float(realSeconds);
    clock_.realTime += realSeconds;
    clock_.frameDeltaTime = std::min(float(realSeconds) * clock_.timeScale, clock_.maximumDeltaTime);
    clock_.deltaTime = clock_.frameDeltaTime;
    clock_.time += clock_.frameDeltaTime;

    for (auto& s : systems_) s->beginFrame(*this);
    runStarts();
    physicsSteps();
    runStarts();

    runHook<Hook::Update>();
    scheduler_.tick({clock_.frameCount, clock_.time, clock_.realTime}, *this);
    for (auto& s : systems_) s->animate(*this, clock_.frameDeltaTime);
    runHook<Hook::LateUpdate>();
    for (auto& s : systems_) s->present(*this);
    runRemovals();
    inFrame_ = false;
    switchScene();
    ++clock_.frameCount;
}

void World::remove(GameObject& object) {
    if (object.removing_ || object.scene_ == nullptr) return;
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->removing_ = true;
        for (Transform* c : o->transform_.children()) stack.push_back(&c->gameObject());
    }
    // Always at the end of a frame (the next one, when called between frames): the caller,
    // often a hook of the object itself, goes on using it until it returns.
    removeObjects_.push_back(Ref<GameObject>(&object));
}

void World::remove(GameObject& object, double delay) {
    if (delay <= 0) return remove(object);
    scheduler_.removeLater(object, delay);
}

void World::remove(Component& component) {
    if (component.removing_) return;
    component.removing_ = true;
    ++Component::presenceChanges_;
    removeComponents_.push_back(Ref<Component>(&component));
}

void World::destroyObject(GameObject& root) {
    std::vector<GameObject*> tree{&root};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* c : tree[i]->transform_.children()) tree.push_back(&c->gameObject());
    Scene* scene = root.scene_;
    const bool live = scene != nullptr && scene->live();
    if (live) {
        for (GameObject* o : tree)
            for (auto& c : o->components_)
                if (c->awoken_ && c->enabled_ && o->activeInHierarchy_) c->onDisable();
        for (GameObject* o : tree)
            for (auto& c : o->components_)
                if (c->awoken_) c->onDestroy();
    }
    root.transform_.setParent(nullptr, false);
    if (scene == nullptr) return;
    std::unordered_set<const GameObject*> deadObjects(tree.begin(), tree.end());
    for (GameObject* o : tree)
        for (auto& c : o->components_) scene->unlist(*c);
    scene->dirty_ = true;
    auto& objs = scene->objects_;
    objs.erase(std::remove_if(objs.begin(), objs.end(),
                              [&](const std::unique_ptr<GameObject>& o) { return deadObjects.count(o.get()) > 0; }),
               objs.end());
}

void World::runRemovals() {
    // Removal hooks may remove more: loop until nothing is left.
    for (int pass = 0; pass < 64 && (!removeObjects_.empty() || !removeComponents_.empty()); ++pass) {
        std::vector<Ref<Component>> comps;
        comps.swap(removeComponents_);
        for (const Ref<Component>& r : comps) {
            Component* c = r.get();
            if (c == nullptr || c->object_ == nullptr) continue;
            GameObject& o = *c->object_;
            Scene* scene = o.scene_;
            if (scene && scene->live() && c->awoken_) {
                if (c->enabled_ && o.activeInHierarchy_) c->onDisable();
                c->onDestroy();
            }
            if (scene) scene->unlist(*c);
            auto& list = o.components_;
            list.erase(std::remove_if(list.begin(), list.end(),
                                      [c](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<Ref<GameObject>> objs;
        objs.swap(removeObjects_);
        for (const Ref<GameObject>& r : objs)
            if (GameObject* o = r.get()) destroyObject(*o);
    }
    if (scene_) scene_->compact();
}

}  // namespace ws
