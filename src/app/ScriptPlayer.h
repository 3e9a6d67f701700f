#pragma once

struct Options;

/// --script: plays the steps of a file against the game (headless or in the hidden
/// window), printing each step as it runs. Returns the exit code: 0 when every step
/// passed, 1 at the first failed step (named on stderr), 2 for a script that cannot be
/// read or a scene that does not exist.
int runScript(const Options& options);
