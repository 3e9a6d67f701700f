#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Math.h"

namespace ws {

/// One live particle, in world space.
struct Particle {
    Vec3 position{0.f};
    Vec3 velocity{0.f};
    float age = 0.f;
    float lifetime = 1.f;
    float size = 0.1f;
};

/// A particle effect (muzzle glow, dust, snow, blood, sparks, fire, smoke): emits from
/// its object's position into a cone around its forward axis, in game time.
class ParticleSystem : public Component {
    WS_COMPONENT(ParticleSystem)
  public:
    float emissionRate = 10.f;  ///< particles per second while playing
    int burst = 0;              ///< particles emitted at once when play starts
    float duration = 1.f;       ///< seconds of emission per cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 1.f;
    float startSpeed = 2.f;
    float startSize = 0.2f;
    float endSizeFactor = 1.f;  ///< size at the end of life, relative to the start
    Vec4 startColor{1.f};
    Vec4 endColor{1.f, 1.f, 1.f, 0.f};
    float gravity = 0.f;      ///< multiple of the engine's gravity
    float coneAngle = 25.f;   ///< degrees around forward
    float shapeRadius = 0.f;  ///< random start offset within this radius
    int maxParticles = 300;

    void play();
    void stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    /// Colour of a particle at its age.
    Vec4 colorOf(const Particle& p) const;
    float sizeOf(const Particle& p) const;

    void awake() override;
    void update() override;
    /// Files it in the scene's registry, which the systems read every frame.
    void enlist(ComponentRegistry& registry) override { registry.add(*this); }

  private:
    void emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0.f;
    float pending_ = 0.f;
};

}  // namespace ws
