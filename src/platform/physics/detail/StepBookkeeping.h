#pragma once

namespace ws::detail {

struct WorldImpl;

/// Before a step: notes each moving body's velocities (contact reports give the impact
/// velocity, not the one after the bounce) and starts its double-precision position.
void beforeStep(WorldImpl& world);

/// After a step of `dt` seconds:
/// - keeps freely flying bodies on their exact path. Bullet adds v·dt to a float position
///   each step; with slow-motion steps (6e-5 s) the rounding adds up (a 790 m/s body is
///   ~5 cm off after 400 m near the origin, ~20 cm at 500 m out). For a body that touched
///   nothing this step and whose result is within rounding of position + v·dt, the
///   position is carried on in double precision instead. Bodies in contact keep Bullet's
///   float result (so a slow body resting far from the origin may stall while the steps
///   are tiny: at 500 m, 6e-5 s steps cannot express speeds under ~0.5 m/s).
/// - refreshes the broadphase bounds of moving bodies and moves their triggers, so
///   queries between steps see everything where it now is.
void afterStep(WorldImpl& world, float dt);

}  // namespace ws::detail
