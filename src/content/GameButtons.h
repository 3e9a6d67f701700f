#pragma once

namespace ws {
class InputState;
}

/// Desktop keys for the game's own named buttons (the animals' on-screen buttons), next to
/// the standard first-person ones the input service knows ("Fire1", "Fire2", "Fire3",
/// "Jump"). The game's set-up defines them on the world's input state.
void defineGameButtons(ws::InputState& input);
