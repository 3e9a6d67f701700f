/*
 * Forwards each static read or write to the current world's clock, looked up anew on every call.
 */
#include "platform/core/Time.h"

#include "platform/core/World.h"

namespace ws {
namespace {
Clock& clock() {
    static Clock fallback;  // no world: a still clock, so reads never crash
    World* w = World::current();
    return w ? w->clock() : fallback;
}
}  // namespace

float Time::deltaTime() {
    return clock().deltaTime;
}
float Time::unscaledDeltaTime() {
    return clock().unscaledDeltaTime;
}
double Time::time() {
    return clock().time;
}
double Time::unscaledTime() {
    return clock().realTime;
}
int64_t Time::frameCount() {
    return clock().frameCount;
}
float Time::fixedDeltaTime() {
    return clock().fixedDeltaTime;
}
// Zero or a negative step is ignored and the previous one stays, so a physics step keeps a
// positive length.
void Time::setFixedDeltaTime(float s) {
    if (s > 0.f) clock().fixedDeltaTime = s;
}
float Time::timeScale() {
    return clock().timeScale;
}
// Negative scales become 0, which pauses game time instead of running it backwards.
void Time::setTimeScale(float s) {
    clock().timeScale = s < 0.f ? 0.f : s;
}
int Time::targetFrameRate() {
    return clock().targetFrameRate;
}
void Time::setTargetFrameRate(int fps) {
    clock().targetFrameRate = fps;
}
bool Time::vsync() {
    return clock().vsync;
}
void Time::setVsync(bool on) {
    clock().vsync = on;
}

}  // namespace ws
