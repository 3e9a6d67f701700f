#pragma once

/// Where the mode choice opens after the last rampage mission: straight on its rampage
/// list, so the player picks a mission to replay rather than facing the mode cards again.
/// Set by the rampage level, taken (and cleared) by the mode choice. Run state, never saved.
struct RampageReturn {
    static inline bool toMissionList = false;
};
