#pragma once

struct Options;

/// --headless --timedemo: the simulation alone, timed. --scene GamePlay_Hunting plays a fixed,
/// seeded hunting sequence: Forest level index 40 (three kinds of animal, its full count)
/// played by the built-in hunter, followed shots in slow motion included; any other scene
/// (the test meadow by default) runs its frames untouched. Prints one line in the windowed
/// timedemo's style with what was played. Returns 0, or 2 for an unknown scene.
int runHeadlessTimedemo(const Options& options);
