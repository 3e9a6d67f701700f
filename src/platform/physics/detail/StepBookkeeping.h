#pragma once

namespace ws::detail {

struct WorldImpl;

/// Before a step: notes each moving body's velocities (contact reports give the impact
/// velocity, not the one after the bounce) and starts its double-precision position.
void beforeStep(WorldImpl& world);

/// After a step of `dt` seconds:
/// - keeps freely flying bodies on their exact path. Bullet adds v·dt to a float position
///   each step; with slow-motion steps (6e-5 s) the rounding adds up (a 790 m/s body is
///   ~5 cm off after 400 m near the origin, ~20 cm at 500 m out). Where Bullet's result is
///   within rounding of position + v·dt (no contact or correction moved the body) the
///   position is carried on in double precision instead.
/// - refreshes the broadphase bounds of moving bodies and moves their triggers, so
///   queries between steps see everything where it now is.
void afterStep(WorldImpl& world, float dt);

}  // namespace ws::detail
