#pragma once

namespace ws {

/// What a clip does when its play time runs past its end.
enum class WrapMode {
    Once,          ///< plays to the end once, then the clip stops and rewinds
    Loop,          ///< starts over from the beginning
    PingPong,      ///< plays backwards to the beginning, then forwards again
    ClampForever,  ///< keeps holding the last frame until stopped (deaths, held poses)
};

/// Time inside the clip, in [0, length], for a play time that may run past either end.
float wrapClipTime(float playTime, float length, WrapMode mode);
/// True for the modes that never end by themselves.
bool wrapRepeats(WrapMode mode);

}  // namespace ws
