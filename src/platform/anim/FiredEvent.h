#pragma once
#include <string_view>

namespace ws {

/// A clip event passed during the last update of a player. The names point into the clip,
/// which the player keeps alive; read them before the player's next update.
struct FiredEvent {
    std::string_view clip;   ///< name under which the player knows the clip
    std::string_view event;  ///< the event's name
    int layer = 0;           ///< animator layer (0 for the clip player)
};

}  // namespace ws
