#pragma once

/// Which hunting environment the environment selection chose on this visit: it sets
/// exactly one, the hunting scene dresses itself by it. Run state only, never saved: after
/// a start of the game none is set until the player chooses again ("ModeSelection" keeps
/// the last choice in the store).
struct EnvironmentFlags {
    static inline bool Snow = false;
    static inline bool Forest = false;
    static inline bool Desert = false;

    /// Sets the flag of environment 1 Forest, 2 Snow or 3 Desert and clears the others;
    /// any other value leaves them as they are and returns false.
    static bool choose(int environment) {
        if (environment < 1 || environment > 3) return false;
        Forest = environment == 1;
        Snow = environment == 2;
        Desert = environment == 3;
        return true;
    }
    /// An environment was chosen on this visit.
    static bool anyChosen() { return Forest || Snow || Desert; }
    static void clear() { Forest = Snow = Desert = false; }
};
