/*
 * Resolves a component's class record, switches the component on and off, and passes its timed
 * steps to the current world's scheduler. The class index, hook bits and notice bits are cached in
 * the component; the notice bits also feed the shared listener counts, which the destructor takes
 * back. Switching calls hooks only while the object is active in a live scene.
 */
#include "platform/core/Component.h"

#include <typeinfo>

#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace ws {

Component::~Component() {
    if (listedIn_ != nullptr) listedIn_->remove(*this);
    // Only a counted component gives its notices back; one destroyed before it reached an object
    // would otherwise wrap the unsigned counts below zero.
    if (countedNotices_)
        for (unsigned n = 0; n < kNoticeCount; ++n)
            if (notices_ & (1u << n)) --listeners_[n];
}

const OpTable& Component::operations() const {
    static const OpTable empty;
    return empty;
}

uint32_t Component::resolveClass() const {
    const ComponentClass& declared = componentClass();
    const ComponentClass& real = *declared.type == typeid(*this) ? declared : ComponentClass::undeclared(typeid(*this));
    classIndex_ = real.index;
    hooks_ = real.hooks;
    notices_ = real.notices;
    // Counted once it is on an object: its object's attach and a template copy resolve it.
    if (object_ != nullptr && !countedNotices_) {
        // The flag keeps repeated calls from counting twice. A component whose index was asked for
        // before it had an object is not counted until a later call finds object_ set.
        countedNotices_ = true;
        for (unsigned n = 0; n < kNoticeCount; ++n)
            if (notices_ & (1u << n)) ++listeners_[n];
    }
    return classIndex_;
}

Transform& Component::transform() const {
    return object_->transform();
}

const std::string& Component::tag() const {
    return object_->tag();
}
bool Component::compareTag(std::string_view t) const {
    return object_->compareTag(t);
}

// The timed steps below go through here, so they need a current world.
World& Component::world() const {
    return *World::current();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_ != nullptr && object_->activeInHierarchy() && !removing_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ++presenceChanges_;
    // On a hidden object only the flag changes; GameObject::refreshActive reads it and calls the
    // hooks when the object is shown.
    if (detached_ || object_ == nullptr || !object_->activeInHierarchy()) return;
    Scene* scene = object_->scene();
    if (scene == nullptr || !scene->live()) return;
    if (enabled) {
        if (!awoken_) {
            // Set before the hook runs, so an awake() that toggles its own component does not
            // enter awake() again.
            awoken_ = true;
            awake();
        }
        onEnable();
        World::current()->queueStart(*this);
    } else if (awoken_) {
        onDisable();
    }
}

bool Component::call(std::string_view op, const OpArg& arg) {
    if (operations().invoke(*this, op, arg)) return true;
    log(className(), " has no operation \"", std::string(op), "\" taking that argument");
    return false;
}

// Returns 0 when refused. The component's own enabled flag is not asked, so a disabled component
// on an active object can still start a routine.
Scheduler::RoutineId Component::startCoroutine(Task task) {
    if (detached_ || object_ == nullptr || !object_->activeInHierarchy()) {
        log("Coroutine not started: ", className(), " on \"", object_ ? object_->name() : "?", "\" is not active");
        return 0;
    }
    return world().scheduler().start(*this, std::move(task));
}

void Component::stopCoroutine(Scheduler::RoutineId id) {
    world().scheduler().stop(id);
}
void Component::stopAllCoroutines() {
    world().scheduler().stopAll(*this);
}

void Component::invoke(const std::string& op, double delay) {
    world().scheduler().invoke(*this, op, delay);
}
void Component::invokeRepeating(const std::string& op, double delay, double rate) {
    world().scheduler().invoke(*this, op, delay, rate);
}
void Component::cancelInvoke(const std::string& op) {
    world().scheduler().cancelInvoke(*this, op);
}
void Component::cancelInvoke() {
    world().scheduler().cancelInvokes(*this);
}
bool Component::isInvoking(const std::string& op) const {
    return world().scheduler().isInvoking(*this, op);
}

}  // namespace ws
