#pragma once
#include <string>
#include <vector>

class FrameDriver;
struct Options;
struct ScriptStep;

/// --script: plays the steps of a file against the game (headless or in the hidden
/// window), printing each step as it runs. Returns the exit code: 0 when every step
/// passed, 1 at the first failed step (named on stderr), 2 for a script that cannot be
/// read or a scene that does not exist.
int runScript(const Options& options);

/// Plays `steps` against the game `driver` runs, from the scene open now, printing each step
/// as it runs. Returns 0 when every step passed or the game quit, 1 at the first failed step
/// (named on stderr with `scriptName`).
int playScript(FrameDriver& driver, const std::vector<ScriptStep>& steps, const std::string& scriptName);
