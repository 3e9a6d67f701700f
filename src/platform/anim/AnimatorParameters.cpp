// The parameter side of Animator: values by name or id, type checks, the damped float set.
#include "platform/anim/AnimMath.h"
#include "platform/anim/Animator.h"
#include "platform/base/LogSink.h"

namespace ws {

// Logs a parameter name once per animator, which keeps a mistake repeated every frame from
// flooding the log. The key is the name alone, so a second, different problem with the same name
// stays silent. Getters are const and report too, so reported_ has to be changeable from const
// methods.
void Animator::report(std::string_view name, const char* problem) const {
    for (const std::string& r : reported_)
        if (r == name) return;
    reported_.emplace_back(name);
    log("Animator '", controller_ ? controller_->name() : std::string(), "': parameter '", name, "' ", problem);
}

int Animator::parameterId(std::string_view name) const {
    return controller_ ? controller_->parameterId(name) : -1;
}

// Gate for access by id. The range is tested against values_, not the controller's parameter
// count, because values_ is what callers index next. An id out of range, including the -1 from a
// failed name lookup, is rejected silently; only a type mismatch is reported.
bool Animator::checkType(int id, AnimatorParameterType type) const {
    if (!controller_ || id < 0 || static_cast<size_t>(id) >= values_.size()) return false;
    const AnimatorParameterType actual = controller_->parameter(id).type;
    if (actual == type) return true;
    report(controller_->parameter(id).name, "is used as another type");
    return false;
}

int Animator::checkedId(std::string_view name, AnimatorParameterType type) const {
    const int id = parameterId(name);
    if (id < 0) {
        report(name, "does not exist");
        return -1;
    }
    // A non-negative id implies that controller_ is set. setBool() by name also comes through
    // here, but its id overload checks for Bool again and so still refuses a trigger.
    if (type == AnimatorParameterType::Bool && controller_->parameter(id).type == AnimatorParameterType::Trigger)
        return id;  // reading a trigger as a flag is allowed
    return checkType(id, type) ? id : -1;
}

// The name overloads resolve to an id and forward it. A bad name becomes -1, which turns setters
// into no-ops and makes getters return 0 or false.
void Animator::setFloat(std::string_view name, float v) {
    setFloat(checkedId(name, AnimatorParameterType::Float), v);
}
void Animator::setFloat(std::string_view name, float v, float damp, float dt) {
    setFloat(checkedId(name, AnimatorParameterType::Float), v, damp, dt);
}
float Animator::getFloat(std::string_view name) const {
    return getFloat(checkedId(name, AnimatorParameterType::Float));
}
void Animator::setInteger(std::string_view name, int v) {
    setInteger(checkedId(name, AnimatorParameterType::Int), v);
}
int Animator::getInteger(std::string_view name) const {
    return getInteger(checkedId(name, AnimatorParameterType::Int));
}
void Animator::setBool(std::string_view name, bool v) {
    setBool(checkedId(name, AnimatorParameterType::Bool), v);
}
bool Animator::getBool(std::string_view name) const {
    return getBool(checkedId(name, AnimatorParameterType::Bool));
}
void Animator::setTrigger(std::string_view name) {
    setTrigger(checkedId(name, AnimatorParameterType::Trigger));
}
void Animator::resetTrigger(std::string_view name) {
    resetTrigger(checkedId(name, AnimatorParameterType::Trigger));
}

void Animator::setFloat(int id, float v) {
    if (!checkType(id, AnimatorParameterType::Float)) return;
    values_[static_cast<size_t>(id)].f = v;
    // Drops speed left over from damped sets, so the next damped set starts from zero velocity.
    values_[static_cast<size_t>(id)].velocity = 0.f;
}

void Animator::setFloat(int id, float v, float damp, float dt) {
    if (!checkType(id, AnimatorParameterType::Float)) return;
    Value& value = values_[static_cast<size_t>(id)];
    // The stored velocity carries over from one call to the next, so this is meant to be called
    // repeatedly with the elapsed dt until the value settles.
    value.f = anim::smoothDamp(value.f, v, value.velocity, damp, dt);
}

float Animator::getFloat(int id) const {
    return checkType(id, AnimatorParameterType::Float) ? values_[static_cast<size_t>(id)].f : 0.f;
}

void Animator::setInteger(int id, int v) {
    if (checkType(id, AnimatorParameterType::Int)) values_[static_cast<size_t>(id)].i = v;
}

int Animator::getInteger(int id) const {
    return checkType(id, AnimatorParameterType::Int) ? values_[static_cast<size_t>(id)].i : 0;
}

void Animator::setBool(int id, bool v) {
    if (checkType(id, AnimatorParameterType::Bool)) values_[static_cast<size_t>(id)].b = v;
}

bool Animator::getBool(int id) const {
    // Repeats the range test because controller_->parameter(id) indexes without one, and here it
    // runs before checkType(). Reading a trigger does not clear it.
    if (!controller_ || id < 0 || static_cast<size_t>(id) >= values_.size()) return false;
    if (controller_->parameter(id).type != AnimatorParameterType::Trigger &&
        !checkType(id, AnimatorParameterType::Bool))
        return false;
    return values_[static_cast<size_t>(id)].b;
}

// Setting a trigger that is already set changes nothing: it is a flag, not a count.
void Animator::setTrigger(int id) {
    if (checkType(id, AnimatorParameterType::Trigger)) values_[static_cast<size_t>(id)].b = true;
}

void Animator::resetTrigger(int id) {
    if (checkType(id, AnimatorParameterType::Trigger)) values_[static_cast<size_t>(id)].b = false;
}

}  // namespace ws
