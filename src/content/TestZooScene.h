#pragma once

namespace ws {
class Scene;
}  // namespace ws

/// The zoo: the fifteen hunted species standing broadside on flat grass, the small ones in
/// front (12 m from a camera at a player's eye height), the big ones 6 m behind them. Every few seconds they all show
/// their next clip (idle, walk, run, graze, attack, hit, jump, death, the head-shot collapse), so a screenshot at a
/// chosen frame shows every model in the same pose. In front of them, on a rack 3.5 m from the camera, the six
/// rifles of the shop lie side by side, each captioned with its number and name. Not in the build list: a tool
/// for looking.
void buildTestZoo(ws::Scene& scene);

namespace zoo {
/// Seconds each clip of the parade is shown; the parade starts at 0 with "idle".
inline constexpr float kSecondsPerClip = 4.f;
}  // namespace zoo
