#pragma once

namespace ws {
class Scene;
}  // namespace ws

/// The rampage zoo: the five playable animals side by side on the street block, facing a
/// camera 17 m away, each captioned with its number and name; behind them a car, a wall, a
/// lamp pole and a training dummy. Every rampage_zoo::kSecondsPerStep of game time they all
/// show their next move (see rampage_zoo::kSteps), so a screenshot at a chosen frame shows
/// every animal in the same pose; a car rides in each animal's hands from the pick-up to the
/// throw. The environment variable WILDSHOT_ZOO_VIEW=x,y,z,pitch,yaw,fov moves the camera for a
/// close-up. Not in the build list: a tool for looking.
void buildTestRampageZoo(ws::Scene& scene);

namespace rampage_zoo {
/// Seconds each move of the parade is shown; the parade starts at 0 with "idle".
inline constexpr float kSecondsPerStep = 3.f;
/// The moves in order: idle, walk, run, turn, kick, ground punch, car pick, carry walk,
/// car throw, combat stance, strafe, jump rise, fall, land, crouch, crouch walk, hit, death.
inline constexpr int kSteps = 18;
}  // namespace rampage_zoo
