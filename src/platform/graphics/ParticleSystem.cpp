/*
 * Simulates particles in world space. play() restarts the emission clock and fires the burst; each
 * update() ages and moves the live particles, drops the expired ones, then emits new ones while
 * playing. Colour and size are not stored as they change but worked out from age on request.
 */
#include "platform/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

namespace ws {

void ParticleSystem::awake() {
    if (playOnAwake) play();
}

void ParticleSystem::play() {
    playing_ = true;
    elapsed_ = 0.f;
    pending_ = 0.f;
    if (burst > 0) emit(burst);
}

void ParticleSystem::stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

Vec4 ParticleSystem::colorOf(const Particle& p) const {
    return glm::mix(startColor, endColor, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

float ParticleSystem::sizeOf(const Particle& p) const {
    return p.size * glm::mix(1.f, endSizeFactor, std::clamp(p.age / p.lifetime, 0.f, 1.f));
}

void ParticleSystem::emit(int count) {
    const Transform& t = transform();
    const Vec3 origin = t.position();
    const Quat rot = t.rotation();
    // Radius of the cone's cross-section one unit ahead: 45 degrees gives 1. The limit of 89 keeps
    // the tangent finite.
    const float spread = std::tan(glm::radians(std::clamp(coneAngle, 0.f, 89.f)));
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        const Vec2 d = Random::insideUnitCircle() * spread;
        const Vec3 dir = glm::normalize(rot * Vec3(d.x, d.y, 1.f));
        Particle p;
        p.position = origin + (shapeRadius > 0.f ? Random::insideUnitSphere() * shapeRadius : Vec3(0.f));
        p.velocity = dir * startSpeed * Random::range(0.7f, 1.f);
        // The floor keeps age / lifetime defined in colorOf and sizeOf.
        p.lifetime = std::max(0.01f, startLifetime * Random::range(0.8f, 1.f));
        p.size = startSize * Random::range(0.8f, 1.2f);
        particles_.push_back(p);
    }
}

void ParticleSystem::update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.f) return;
    const Vec3 g = Vec3(0.f, -9.81f, 0.f) * gravity;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
        particles_.end());
    // Tested after the movement, so particles alive at stop() still live out their time.
    if (!playing_) return;
    elapsed_ += dt;
    if (!looping && elapsed_ >= duration) {
        playing_ = false;
        return;
    }
    // The fraction carries over: 10 per second at 0.016 s adds 0.16, so the seventh frame reaches
    // 1.12, emits one and keeps 0.12.
    pending_ += emissionRate * dt;
    const int n = int(pending_);
    pending_ -= float(n);
    emit(n);
}

}  // namespace ws
