#pragma once

struct Options;

/// --monkey FRAMES: random input (MonkeyInput) for FRAMES frames from every scene of the
/// build list (or only from --scene), following wherever the game goes, headless or in
/// the hidden window. After every frame it checks that nothing crashed, that no object
/// has a position or rotation that is not a finite number, that the open scene is one
/// the game can open, and that the frame's physics steps kept their bound. A quit (EXIT,
/// then YES) is counted and the game started again. Prints one JSON line and returns 0,
/// or 1 at the first failure (the line says how to replay it).
int runMonkey(const Options& options);
