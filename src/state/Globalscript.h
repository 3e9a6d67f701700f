#pragma once

/// Process-wide rampage state. A plain holder with its initial values once per program start.
struct Globalscript {
    /// Rampage running score; the mission rules use its whole part.
    static inline float Score = 0.f;
    static inline int currentscore = 0;
    static inline int currentlevel = 1;
    static inline bool PurchasedPlayer1 = false;
    static inline bool PurchasedPlayer2 = false;
    static inline bool PurchasedPlayer3 = false;
    static inline bool PurchasedPlayer4 = false;
    /// Shared by the civilians' movement.
    static inline bool Civilliansound = false;
    static inline bool IsLive = true;

    static void resetToInitialValues();
};
