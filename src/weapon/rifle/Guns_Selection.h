#pragma once

/// The rifle the player takes into play. The gun shop of the selection screens sets it;
/// the hunting and survival displays show that rifle's model and fire it. Lives for the
/// whole run of the game and is not saved: rifle 0 after every start.
class Guns_Selection {
  public:
    static inline int g_no = 0;
};
